// The deadlines search and the three lists (to confirm, to pay, paid), over the year opened in
// the deadlines window: their filters, lines, order, count line, printing and double click.
#include "ScadenzeFixture.h"

#include "core/TextRules.h"
#include "widgets/FieldRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <functional>

using TestSupport::Fixture;
using namespace ScadenzeFixture;

namespace {

// The line of an entry, written out here in full.
QString line(const QString &reason, const QString &date, const QString &time, const QString &contact,
             const QString &agent, const QString &amount)
{
    // The fixed widths are reason 35, date 10, time 5, contact 24 and agent 24; the amount goes
    // last with no width, and lineLayout checks these widths with literal spaces.
    return Text::padCut(reason, 35) + "  Data: " + Text::padCut(date, 10) + "  Ora: " + Text::padCut(time, 5) +
           "  Contatto: " + Text::padCut(contact, 24) + "  Agente:  " + Text::padCut(agent, 24) + QStringLiteral("  € ") +
           amount;
}

QStringList lines(QListView *v)
{
    // Collects the display text of column 0 of every row, top to bottom, so tests can compare
    // whole lists in their shown order.
    QStringList r;
    // A null view yields an empty list instead of a crash, so a missing "lstRecords" turns into a
    // failed comparison.
    for (int i = 0; v && i < v->model()->rowCount(); ++i)
        r.append(v->model()->index(i, 0).data().toString());
    return r;
}

void doubleClickRow(QListView *v, int row)
{
    // Scrolls first so the row lies inside the viewport; the click goes to the centre of the row's
    // visual rectangle, which must be on screen to hit it.
    v->scrollTo(v->model()->index(row, 0));
    const QRect r = v->visualRect(v->model()->index(row, 0));
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

// A year of entries: flags in every combination, a damaged date, an empty notice and a flag that
// is neither "Sì" nor "No".
QList<Card> year2015()
{
    // The position of each card here is the index used by lists_data and the searches. The sixth
    // argument of dated() marks an entry to confirm and the seventh marks it paid, as the lists'
    // expected contents show. Entry 3 has the flags "Forse" and "?" and appears in none of the
    // three lists, but the search finds it. Entry 5's payer is 30 characters, wider than the
    // 24-column contact field.
    return {
        dated("05/03/2015", "14:30", "3", "Bollo auto", {{"Beneficiario", "Bianchi"}, {"Costo", "120,50"}}, true, false),
        dated("12/01/2015", "09:00", "10", "Affitto", {{"Costo", "500,00"}}, false, false),
        dated("20/03/2015", "18:00", "0", "canone tv", {}, true, true),
        entry({{"Dettagli", "Zeta"}, {"Data", "01/06/2015"}, {"Effettuata", "Forse"}, {"DaConfermare", "?"}},
              std::nullopt, std::nullopt),
        entry({{"Dettagli", "Data rovinata"}, {"Data", "3/13/2015"}, {"Avviso", ""}, {"Costo", "1,00"}}, false, false),
        dated("02/03/2015", "08:15", "1", "Assicurazione", {{"Pagatore", QString(30, QLatin1Char('p'))}}, false,
              true),
    };
}

QString lineOf(const Card &c)
{
    // The contact column comes from "Pagatore" and the agent column from "Beneficiario", so the
    // expected lines follow the same field mapping as the lists.
    const CardView v = c.view();
    return line(v.text("Dettagli"), v.text("Data"), v.text("Ora"), v.text("Pagatore"), v.text("Beneficiario"),
                v.text("Costo"));
}

}  // namespace

class TestScadenzeList : public QObject {
    Q_OBJECT

    std::unique_ptr<Fixture> fx;
    // This is the deadlines window, created once in initTestCase and shared by every test; cleanup
    // only hides it.
    QWidget *w = nullptr;

