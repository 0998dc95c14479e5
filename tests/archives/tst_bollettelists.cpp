// The lists of bills due and overdue and the bills search, on a fixed "today" (14/03/2026), each
// loading a double-clicked bill and its photograph into the bills window.
#include "BillsFixture.h"
#include "archives/bills/Bolletta.h"
#include "archives/bills/BollettaLine.h"
#include "archives/bills/BollettaPictures.h"
#include "core/ImageFile.h"
#include "core/TextRules.h"
#include "widgets/ClickImage.h"
#include "widgets/FieldRules.h"
#include "widgets/PhotoBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace BillsFixture;
using TestSupport::Fixture;

namespace {

// Bills told apart by their reason; unpaid, due on `due` with `notice` days of notice.
Card due(const QString &reason, const QString &on, const QString &notice = "0", const Fields &more = {})
{
    // The extra fields go after the reason, due date and notice that every listed bill carries, so
    // a test can add the paid flag and its date, a photograph file or other fields to the same
    // card.
    Fields f = {{"Causale", reason}, {"DataSca", on}, {"Preavviso", notice}};
    f += more;
    return bill(f);
}

// The reasons at the middle of the listed lines.
QStringList reasons(QListView *v)
{
    QStringList r;
    // Characters 61 to 90 of each line hold the reason column, and the cut goes through
    // Text::trimCodes before comparison. A line shorter than 61 characters gives an empty string
    // from mid rather than failing.
    for (const QString &l : lines(v))
        r.append(Text::trimCodes(l.mid(61, 30)));
    return r;
}

}  // namespace

class TestBolletteLists : public QObject {
    Q_OBJECT

    std::unique_ptr<Fixture> fx;
    // Created once for the whole run and only shown and hidden around each test, so whatever card
    // one test loads stays in the window until the next test loads another.
    TfrmBolletta *bills = nullptr;

    // Reads any kind of field, such as a label, a line edit or a memo, through FieldRules::textOf,
    // so every check compares plain text whatever the widget.
    QString field(const char *name) { return FieldRules::textOf(bills->findChild<QWidget *>(name)); }
    // Runs a window from its command of the bills window, with `script` while it is shown.
    void run(const char *command, std::function<void(QWidget *)> script)
    {
        // The script is queued before the click because the click opens the window and returns
        // only after it closes. A script queued after the click would come too late for the window
        // it was meant for.
        fx->rec->modalScripts.enqueue(std::move(script));
        TestSupport::click(TestSupport::child<ClickImage>(bills, command));
    }
    QListView *list(QWidget *w) { return TestSupport::child<QListView>(w, "lstRecords"); }
    QStringList listed(const char *command)
    {
        QStringList r;
        // The lambda captures r by reference and runs during the click inside run, so r is filled
        // before it is sorted below.
        run(command, [&](QWidget *w) { r = reasons(list(w)); });
        r.sort();  // the lists sort their lines by the whole line: the kind, the amount, the date...
        return r;
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windows_data();
    void windows();
    void dueList();
    void overdueList();
    void unreadableBillsAreSkipped();
    void doubleClickLoadsCardAndPhotograph_data();
    void doubleClickLoadsCardAndPhotograph();
    void identicalLinesLoadTheLaterListedCard();
    void printing_data();
    void printing();

    void searchCriteria();
    void searchAll();
    void searchMatches_data();
    void searchMatches();
    void searchLoadsWithTheTag();
    void searchWithoutTheTagLoadsNothing();
};

void TestBolletteLists::initTestCase()
{
    // The window is built by its registered name. qobject_cast gives null if the registry returns
    // another type, and QVERIFY stops the run there.
    bills = qobject_cast<TfrmBolletta *>(WindowRegistry::create("TfrmBolletta"));
    QVERIFY(bills);
}

void TestBolletteLists::init()
{
    // A new Fixture for every test function and every data row, so the archive, the recorded
    // messages, prints and modal windows start empty each time.
    fx = std::make_unique<Fixture>();
    bills->show();
}

void TestBolletteLists::cleanup()
{
    bills->hide();
    fx.reset();
}

void TestBolletteLists::windows_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    // Each caption begins with a space, and the comparison is exact, space included.
    QTest::newRow("due") << "btnScadenze" << "frmSospesi" << " Riepilogo bollette in scadenza o scadute";
    QTest::newRow("overdue") << "btnScadute" << "frmScadute" << " Riepilogo bollette scadute e non pagate";
    QTest::newRow("search") << "btnTrova" << "frmTrovaBollette" << " Trova bollette in archivio";
}

