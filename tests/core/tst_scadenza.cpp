// The deadline entries' own rules, without windows: the imminent rule on stored entries, the
// views' sort key, the line of the lists and which diary file each reader takes.
#include "archives/deadlines/ScadenzaCard.h"
#include "archives/deadlines/ScadenzaLine.h"
#include "core/TextRules.h"
#include "support/CoreFixture.h"

#include <QTest>

namespace {

// A card laid out as a deadline, with only the named fields filled in; every other field stays as
// the new card has it.
Card entry(const QList<QPair<const char *, QString>> &fields)
{
    Card c(Scadenza::layout());
    for (const auto &f : fields)
        c.setText(f.first, f.second);
    return c;
}

}  // namespace

class TstScadenza : public QObject {
    Q_OBJECT
private slots:
    void imminent_data();
    void imminent();
    void sortKey_data();
    void sortKey();
    void line();
    void lineCutsAndPads();
    void files();
};

void TstScadenza::imminent_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("avviso");
    QTest::addColumn<QDate>("today");
    // The value encodes the std::optional<bool> from isImminent: 1 for true, 0 for false, -1 when
    // no answer can be read.
    QTest::addColumn<int>("expected");  // 1 imminent, 0 not, -1 unreadable

    const QDate t(2026, 3, 14);
    QTest::newRow("due today, notice 0") << "14/03/2026" << "0" << t << 1;
    QTest::newRow("due yesterday") << "13/03/2026" << "5" << t << 0;
    // The rows show an entry is imminent from the due date minus the notice days up to the due
    // date itself. Here 15/03 minus 2 days is 13/03, so 14/03 falls inside.
    QTest::newRow("due tomorrow, notice began yesterday") << "15/03/2026" << "2" << t << 1;
    QTest::newRow("first notice day is today") << "20/03/2026" << "6" << t << 1;
    QTest::newRow("notice begins tomorrow") << "21/03/2026" << "6" << t << 0;
    QTest::newRow("due tomorrow, notice 0") << "15/03/2026" << "0" << t << 0;
    // 02/04 minus 19 days is 14/03, so counting works across a month end.
    QTest::newRow("across the month") << "02/04/2026" << "19" << t << 1;
    // 05/01/2027 minus 30 days is 06/12/2026, which falls before 20/12, so counting works across a
    // year end.
    QTest::newRow("across the year") << "05/01/2027" << "30" << QDate(2026, 12, 20) << 1;
    // Blanks around the number are accepted, while an empty notice or trailing letters give no
    // answer.
    QTest::newRow("notice with blanks") << "14/03/2026" << " 7 " << t << 1;
    // 2026 is not a leap year, so 31/12 is day 365; minus 292 gives day 73, which is 14/03,
    // exactly today.
    QTest::newRow("three-digit notice") << "31/12/2026" << "292" << t << 1;
    QTest::newRow("empty notice") << "14/03/2026" << "" << t << -1;
    QTest::newRow("letters in notice") << "14/03/2026" << "7g" << t << -1;
    QTest::newRow("damaged date") << "1403/2026" << "5" << t << -1;
    QTest::newRow("date that does not exist") << "31/04/2026" << "5" << t << -1;
    QTest::newRow("empty date") << "" << "5" << t << -1;
}

void TstScadenza::imminent()
{
    QFETCH(QString, data);
    QFETCH(QString, avviso);
    QFETCH(QDate, today);
    QFETCH(int, expected);
    const Card c = entry({{"Data", data}, {"Avviso", avviso}});
    const std::optional<bool> r = Scadenza::isImminent(c.view(), today);
    QCOMPARE(r.has_value() ? int(*r) : -1, expected);
}