    // Runs the command `command` of the deadlines window, and `script` while its window is shown.
    void run(const char *command, std::function<void(QWidget *)> script)
    {
        // The script is queued before the click because the window opens modally during the click,
        // so the script must already be waiting to run while it is shown. Any locals the script
        // captures are filled in by the time the click returns.
        fx->rec->modalScripts.enqueue(std::move(script));
        TestSupport::click(w->findChild<QWidget *>(command));
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lists_data();
    void lists();
    void lineLayout();
    void listDoubleClickLoadsListedEntryOnly();
    void listPrint();
    void search();
    void searchByMonth();
    void searchDoubleClick_data();
    void searchDoubleClick();
    void otherYear();
};

void TestScadenzeList::initTestCase()
{
    fx = std::make_unique<Fixture>();
    // The fixture exists only while the windows are built; it is dropped at the end, and init
    // makes a fresh one for each test.
    WindowRegistry::create("TfrmAvvio");
    w = scadenzario();
    QVERIFY(w);
    fx.reset();
}

void TestScadenzeList::init()
{
    fx = std::make_unique<Fixture>();
    // A new 2015 file is written and opened before every test; the check on lblFile proves the
    // window opened the fixture's file and not another one.
    writeYear(*fx, 2015, year2015());
    openYear("2015");
    QCOMPARE(w->findChild<QLabel *>("lblFile")->text(), fx->path("2015.sca"));
}

void TestScadenzeList::cleanup()
{
    w->hide();
    fx.reset();
}

void TestScadenzeList::lists_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QList<int>>("entries");  // in list order, by position in year2015()

    // Order: the reason's text, a-z folded, then the date as written.
    QTest::newRow("to confirm") << "cmdDaConfermare" << "frmDaConfermare" << " Riepilogo appuntamenti da confermare"
                                << QList<int>{0, 2};
    // These rows are to pay: entries 1, 0 and 4, both flags false or only "to confirm" set. They
    // sort by reason as "Affitto", "Bollo auto", "Data rovinata".
    QTest::newRow("to pay") << "cmdDaEffettuare" << "frmConfermati" << " Riepilogo pagamenti da effettuare"
                            << QList<int>{1, 0, 4};
    // Folding puts "Assicurazione" (entry 5) before "canone tv" (entry 2) despite the lowercase c.
    // Entry 2 also appears under to confirm, because it has both flags set.
    QTest::newRow("paid") << "cmdEffettuate" << "frmNonConfermati" << " Riepilogo pagamenti effettuati"
                          << QList<int>{5, 2};
}

void TestScadenzeList::lists()
{
    QFETCH(QString, command);
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QList<int>, entries);
    const QList<Card> cards = year2015();
    QStringList expected;
    for (int i : entries)
        expected.append(lineOf(cards.at(i)));
    QStringList shown;
    QString title;
    // The script captures the locals by reference and fills them while the list window is open.
    // The comparisons run after the click has returned.
    run(command.toLatin1(), [&](QWidget *list) {
        title = list->windowTitle();
        shown = lines(list->findChild<QListView *>("lstRecords"));
        // No count line in the lists.
        QVERIFY(!list->findChild<QLabel *>("lblTrovate"));
    });
    // Exactly one modal window opens, and it must be the one named for this list.
    QCOMPARE(fx->rec->modalWindows, QStringList{window});
    QCOMPARE(title, caption);
    QCOMPARE(shown, expected);
    QVERIFY(fx->rec->messages.isEmpty());
}

void TestScadenzeList::lineLayout()
{
    QStringList shown;
    run("cmdDaConfermare", [&](QWidget *list) { shown = lines(list->findChild<QListView *>("lstRecords")); });
    // Reason padded to 35, contact and agent to 24, the amount as it is after the euro sign.
    const QString blanks = QStringLiteral(" ");
    // Worked widths: "Bollo auto" is 10 characters plus 25 blanks to make 35. "Contatto Bollo
    // auto" is 19 plus 5 to make 24, and "Bianchi" is 7 plus 17 to make 24.
    QCOMPARE(shown.first(), "Bollo auto" + blanks.repeated(25) + "  Data: 05/03/2015  Ora: 14:30  Contatto: " +
                                "Contatto Bollo auto" + blanks.repeated(5) + "  Agente:  Bianchi" +
                                blanks.repeated(17) + QStringLiteral("  € 120,50"));
}