void TestBolletteLists::windows()
{
    QFETCH(QString, command);
    QFETCH(QString, window);
    QFETCH(QString, caption);
    run(qPrintable(command), [&](QWidget *w) {
        QCOMPARE(w->objectName(), window);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->parentWidget(), bills);
        for (const char *name : {"txtTrova", "btnTrova", "lstRecords", "btnStampa", "btnChiudi"})
            QVERIFY2(w->findChild<QWidget *>(name), name);
    });
    // Exactly one modal window, the expected one, was recorded for the click.
    QCOMPARE(fx->rec->modalWindows, QStringList{window});
}

void TestBolletteLists::dueList()
{
    // With today at 14/03/2026, a bill is due once its due date minus its notice has come. "notice
    // begins today" gives 24 − 10 = 14/03 and is listed. "not yet" gives 24 − 9 = 15/03 and is
    // left out. "far away" gives 12/02/2027 and is left out. The paid bill is left out whatever
    // its date.
    writeBills(*fx, {due("notice begins today", "24/03/2026", "10"), due("not yet", "24/03/2026", "9"),
                     due("due yesterday", "13/03/2026"), due("due today", "14/03/2026"),
                     due("paid", "01/03/2026", "0", {{"Pagato", "Sì"}, {"DataPag", "01/03/2026"}}),
                     due("far away", "14/03/2027", "30"), due("last year", "02/01/2025", "5")});
    QCOMPARE(listed("btnScadenze"), (QStringList{"due today", "due yesterday", "last year", "notice begins today"}));
    QVERIFY(fx->rec->messages.isEmpty());
}

void TestBolletteLists::overdueList()
{
    writeBills(*fx, {due("notice begins today", "24/03/2026", "10"), due("due yesterday", "13/03/2026"),
                     due("due today", "14/03/2026"),
                     due("paid", "01/03/2026", "0", {{"Pagato", "Sì"}, {"DataPag", "01/03/2026"}}),
                     due("last year", "02/01/2025", "5"), due("blank flag", "02/01/2025", "5", {{"Pagato", " "}})});
    // Only unpaid bills dated before today count here, and the notice plays no part. "due today"
    // is left out, and so is "blank flag", whose paid field is a single space.
    QCOMPARE(listed("btnScadute"), (QStringList{"due yesterday", "last year"}));
}

void TestBolletteLists::unreadableBillsAreSkipped()
{
    // A bill whose due date or notice cannot be read is left out, and the lists go on after it.
    writeBills(*fx, {due("before", "01/03/2026"), due("no such day", "30/02/2026"), due("bad notice", "01/03/2026", "x"),
                     due("short date", "1/3/2026"), due("after", "02/03/2026")});
    QCOMPARE(listed("btnScadenze"), (QStringList{"after", "before"}));
    // "bad notice" is listed as overdue because this list never reads the notice, while its bad
    // notice kept it off the due list.
    QCOMPARE(listed("btnScadute"), (QStringList{"after", "bad notice", "before"}));
    QVERIFY(fx->rec->messages.isEmpty());
}

void TestBolletteLists::doubleClickLoadsCardAndPhotograph_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("due") << "btnScadenze";
    QTest::newRow("overdue") << "btnScadute";
}