void TstScadenza::sortKey_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("giorno");
    QTest::addColumn<QString>("ore");
    QTest::addColumn<QString>("minuti");
    QTest::addColumn<QString>("key");
    // The key is the month, taken from positions 3 and 4 of Data, then Giorno, OreApp and
    // MinutiApp as stored: "03"+"05"+"14"+"30". With "7/03/2015" those positions hold "3/", and
    // the key becomes "3/"+"7"+"09"+"00".
    QTest::newRow("well formed") << "05/03/2015" << "05" << "14" << "30" << "03051430";
    QTest::newRow("no year in the key") << "05/03/2099" << "05" << "14" << "30" << "03051430";
    // A damaged entry gives a damaged key; it is sorted like any other text.
    QTest::newRow("one-digit day as stored") << "7/03/2015" << "7" << "09" << "00" << "3/70900";
    QTest::newRow("empty entry") << "" << "" << "" << "" << "";
}

void TstScadenza::sortKey()
{
    QFETCH(QString, data);
    QFETCH(QString, giorno);
    QFETCH(QString, ore);
    QFETCH(QString, minuti);
    QFETCH(QString, key);
    const Card c = entry({{"Data", data}, {"Giorno", giorno}, {"OreApp", ore}, {"MinutiApp", minuti}});
    QCOMPARE(Scadenza::sortKey(c.view()), key);
}

void TstScadenza::line()
{
    const Card c = entry({{"Dettagli", "Bollo auto"}, {"Data", "05/03/2015"}, {"Ora", "14:30"},
                          {"Pagatore", "Rossi Mario"}, {"Beneficiario", "Bianchi"}, {"Costo", "120,50"}});
    // Dettagli is cut or padded to 35 characters, Pagatore and Beneficiario to 24 each, and they
    // appear under the labels Contatto and Agente. Date, time and cost are not padded.
    const QString expected = Text::padCut("Bollo auto", 35) + "  Data: 05/03/2015  Ora: 14:30  Contatto: "
                             + Text::padCut("Rossi Mario", 24) + "  Agente:  " + Text::padCut("Bianchi", 24)
                             + QStringLiteral("  € 120,50");
    QCOMPARE(Scadenza::entryLine().build(c.view()), expected);
    // The euro sign is one byte of the code page in the list's bytes.
    QByteArray bytes;
    Scadenza::entryLine().append(c.view(), bytes);
    // Equal sizes mean each character became exactly one byte, and the euro sign is 0x80 in the
    // windows-1252 code page.
    QCOMPARE(bytes.size(), expected.size());
    QVERIFY(bytes.contains(QByteArray("  \x80 120,50")));
}

void TstScadenza::lineCutsAndPads()
{
    const QString reason = QString(40, QLatin1Char('r'));
    const Card c = entry({{"Dettagli", reason}, {"Costo", ""}});
    const QString l = Scadenza::entryLine().build(c.view());
    QVERIFY(l.startsWith(QString(35, QLatin1Char('r')) + "  Data: "));
    QVERIFY(l.endsWith(QStringLiteral("  € ")));
    // With an empty cost the line has exactly the fixed width, so the width stays the same
    // whatever the padded fields hold. The 40-character detail is cut to 35.
    QCOMPARE(l.size(), Scadenza::entryLine().fixedWidth());
}

void TstScadenza::files()
{
    CoreSupport::Fixture fx;
    fx.clock = QDateTime(QDate(2027, 1, 2), QTime(8, 0));
    // The file is named after the year of the fixture's clock at the moment of the call: 2 January
    // 2027 gives 2027.sca.
    QCOMPARE(Scadenza::todaysFile().path(), fx.path("2027.sca"));
    fx.clock = QDateTime(QDate(2026, 12, 31), QTime(23, 59));
    QCOMPARE(Scadenza::todaysFile().path(), fx.path("2026.sca"));  // asked afresh each time

    QDate chosen(2019, 7, 4);
    // The source keeps the date function and calls it on every path() call. The year is written
    // with four digits (year 5 gives 0005), and an invalid date gives an empty path.
    const ArchiveSource s = Scadenza::fileOfDate([&chosen] { return chosen; });
    QCOMPARE(s.path(), fx.path("2019.sca"));
    chosen = QDate(5, 1, 1);
    QCOMPARE(s.path(), fx.path("0005.sca"));
    chosen = QDate();
    QCOMPARE(s.path(), QString());  // no date, no file
}

QTEST_GUILESS_MAIN(TstScadenza)
#include "tst_scadenza.moc"