void TestScadenzeList::listDoubleClickLoadsListedEntryOnly()
{
    // Two entries with the same line; only the first is paid, and the later one is not listed.
    const Card paid = dated("10/10/2015", "10:00", "2", "Doppia", {{"Note", "pagata"}}, false, true);
    const Card unpaid = dated("10/10/2015", "10:00", "2", "Doppia", {{"Note", "da pagare"}}, false, false);
    // This rewrites the file that init already opened; the lists read it again, so only these two
    // entries exist.
    writeYear(*fx, 2015, {paid, unpaid});
    run("cmdEffettuate", [&](QWidget *list) {
        auto *lst = list->findChild<QListView *>("lstRecords");
        QCOMPARE(lines(lst).size(), 1);
        doubleClickRow(lst, 0);
        // A double click closes the list window.
        QVERIFY(!list->isVisible());
    });
    QCOMPARE(FieldRules::textOf(w->findChild<QWidget *>("txtNote")), QString("pagata"));
    // Position 1 is the first entry in the file. The identical line of the unpaid entry at
    // position 2 must not be the one loaded.
    QCOMPARE(w->findChild<QLabel *>("lblPosizione")->text(), QString("1"));
    QVERIFY(w->findChild<QCheckBox *>("chkEffettuata")->isChecked());
    QCOMPARE(FieldRules::textOf(w->findChild<QWidget *>("txtGiorno")), QString("10"));
    // Day 10 of October: the month field shows its name, not "10".
    QCOMPARE(FieldRules::textOf(w->findChild<QWidget *>("txtMese")), QString("Ottobre"));
    QCOMPARE(FieldRules::textOf(w->findChild<QWidget *>("lblData")), QString("10/10/2015"));
    QCOMPARE(FieldRules::textOf(w->findChild<QWidget *>("lblOra")), QString("10:00"));
    QCOMPARE(FieldRules::textOf(w->findChild<QWidget *>("lblAnno")), QString("2015"));

    // In the list of payments to make, the later one is listed and loaded.
    run("cmdDaEffettuare", [&](QWidget *list) { doubleClickRow(list->findChild<QListView *>("lstRecords"), 0); });
    QCOMPARE(FieldRules::textOf(w->findChild<QWidget *>("txtNote")), QString("da pagare"));
    QCOMPARE(w->findChild<QLabel *>("lblPosizione")->text(), QString("2"));
    QVERIFY(!w->findChild<QCheckBox *>("chkEffettuata")->isChecked());
}

void TestScadenzeList::listPrint()
{
    // These titles have no leading blank, unlike the window captions checked in lists, so
    // containment is checked rather than equality.
    const QList<QPair<const char *, QString>> titles = {
        {"cmdDaConfermare", "Riepilogo appuntamenti da confermare"},
        {"cmdDaEffettuare", "Riepilogo pagamenti da effettuare"},
        {"cmdEffettuate", "Riepilogo pagamenti effettuati"},
    };
    for (const auto &t : titles)
        run(t.first, [](QWidget *list) { TestSupport::click(list->findChild<QPushButton *>("btnStampa")); });
    // Each list prints once, in the order the lists were opened.
    QCOMPARE(fx->rec->printedText.size(), 3);
    for (int i = 0; i < titles.size(); ++i)
        QVERIFY2(fx->rec->printedText.at(i).contains(titles.at(i).second), qPrintable(fx->rec->printedText.at(i)));
    QVERIFY(fx->rec->printedText.at(0).contains(lineOf(year2015().at(0))));
}

void TestScadenzeList::search()
{
    QString title, count, memory;
    QStringList shown;
    run("cmdTrova", [&](QWidget *s) {
        title = s->windowTitle();
        memory = s->findChild<QLabel *>("lblMemory")->text();
        // No criteria: the whole year.
        TestSupport::click(s->findChild<QPushButton *>("btnCerca"));
        count = s->findChild<QLabel *>("lblTrovate")->text();
        shown = lines(s->findChild<QListView *>("lstRecords"));
        TestSupport::click(s->findChild<QPushButton *>("btnStampa"));
    });
    QCOMPARE(fx->rec->modalWindows, QStringList{"frmTrovaScadenzario"});
    QCOMPARE(title, QString(" Trova scadenze e appuntamenti in archivio"));
    QCOMPARE(memory, QString("Scadenzario"));
    QCOMPARE(count, QString("Il presente elenco contiene 6 schede."));
    QCOMPARE(shown.size(), 6);
    // The damaged date is shown as text.
    QVERIFY(shown.contains(lineOf(year2015().at(4))));
    QVERIFY(fx->rec->printedText.first().contains("Riepilogo scadenze e appuntamenti"));
}