void TestBolletteLists::doubleClickLoadsCardAndPhotograph()
{
    QFETCH(QString, command);
    // The second bill's photograph is 2.jpg, matching the position 2 that the loaded card shows in
    // lblPosizione.
    writeBills(*fx, {due("one", "01/03/2026"), due("two", "02/03/2026", "0", {{"File01", "/tmp/r.pdf"}})});
    QVERIFY(ImageFile::writeJpeg(picture(QSize(90, 60), Qt::red), fx->path("2.jpg")));
    // The photograph is cleared and an unsaved note typed first, so the checks below prove that
    // the double click replaced both.
    TestSupport::click(bills->findChild<ClickImage *>("btnCancFoto"));
    FieldRules::setTextOf(bills->findChild<QWidget *>("txtNote"), "typed, not saved");
    run(qPrintable(command), [&](QWidget *w) {
        QCOMPARE(reasons(list(w)), (QStringList{"one", "two"}));
        // Row 1 is "two", since the lines appear in the order just checked. The list window closes
        // on the double click.
        doubleClickRow(list(w), 1);
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(field("lblPosizione"), QString("2"));
    QCOMPARE(field("txtCausale"), QString("two"));
    // Bill two has no note, so the typed text is gone rather than kept.
    QCOMPARE(field("txtNote"), QString());
    QCOMPARE(field("lblFile01"), QString("/tmp/r.pdf"));
    QVERIFY(!bills->findChild<QCheckBox *>("chkPagato")->isChecked());
    QVERIFY(looksLike(bills->imgFoto->image(), QSize(90, 60), Qt::red));
    // A bill without a photograph file shows the blank photograph.
    run(qPrintable(command), [&](QWidget *w) { doubleClickRow(list(w), 0); });
    QCOMPARE(field("lblPosizione"), QString("1"));
    QCOMPARE(bills->imgFoto->image(), BollettaPictures::blankPhoto());
}

void TestBolletteLists::identicalLinesLoadTheLaterListedCard()
{
    // Two unpaid bills with the same line, and after them a paid one with the same line too: the
    // double click loads the later of the listed ones, never the paid bill that the list left out.
    const Fields same = {{"Note", "prima"}};
    // Positions 1, 2 and 3 in the archive. The third bill is paid, so the overdue list shows only
    // two lines.
    writeBills(*fx, {due("same", "01/03/2026", "0", {{"Note", "prima"}}),
                     due("same", "01/03/2026", "0", {{"Note", "seconda"}}),
                     due("same", "01/03/2026", "0", {{"Note", "pagata"}, {"Pagato", "Sì"}, {"DataPag", "02/03/2026"}})});
    run("btnScadute", [&](QWidget *w) {
        QCOMPARE(lines(list(w)).size(), 2);
        QCOMPARE(lines(list(w)).at(0), lines(list(w)).at(1));
        doubleClickRow(list(w), 0);
    });
    // Row 0 was clicked, yet position 2 is loaded: with identical lines, the card found is the
    // later listed one.
    QCOMPARE(field("lblPosizione"), QString("2"));
    QCOMPARE(field("txtNote"), QString("seconda"));
}

void TestBolletteLists::printing_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("title");
    QTest::newRow("due") << "btnScadenze" << "Riepilogo bollette in scadenza o scadute";
    QTest::newRow("overdue") << "btnScadute" << "Riepilogo bollette scadute e non pagate";
}

void TestBolletteLists::printing()
{
    QFETCH(QString, command);
    QFETCH(QString, title);
    writeBills(*fx, {due("una", "01/03/2026")});
    run(qPrintable(command), [&](QWidget *w) { TestSupport::click(w->findChild<QPushButton *>("btnStampa")); });
    QCOMPARE(fx->rec->printed.size(), 1);
    const QStringList text = fx->rec->printedText.first().split('\n');
    QCOMPARE(text.first(), title);
    // The expected line is built with the same line builder from a fresh card with the same
    // fields, so the printed body matches the listed line.
    QCOMPARE(text.at(1), Bolletta::line().build(due("una", "01/03/2026").view()));
    QVERIFY(fx->rec->messages.isEmpty());  // no question
    // An empty list prints its title and an empty body.
    writeBills(*fx, {});
    run(qPrintable(command), [&](QWidget *w) { TestSupport::click(w->findChild<QPushButton *>("btnStampa")); });
    QCOMPARE(fx->rec->printed.size(), 2);
    QCOMPARE(fx->rec->printedText.at(1).split('\n').first(), title);
    // Two pieces after splitting: the title and the footer, with no bill line between them.
    QCOMPARE(fx->rec->printedText.at(1).split('\n').size(), 2);  // the title and the footer
}

void TestBolletteLists::searchCriteria()
{
    run("btnTrova", [&](QWidget *w) {
        // Each criterion's edit is paired with its frame. The pairs are in the panel's Enter
        // order, which the loop below relies on.
        const QList<QPair<const char *, const char *>> criteria = {
            {"txtConto", "effCampo01"},       {"txtImporto", "effCampo02"},  {"txtIntestatario", "effCampo09"},
            {"txtEsecutore", "effCampo10"},   {"txtCausale", "effCampo05"},  {"txtTipoBolletta", "effCampo06"},
            {"txtDataSca", "effCampo07"},     {"txtDataPag", "effCampo08"},  {"txtTimbro", "effCampo03"},
            {"txtNote", "effCampo04"}};
        for (const auto &c : criteria) {
            QVERIFY2(w->findChild<QLineEdit *>(c.first), c.first);
            QVERIFY2(w->findChild<QFrame *>(c.second), c.second);
        }
        // Enter moves along the panel's order and back to the first.
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->findChild<QLineEdit *>("txtConto")->setFocus();
        // There are 10 criteria and i runs from 1 to 10. On the tenth press, 10 % 10 = 0, so focus
        // must be back on txtConto.
        for (int i = 1; i <= criteria.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString(criteria.at(i % criteria.size()).first));
        }
    });
}

