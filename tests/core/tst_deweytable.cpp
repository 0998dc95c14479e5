// The built-in Dewey classification table: how many entries and codes it holds and where, the
// codes it leaves out, the entries that open and close it and each hundred, its order, the one
// caption listed twice, and the shape of every line.

#include "core/DeweyTable.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace {

// Entries per code, in code order.
QMap<QString, int> entriesPerCode()
{
    // QMap keeps its keys sorted, so firstKey and lastKey give the lowest and highest codes
    // present.
    QMap<QString, int> counts;
    for (const QString &e : DeweyTable::entries())
        ++counts[DeweyTable::codeOf(e)];
    return counts;
}

QString code(int n)
{
    // Pads to three digits, so 7 gives "007".
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

// The codes from 000 to 999 that have no entry.
const QList<int> kMissing = {
    0,   7,   8,   9,   24,  29,  40,  41,  42,  43,  44,  45,  46,  47,  48,  49,  104,
    112, 125, 132, 134, 136, 151, 159, 163, 164, 217, 237, 244, 256, 257, 258, 298, 308,
    309, 311, 312, 313, 329, 396, 397, 401, 402, 403, 404, 405, 406, 407, 408, 409, 416,
    424, 426, 434, 436, 444, 446, 454, 456, 464, 466, 474, 476, 484, 486, 504, 517, 518,
    524, 571, 626, 654, 655, 656, 689, 699, 744, 762, 768, 775, 776, 777, 804, 819, 908,
    921, 922, 923, 924, 925, 926, 927, 928, 974, 975, 976, 977, 978, 979, 991, 992};

// The one entry listed twice, on consecutive lines.
const QString kDoubled = QStringLiteral("786 STRUMENTI A CORDA E TASTIERA");

}  // namespace

class TstDeweyTable : public QObject {
    Q_OBJECT
private slots:
    void readOnce();
    void totalEntries();
    void lineShape();
    void captionCharacters();
    void entryLengths();
    void codesAscend();
    void codesPresentAndMissing();
    void perHundred_data();
    void perHundred();
    void singleEntryCodes();
    void codesWithMostEntries_data();
    void codesWithMostEntries();
    void noOtherCodeReachesTheThirdLargest();
    void doubledEntry();
    void noOtherEntryRepeats();
    void firstAndLastEntries();
    void headOfEachHundred_data();
    void headOfEachHundred();
    void quotedEntries_data();
    void quotedEntries();
    void classBeforeItsSubdivision();
    void codeAndCaptionOfAnEntry_data();
    void codeAndCaptionOfAnEntry();
};

void TstDeweyTable::readOnce()
{
    const QStringList &a = DeweyTable::entries();
    const QStringList &b = DeweyTable::entries();
    // The same address both times shows that entries() returns one stored list rather than
    // building a new one per call.
    QCOMPARE(&a, &b);
    QVERIFY(!a.isEmpty());
}

void TstDeweyTable::totalEntries()
{
    QCOMPARE(DeweyTable::entries().size(), 3721);
}

void TstDeweyTable::lineShape()
{
    // Three digits, one blank, a caption with no blank at either end.
    static const QRegularExpression shape(QStringLiteral("^[0-9]{3} \\S(.*\\S)?$"));
    // Three digits, one blank, then a caption starting and ending with a non-blank; the optional
    // group also allows a one-character caption.
    for (const QString &e : DeweyTable::entries())
        QVERIFY2(shape.match(e).hasMatch(), qPrintable(e));
}

void TstDeweyTable::captionCharacters()
{
    // Upper-case letters A to Z without accents, digits, the blank and ' ( ) , - . /
    static const QRegularExpression allowed(QStringLiteral("^[A-Z0-9 '(),\\-./]+$"));
    // Only the caption is checked; the code is covered by lineShape.
    for (const QString &e : DeweyTable::entries())
        QVERIFY2(allowed.match(DeweyTable::captionOf(e)).hasMatch(), qPrintable(e));
}

void TstDeweyTable::entryLengths()
{
    // A minimum of 7 means every caption has at least three characters after "NNN ".
    for (const QString &e : DeweyTable::entries())
        QVERIFY2(e.size() >= 7 && e.size() <= 120, qPrintable(e));
}

void TstDeweyTable::codesAscend()
{
    const QStringList &list = DeweyTable::entries();
    // Codes only need to be non-decreasing, since many entries share a code.
    for (qsizetype i = 1; i < list.size(); ++i)
        QVERIFY2(DeweyTable::codeOf(list[i - 1]) <= DeweyTable::codeOf(list[i]),
                 qPrintable(list[i - 1] + QStringLiteral(" / ") + list[i]));
}

