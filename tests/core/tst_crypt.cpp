// The scrambling of the stored password.
#include "core/Crypt.h"

#include <QTest>

// Each `_data` slot fills a table of named rows, and QtTest runs the slot of the same name once
// per row, reading the columns with QFETCH.
class TestCrypt : public QObject {
    Q_OBJECT
private slots:
    void encripta_data();
    void encripta();
    void desencripta_data();
    void desencripta();
    void roundTrip_data();
    void roundTrip();
    void keeps_data();
    void keeps();
};

void TestCrypt::encripta_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hex");
    // Each character becomes two upper-case hex digits, so 14 letters give 28 digits.
    QTest::newRow("default password") << "SFARINOLAMPIDO" << "E71F2C869335EE8D18FFA117F41C";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("one letter") << "A" << "F5";
    // "A" gives F5 and "a" gives D5, so the scrambling keeps case.
    QTest::newRow("lower case differs") << "a" << "D5";
    QTest::newRow("blank inside") << "CIAO MONDO" << "F7117F14420EE8DEB0B9";
    QTest::newRow("digits") << "12345678" << "85CF5E71D0AF5A62";
    // Each of these five accented letters fits in one byte, so the result is five pairs, ten
    // digits.
    QTest::newRow("accented, single byte") << QString::fromUtf8("ÀÉÌÒÙ") << "746C1DFAFA";
    // 256 characters: only the length modulo 256 is scrambled.
    QTest::newRow("256 characters") << QString(256, QLatin1Char('A')) << "";
    // 257 characters give the same output as the single "A", since 257 mod 256 = 1.
    QTest::newRow("257 characters") << QString(257, QLatin1Char('A')) << "F5";
}

void TestCrypt::encripta()
{
    QFETCH(QString, text);
    QFETCH(QString, hex);
    QCOMPARE(TCrypt::Encripta(text), hex);
}

void TestCrypt::desencripta_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::newRow("default password") << "E71F2C869335EE8D18FFA117F41C" << "SFARINOLAMPIDO" << true;
    // Lower-case hex digits are accepted and decode to the same text.
    QTest::newRow("lower-case digits") << "e7dabe2a6097a1a56db43f919795" << "SFARINOLAMPIDO" << true;
    QTest::newRow("empty") << "" << "" << true;
    // With an odd count the trailing digit is dropped before any check, so E7DAB reads as E7 DA,
    // two characters.
    QTest::newRow("odd digits: last one ignored") << "E7DAB" << "SF" << true;
    QTest::newRow("odd digits: last one not even hex") << "E7DAZ" << "SF" << true;
    QTest::newRow("single digit") << "E" << "" << true;
    // A bad pair empties the whole result and clears the flag, rather than returning the
    // characters decoded before it.
    QTest::newRow("non-hex pair") << "E7ZZ" << "" << false;
    QTest::newRow("blank in a pair") << "E7 A" << "" << false;
    QTest::newRow("sign in a pair") << "-1" << "" << false;
}

void TestCrypt::desencripta()
{
    QFETCH(QString, hex);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    // The flag starts opposite to the expected value, so the next comparison proves Desencripta
    // wrote it.
    bool decoded = !ok;
    QCOMPARE(TCrypt::Desencripta(hex, &decoded), text);
    QCOMPARE(decoded, ok);
    QCOMPARE(TCrypt::Desencripta(hex), text);  // the flag is optional
}

void TestCrypt::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("back");
    const QString latin1 = QString::fromUtf8("àèéìòù ÄÖÜß ñ ç ¿¡ ~!@#$%^&*()");
    QTest::newRow("Latin-1") << latin1 << latin1;
    QString all;
    // The loop starts at 1, so code 0 is not part of the round trip.
    for (int c = 1; c < 256; ++c)
        all.append(QChar(c));
    QTest::newRow("every code from 1 to 255") << all << all;
    const QString longest(255, QLatin1Char('Z'));
    // 255 is the longest length that comes back whole; 256 wraps to empty, as in the Encripta
    // rows.
    QTest::newRow("255 characters") << longest << longest;
    // Above 255 a character keeps only its low 8 bits: the euro sign (20AC) comes back as AC.
    QTest::newRow("euro sign") << QString::fromUtf8("A€B") << QString::fromUtf8("A¬B");
    // Omega (U+03A9) keeps only its low byte, A9.
    QTest::newRow("Greek") << QString::fromUtf8("Ω") << QString(QChar(0xA9));
    // 300 mod 256 = 44, so only 44 characters come back.
    QTest::newRow("300 characters") << QString(300, QLatin1Char('Q')) << QString(44, QLatin1Char('Q'));
}

void TestCrypt::roundTrip()
{
    QFETCH(QString, text);
    QFETCH(QString, back);
    const QString hex = TCrypt::Encripta(text);
    // Encripta's output must already be all upper case.
    QCOMPARE(hex, hex.toUpper());
    bool ok = false;
    QCOMPARE(TCrypt::Desencripta(hex, &ok), back);
    QVERIFY(ok);
}

void TestCrypt::keeps_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("kept");
    QTest::newRow("empty") << "" << true;
    QTest::newRow("accents") << QString::fromUtf8("PERCHÉ") << true;
    QTest::newRow("255") << QString(255, QLatin1Char('X')) << true;
    // One character past 255 is enough to lose the text, because only the length modulo 256 is
    // kept.
    QTest::newRow("256") << QString(256, QLatin1Char('X')) << false;
    QTest::newRow("euro") << QString::fromUtf8("PREZZO€") << false;
    QTest::newRow("Cyrillic") << QString::fromUtf8("ПАРОЛЬ") << false;
}

void TestCrypt::keeps()
{
    QFETCH(QString, text);
    QFETCH(bool, kept);
    // keeps must agree with an actual round trip: kept texts come back equal, and all others must
    // come back different.
    QCOMPARE(TCrypt::keeps(text), kept);
    if (kept)
        QCOMPARE(TCrypt::Desencripta(TCrypt::Encripta(text)), text);
    else
        QVERIFY(TCrypt::Desencripta(TCrypt::Encripta(text)) != text);
}

// Runs the tests without creating any application object.
QTEST_APPLESS_MAIN(TestCrypt)
#include "tst_crypt.moc"
