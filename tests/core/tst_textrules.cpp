/*
 * Tests the text helpers in core/TextRules.h: trimming control codes, ASCII-only case folding,
 * list ordering, Windows-1252 conversion, fixed-width padding and stripping a component prefix.
 * Each data-driven slot pairs a _data function that adds named rows with a body that QTest runs
 * once per row, fetching the columns and comparing one call's result.
 */
#include "core/TextRules.h"

#include <QTest>

class TestTextRules : public QObject {
    Q_OBJECT
private slots:
    void trimCodes_data();
    void trimCodes();
    void folding();
    void listOrder_data();
    void listOrder();
    void win1252RoundTrip();
    void win1252Bytes_data();
    void win1252Bytes();
    void padCut();
    void bareName_data();
    void bareName();
};

void TestTextRules::trimCodes_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("blanks") << "  Rossi  " << "Rossi";
    // Tab, carriage return, line feed, 0x01 and 0x1F all leave both ends, so trimming removes
    // codes below the blank as well as whitespace.
    QTest::newRow("controls") << QString("\t\r\nRossi\x01\x1f") << "Rossi";
    QTest::newRow("inside kept") << " a  b " << "a  b";
    // U+00A0 lies above the blank, so it stays even at the ends.
    QTest::newRow("nbsp kept") << QStringLiteral("\u00a0x\u00a0") << QStringLiteral("\u00a0x\u00a0");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("only blanks") << "   " << "";
}

void TestTextRules::trimCodes()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(Text::trimCodes(in), out);
}

void TestTextRules::folding()
{
    // Only a to z and A to Z change case; ì and È keep theirs in both directions.
    QCOMPARE(Text::upperAZ(QStringLiteral("rossì è z")), QStringLiteral("ROSSì è Z"));
    QCOMPARE(Text::lowerAZ(QStringLiteral("ROSSÌ È Z")), QStringLiteral("rossÌ È z"));
}

void TestTextRules::listOrder_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("sign");
    QTest::newRow("folded equal") << "abc" << "ABC" << 0;
    QTest::newRow("case folded before compare") << "b" << "C" << -1;
    QTest::newRow("accent after z") << QStringLiteral("\u00e8") << "z" << 1;
    QTest::newRow("prefix first") << "ab" << "abc" << -1;
    QTest::newRow("blank before letters") << "a b" << "ab" << -1;
    // The fold goes to capitals: '_' (0x5F) sorts after 'A' (0x41), though it would sort before
    // 'a' (0x61).
    QTest::newRow("underscore after capitals") << "_" << "a" << 1;
}

void TestTextRules::listOrder()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, sign);
    const int r = Text::compareListOrder(a, b);
    // Only the sign of the result is checked, so any magnitude passes.
    QCOMPARE((r > 0) - (r < 0), sign);
}

void TestTextRules::win1252RoundTrip()
{
    QString all;
    // Each byte is decoded alone and the joined string is encoded at once; getting the same 256
    // bytes back means every byte value needs a character that maps back to it.
    for (int b = 0; b < 256; ++b)
        all += Text::fromWin1252(QByteArray(1, char(b)));
    const QByteArray bytes = Text::toWin1252(all);
    QCOMPARE(bytes.size(), 256);
    for (int b = 0; b < 256; ++b)
        QCOMPARE(int(static_cast<unsigned char>(bytes[b])), b);
}

void TestTextRules::win1252Bytes_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QByteArray>("out");
    QTest::newRow("o grave") << QStringLiteral("ò") << QByteArray("\xf2");
    QTest::newRow("e grave") << QStringLiteral("è") << QByteArray("\xe8");
    QTest::newRow("euro") << QStringLiteral("€") << QByteArray("\x80");
    QTest::newRow("quotes") << QStringLiteral("\u201c\u201d") << QByteArray("\x93\x94");
    QTest::newRow("outside") << QStringLiteral("\u4e2d") << QByteArray("?");
    // The emoji is one code point in two UTF-16 units, and the row expects a single '?', not one
    // per unit.
    QTest::newRow("emoji one ?") << QString::fromUtf8("\xf0\x9f\x98\x80") << QByteArray("?");
}

void TestTextRules::win1252Bytes()
{
    QFETCH(QString, in);
    QFETCH(QByteArray, out);
    QCOMPARE(Text::toWin1252(in), out);
}

void TestTextRules::padCut()
{
    QCOMPARE(Text::padCut("ab", 4), QString("ab  "));
    QCOMPARE(Text::padCut("abcdef", 4), QString("abcd"));
    // midStr counts from 1: start 8 in 0123456789A is the character 7, and three characters give
    // 789; a start past the end gives an empty string.
    QCOMPARE(Text::midStr("0123456789A", 8, 3), QString("789"));
    QCOMPARE(Text::midStr("abc", 5, 3), QString());
}

void TestTextRules::bareName_data()
{
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("name");
    QTest::newRow("edit") << "txtCliente" << "Cliente";
    QTest::newRow("check box") << "chkRicontatta" << "Ricontatta";
    QTest::newRow("label") << "lblFile01" << "File01";
    QTest::newRow("any prefix") << "cmbTipo" << "Tipo";
    // The prefix goes only when it is three lower-case letters followed by a capital; these rows
    // keep the name whole when any part fails.
    QTest::newRow("no capital after prefix") << "txtcliente" << "txtcliente";
    QTest::newRow("capital in prefix") << "TxtCliente" << "TxtCliente";
    QTest::newRow("digit in prefix") << "tx1Cliente" << "tx1Cliente";
    QTest::newRow("prefix only") << "txt" << "txt";
    QTest::newRow("shortest") << "txtA" << "A";
    QTest::newRow("empty") << "" << "";
}

void TestTextRules::bareName()
{
    QFETCH(QString, component);
    QFETCH(QString, name);
    QCOMPARE(Text::bareName(component), name);
}

QTEST_GUILESS_MAIN(TestTextRules)
#include "tst_textrules.moc"