void TstDeweyTable::codesPresentAndMissing()
{
    const QMap<QString, int> counts = entriesPerCode();
    QSet<QString> expected;
    // Builds the set of expected codes: the 1000 from 000 to 999 minus the 101 missing, which is
    // 899.
    for (int n = 0; n <= 999; ++n)
        if (!kMissing.contains(n))
            expected.insert(code(n));
    QCOMPARE(kMissing.size(), 101);
    const QList<QString> present = counts.keys();
    QCOMPARE(QSet<QString>(present.begin(), present.end()), expected);
    QCOMPARE(counts.size(), 899);
    // 000 is among the missing codes, so the first code present is 001.
    QCOMPARE(counts.firstKey(), QStringLiteral("001"));
    QCOMPARE(counts.lastKey(), QStringLiteral("999"));
}

void TstDeweyTable::perHundred_data()
{
    QTest::addColumn<QChar>("hundred");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("codes");
    // The entry counts of the ten hundreds add up to 3721 and the code counts to 899, matching the
    // totals above.
    QTest::newRow("000-099") << QChar('0') << 155 << 84;
    QTest::newRow("100-199") << QChar('1') << 129 << 90;
    QTest::newRow("200-299") << QChar('2') << 256 << 93;
    QTest::newRow("300-399") << QChar('3') << 487 << 92;
    QTest::newRow("400-499") << QChar('4') << 87 << 76;
    QTest::newRow("500-599") << QChar('5') << 296 << 95;
    QTest::newRow("600-699") << QChar('6') << 297 << 94;
    QTest::newRow("700-799") << QChar('7') << 663 << 94;
    QTest::newRow("800-899") << QChar('8') << 800 << 98;
    QTest::newRow("900-999") << QChar('9') << 551 << 83;
}

void TstDeweyTable::perHundred()
{
    QFETCH(QChar, hundred);
    QFETCH(int, entries);
    QFETCH(int, codes);
    int entryCount = 0;
    QSet<QString> codeSet;
    for (const QString &e : DeweyTable::entries())
        if (e.at(0) == hundred) {
            ++entryCount;
            codeSet.insert(DeweyTable::codeOf(e));
        }
    QCOMPARE(entryCount, entries);
    QCOMPARE(codeSet.size(), codes);
}

void TstDeweyTable::singleEntryCodes()
{
    const QMap<QString, int> counts = entriesPerCode();
    // 561 of the 899 codes have exactly one entry.
    QCOMPARE(std::count(counts.cbegin(), counts.cend(), 1), qsizetype(561));
}

void TstDeweyTable::codesWithMostEntries_data()
{
    QTest::addColumn<int>("rank");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("entries");
    QTest::newRow("first") << 0 << "914" << 166;
    QTest::newRow("second") << 1 << "945" << 139;
    QTest::newRow("third") << 2 << "780" << 68;
}

void TstDeweyTable::codesWithMostEntries()
{
    QFETCH(int, rank);
    QFETCH(QString, code);
    QFETCH(int, entries);
    const QMap<QString, int> counts = entriesPerCode();
    // A code that is absent would read as 0 entries and fail here.
    QCOMPARE(counts.value(code), entries);
    // Exactly `rank` codes have more entries.
    QCOMPARE(std::count_if(counts.cbegin(), counts.cend(), [&](int n) { return n > entries; }),
             qsizetype(rank));
}

void TstDeweyTable::noOtherCodeReachesTheThirdLargest()
{
    const QMap<QString, int> counts = entriesPerCode();
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.key() != QLatin1String("914") && it.key() != QLatin1String("945") &&
            it.key() != QLatin1String("780"))
            QVERIFY2(it.value() < 68, qPrintable(it.key() + QStringLiteral(": ") + QString::number(it.value())));
}

void TstDeweyTable::doubledEntry()
{
    const QStringList &list = DeweyTable::entries();
    QCOMPARE(list.count(kDoubled), qsizetype(2));
    const qsizetype at = list.indexOf(kDoubled);
    // indexOf finds the first copy, and the second must follow on the very next line.
    QCOMPARE(list.value(at + 1), kDoubled);
    // No other pair of consecutive lines is alike.
    QStringList pairs;
    for (qsizetype i = 1; i < list.size(); ++i)
        if (list[i] == list[i - 1])
            pairs.append(list[i]);
    // Exactly one adjacent duplicate exists, and it is kDoubled.
    QCOMPARE(pairs, QStringList{kDoubled});
}