void TestScadenzeList::searchByMonth()
{
    QString count;
    QStringList shown;
    run("cmdTrova", [&](QWidget *s) {
        // Worked filter: March 2015 matches entries 0, 2 and 5. The contact "CONTATTO" matches
        // regardless of case, which drops entry 5 because of its "ppp…" payer. Entry 4's
        // "3/13/2015" does not match the month.
        TestSupport::typeInto(s->findChild<QLineEdit *>("txtData"), "03/2015");
        TestSupport::typeInto(s->findChild<QLineEdit *>("txtPagatore"), "CONTATTO");
        TestSupport::click(s->findChild<QPushButton *>("btnCerca"));
        count = s->findChild<QLabel *>("lblTrovate")->text();
        shown = lines(s->findChild<QListView *>("lstRecords"));
    });
    const QList<Card> c = year2015();
    QCOMPARE(shown, QStringList({lineOf(c.at(0)), lineOf(c.at(2))}));
    QCOMPARE(count, QString("Il presente elenco contiene 2 schede."));
}

void TestScadenzeList::searchDoubleClick_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("loads");
    // The tag in lblMemory decides whether a double click loads the found entry. Surrounding
    // blanks are accepted, but a small s is not.
    QTest::newRow("the deadlines window's tag") << "Scadenzario" << true;
    QTest::newRow("tag with blanks") << " Scadenzario " << true;
    QTest::newRow("small s") << "scadenzario" << false;
}

void TestScadenzeList::searchDoubleClick()
{
    QFETCH(QString, tag);
    QFETCH(bool, loads);
    bool closed = false;
    run("cmdTrova", [&](QWidget *s) {
        // The label is overwritten before searching, so the tag is in place when the double click
        // reads it.
        s->findChild<QLabel *>("lblMemory")->setText(tag);
        TestSupport::typeInto(s->findChild<QLineEdit *>("txtDettagli"), "affitto");
        TestSupport::click(s->findChild<QPushButton *>("btnCerca"));
        // The lowercase "affitto" finds "Affitto", so row 0 is entry 1.
        doubleClickRow(s->findChild<QListView *>("lstRecords"), 0);
        // The search window closes whether or not the entry is loaded.
        closed = !s->isVisible();
    });
    QVERIFY(closed);
    // When nothing loads, the fields of the deadlines window stay empty after the year was opened.
    QCOMPARE(FieldRules::textOf(w->findChild<QWidget *>("txtDettagli")), loads ? QString("Affitto") : QString());
    QCOMPARE(w->findChild<QLabel *>("lblPosizione")->text(), loads ? QString("2") : QString());
    // "10" is the third value given to dated() for Affitto.
    if (loads)
        QCOMPARE(FieldRules::textOf(w->findChild<QWidget *>("txtAvviso")), QString("10"));
}

void TestScadenzeList::otherYear()
{
    // The lists read the year opened in the deadlines window, created empty when missing.
    openYear("2031");
    // Seeding with "x" means an empty result proves the script ran and read a list with no rows.
    QStringList shown{"x"};
    run("cmdDaEffettuare", [&](QWidget *list) { shown = lines(list->findChild<QListView *>("lstRecords")); });
    QCOMPARE(shown, QStringList());
    // Opening a year that was never written leaves a file for it, and no message is shown.
    QVERIFY(QFile::exists(fx->path("2031.sca")));
    QVERIFY(fx->rec->messages.isEmpty());
}

QTEST_MAIN(TestScadenzeList)
#include "tst_scadenzelist.moc"