void TestBolletteLists::searchAll()
{
    // With no criterion typed, the search finds every bill, the paid one "b" included.
    writeBills(*fx, {due("a", "01/01/2026"), due("b", "01/01/2026", "0", {{"Pagato", "Sì"}, {"DataPag", "01/01/2026"}}),
                     due("c", "31/12/2025")});
    run("btnTrova", [&](QWidget *w) {
        TestSupport::click(w->findChild<QPushButton *>("btnCerca"));
        QCOMPARE(reasons(list(w)), (QStringList{"a", "b", "c"}));
        QCOMPARE(w->findChild<QLabel *>("lblTrovate")->text(), QString("Il presente riepilogo contiene 3 schede."));
    });
}

void TestBolletteLists::searchMatches_data()
{
    QTest::addColumn<QString>("criterion");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    // "GAS" finds "gas metano", so the match ignores case and may fall inside the field.
    QTest::newRow("kind in capitals, inside a longer kind") << "txtTipoBolletta" << "GAS" << QStringList{"gas"};
    // "/2025" finds only "old", due 10/10/2025; the others are due in 2026.
    QTest::newRow("due year") << "txtDataSca" << "/2025" << QStringList{"old"};
    QTest::newRow("payer") << "txtEsecutore" << "bianchi" << QStringList{"old"};
    QTest::newRow("stamp") << "txtTimbro" << "77" << QStringList{"gas"};
    // "gas" has the amount "10,00", while the other two keep the amount the fixture's bill gives
    // them, which this row expects to contain "45,3".
    QTest::newRow("amount") << "txtImporto" << "45,3" << QStringList{"luce", "old"};
}

void TestBolletteLists::searchMatches()
{
    QFETCH(QString, criterion);
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    writeBills(*fx, {due("luce", "01/01/2026"), due("gas", "01/01/2026", "0", {{"TipoBolletta", "gas metano"},
                                                                                {"Importo", "10,00"},
                                                                                {"Timbro", "n. 77"}}),
                     due("old", "10/10/2025", "0", {{"Esecutore", "Anna Bianchi"}})});
    run("btnTrova", [&](QWidget *w) {
        // Each row types into one criterion only, leaving the others blank.
        TestSupport::typeInto(w->findChild<QLineEdit *>(criterion), typed);
        TestSupport::click(w->findChild<QPushButton *>("btnCerca"));
        QStringList got = reasons(list(w));
        got.sort();
        QCOMPARE(got, found);
    });
}

void TestBolletteLists::searchLoadsWithTheTag()
{
    writeBills(*fx, {due("uno", "01/01/2026"), due("due", "01/01/2026")});
    QVERIFY(ImageFile::writeJpeg(picture(QSize(30, 40), Qt::blue), fx->path("2.jpg")));
    run("btnTrova", [&](QWidget *w) {
        // The search window shows the tag "bolletta", and with it a double click loads the found
        // card into the bills window.
        QCOMPARE(w->findChild<QLabel *>("lblMemory")->text(), QString("bolletta"));
        TestSupport::typeInto(w->findChild<QLineEdit *>("txtCausale"), "due");
        TestSupport::click(w->findChild<QPushButton *>("btnCerca"));
        // The only line found is "due", stored at position 2, so its photograph 2.jpg is the one
        // shown.
        doubleClickRow(list(w), 0);
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(field("lblPosizione"), QString("2"));
    QCOMPARE(field("txtCausale"), QString("due"));
    QVERIFY(looksLike(bills->imgFoto->image(), QSize(30, 40), Qt::blue));
}

void TestBolletteLists::searchWithoutTheTagLoadsNothing()
{
    writeBills(*fx, {due("uno", "01/01/2026")});
    FieldRules::setTextOf(bills->findChild<QWidget *>("txtCausale"), "typed");
    run("btnTrova", [&](QWidget *w) {
        // With the tag changed, the double click still closes the window but loads no card.
        w->findChild<QLabel *>("lblMemory")->setText("altro");
        TestSupport::click(w->findChild<QPushButton *>("btnCerca"));
        doubleClickRow(list(w), 0);
        QVERIFY(!w->isVisible());
    });
    // The text typed before the search is still there, showing that no card was loaded.
    QCOMPARE(field("txtCausale"), QString("typed"));
}

// QTEST_MAIN builds the QApplication that the widgets and key events need, then runs every private
// slot in order.
QTEST_MAIN(TestBolletteLists)
#include "tst_bollettelists.moc"