void TstDeweyTable::noOtherEntryRepeats()
{
    QSet<QString> seen;
    for (const QString &e : DeweyTable::entries()) {
        // Skipping kDoubled lets both of its copies pass, while any other repeat, adjacent or not,
        // fails.
        if (e == kDoubled)
            continue;
        QVERIFY2(!seen.contains(e), qPrintable(e));
        seen.insert(e);
    }
}

void TstDeweyTable::firstAndLastEntries()
{
    const QStringList &list = DeweyTable::entries();
    QCOMPARE(list.first(), QStringLiteral("001 CONOSCENZA"));
    QCOMPARE(list.last(), QStringLiteral("999 STORIA DI MONDI EXTRATERRESTRI"));
}

void TstDeweyTable::headOfEachHundred_data()
{
    QTest::addColumn<QChar>("hundred");
    QTest::addColumn<QString>("head");
    QTest::newRow("000") << QChar('0') << "001 CONOSCENZA";
    QTest::newRow("100") << QChar('1') << "100 FILOSOFIA E PSICOLOGIA";
    QTest::newRow("200") << QChar('2') << "200 RELIGIONE";
    QTest::newRow("300") << QChar('3') << "300 SCIENZE SOCIALI";
    QTest::newRow("400") << QChar('4') << "400 SCIENZE DEL LINGUAGGIO";
    QTest::newRow("500") << QChar('5') << "500 SCIENZE NATURALI E MATEMATICA (SCIENZE PURE)";
    QTest::newRow("600") << QChar('6') << "600 TECNOLOGIA (SCIENZE APPLICATE)";
    QTest::newRow("700") << QChar('7') << "700 LE ARTI";
    QTest::newRow("800") << QChar('8') << "800 LETTERATURA E RETORICA";
    QTest::newRow("900") << QChar('9') << "900 GEOGRAFIA E STORIA";
}

void TstDeweyTable::headOfEachHundred()
{
    QFETCH(QChar, hundred);
    QFETCH(QString, head);
    const QStringList &list = DeweyTable::entries();
    // Takes the first entry of the hundred, which relies on the ascending order checked in
    // codesAscend.
    const auto first = std::find_if(list.cbegin(), list.cend(), [&](const QString &e) { return e.at(0) == hundred; });
    QVERIFY(first != list.cend());
    QCOMPARE(*first, head);
}

void TstDeweyTable::quotedEntries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("religion, philosophy and theory") << "200 RELIGIONE. FILOSOFIA E TEORIA";
    QTest::newRow("geography, British Isles") << "914 GEOGRAFIA. ISOLE BRITANNICHE";
    QTest::newRow("history, Italy 476-774") << "945 STORIA. ITALIA, 476-774";
    QTest::newRow("doubled caption") << kDoubled;
}

void TstDeweyTable::quotedEntries()
{
    QFETCH(QString, entry);
    QVERIFY2(DeweyTable::entries().contains(entry), qPrintable(entry));
}

void TstDeweyTable::classBeforeItsSubdivision()
{
    const QStringList &list = DeweyTable::entries();
    const qsizetype at = list.indexOf(QStringLiteral("200 RELIGIONE"));
    QVERIFY(at >= 0);
    // A class's own line comes right before its subdivision with the same code.
    QCOMPARE(list.value(at + 1), QStringLiteral("200 RELIGIONE. FILOSOFIA E TEORIA"));
    // A caption written with its accent dropped, as every caption is.
    QVERIFY(std::any_of(list.cbegin(), list.cend(),
                        [](const QString &e) { return e.contains(QLatin1String("UNITA PERIFERICHE")); }));
}

void TstDeweyTable::codeAndCaptionOfAnEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("caption");
    QTest::newRow("class") << "001 CONOSCENZA" << "001" << "CONOSCENZA";
    // The expected values show the code is the first three characters and the caption everything
    // after the blank, so digits, commas and dashes stay in the caption.
    QTest::newRow("digits in the caption") << "945 STORIA. ITALIA, 476-774" << "945" << "STORIA. ITALIA, 476-774";
    QTest::newRow("doubled caption") << kDoubled << "786" << "STRUMENTI A CORDA E TASTIERA";
    QTest::newRow("last") << "999 STORIA DI MONDI EXTRATERRESTRI" << "999" << "STORIA DI MONDI EXTRATERRESTRI";
}

void TstDeweyTable::codeAndCaptionOfAnEntry()
{
    QFETCH(QString, entry);
    QFETCH(QString, code);
    QFETCH(QString, caption);
    QCOMPARE(DeweyTable::codeOf(entry), code);
    QCOMPARE(DeweyTable::captionOf(entry), caption);
}

QTEST_APPLESS_MAIN(TstDeweyTable)
#include "tst_deweytable.moc"
