// The list of the events still open for joining, opened from the events window on a fixed
// "today" and driven as the user drives it.
#include "EventsFixture.h"
#include "archives/events/DaAderire.h"
#include "core/TextRules.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace EventsFixture;
using TestSupport::Fixture;

namespace {

// Opens the list from the events window's command, running `script` while it is shown.
void runList(Fixture &fx, std::function<void(QWidget *)> script)
{
    // The script has to be queued before the click, because the list is shown while the click is
    // still being handled.
    fx.rec->modalScripts.enqueue(std::move(script));
    TestSupport::click(eventsWindow()->findChild<QWidget *>("cmdDisponibili"));
}

// Each list line starts with its title within the first 44 characters. Cutting there and dropping
// the codes leaves the bare title, so tests can compare whole lists of titles.
QStringList titles(QListView *v)
{
    QStringList r;
    for (const QString &l : lines(v))
        r.append(Text::trimCodes(l.left(44)));
    return r;
}

// The full flag defaults to "No", the only value that the joiningRule rows find keeps an event
// listed.
Card joinable(const QString &title, const QString &deadline, const QString &full = "No")
{
    return eventCard({{"Titolo", title}, {"DataSca", deadline}, {"Completo", full}});
}

}  // namespace

class TestDaAderire : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void joiningRule_data();
    void joiningRule();
    void damagedDeadlinesAreSkipped();
    void todayIsTheMomentOfShowing();
    void windowAndEmptyList();
    void doubleClickLoadsOnlyListedEvents();
    void findAndPrint();
    void unreadableArchive();
};

// Every test opens the list through this window's command, so it must exist before any of them
// runs.
void TestDaAderire::initTestCase() { QVERIFY(eventsWindow()); }

void TestDaAderire::joiningRule_data()
{
    QTest::addColumn<QString>("deadline");
    QTest::addColumn<QString>("full");
    QTest::addColumn<bool>("listed");
    // Today is 14/03/2026.
    QTest::newRow("deadline today") << "14/03/2026" << "No" << true;
    // Yesterday drops out while today stays: the deadline day itself still counts as open.
    QTest::newRow("deadline yesterday") << "13/03/2026" << "No" << false;
    QTest::newRow("deadline tomorrow") << "15/03/2026" << "No" << true;
    QTest::newRow("next year") << "01/01/2027" << "No" << true;
    // A later month in an earlier year is still past, so the whole date is compared, not the day
    // and month alone.
    QTest::newRow("last year, later month") << "20/12/2025" << "No" << false;
    QTest::newRow("full") << "15/03/2026" << QStringLiteral("Sì") << false;
    // A full event is left out even on a deadline that would otherwise keep it.
    QTest::newRow("full today") << "14/03/2026" << QStringLiteral("Sì") << false;
    // Only the exact text "No" lists an event: empty, lower-case or cut-short flags all leave it
    // out.
    QTest::newRow("flag empty") << "15/03/2026" << "" << false;
    QTest::newRow("flag other text") << "15/03/2026" << "no" << false;
    QTest::newRow("flag cut short") << "15/03/2026" << "N" << false;
}

void TestDaAderire::joiningRule()
{
    QFETCH(QString, deadline);
    QFETCH(QString, full);
    QFETCH(bool, listed);
    Fixture fx;
    // The card starts with an empty deadline; both fields are then overwritten byte by byte below.
    Card c = joinable("Evento", "");
    // Stored as they stand, blanks included, as a damaged or foreign file may hold them.
    QByteArray bytes = c.bytes();
    // The length byte goes at the field's offset and the Win-1252 text after it, bypassing setText
    // so the text lands exactly as given.
    const auto put = [&](const char *field, const QString &text) {
        const CardField &f = Evento::layout().field(Evento::layout().at(field));
        const QByteArray t = Text::toWin1252(text);
        // For example, "14/03/2026" stores 10 here. An empty flag stores 0 and leaves the
        // following bytes untouched.
        bytes[f.offset] = char(t.size());
        bytes.replace(f.offset + 1, t.size(), t);
    };
    put("DataSca", deadline);
    put("Completo", full);
    c.setBytes(bytes);
    writeEvents(fx, {c});
    runList(fx, [&](QWidget *w) {
        // Each row holds one card, so the list has either that card or nothing.
        QCOMPARE(w->findChild<QListView *>("lstRecords")->model()->rowCount(), listed ? 1 : 0);
    });
    // Whether the card is listed or not, no message is shown.
    QVERIFY(fx.rec->messages.isEmpty());
}

void TestDaAderire::damagedDeadlinesAreSkipped()
{
    Fixture fx;
    // A deadline that cannot be read leaves its event out, and the list goes on: the events after
    // it are listed as well.
    writeEvents(fx, {joinable("Primo", "20/03/2026"), joinable("Data impossibile", "31/02/2026"),
                     joinable("Secondo", "14/03/2026"), joinable("Senza termine", ""),
                     joinable("Data scritta male", "1/4/2026"), joinable("Testo", "domani"),
                     joinable("Terzo", "30/04/2026"), joinable("Scaduto", "01/03/2026")});
    // "31/02/2026" is no day, "" has no deadline, "1/4/2026" lacks zero padding and "domani" is
    // text. All four are skipped, and "01/03/2026" has expired.
    runList(fx, [&](QWidget *w) {
        QCOMPARE(titles(w->findChild<QListView *>("lstRecords")), QStringList({"Primo", "Secondo", "Terzo"}));
    });
    QVERIFY(fx.rec->messages.isEmpty());
}

void TestDaAderire::todayIsTheMomentOfShowing()
{
    Fixture fx;
    writeEvents(fx, {joinable("Marzo", "31/03/2026"), joinable("Aprile", "30/04/2026")});
    // The clock is read each time the list is shown: at the last second of 31 March the March
    // deadline is still today.
    fx.rec->clock = QDateTime(QDate(2026, 3, 31), QTime(23, 59, 59));
    runList(fx, [&](QWidget *w) {
        // "Aprile" comes before "Marzo" although it was written second: the list is ordered by
        // title.
        QCOMPARE(titles(w->findChild<QListView *>("lstRecords")), QStringList({"Aprile", "Marzo"}));
    });
    // One second later it is April, so the March event has expired.
    fx.rec->clock = QDateTime(QDate(2026, 4, 1), QTime(0, 0));
    runList(fx, [&](QWidget *w) {
        QCOMPARE(titles(w->findChild<QListView *>("lstRecords")), QStringList({"Aprile"}));
    });
}

void TestDaAderire::windowAndEmptyList()
{
    Fixture fx;
    // No archive is written before the list is opened.
    runList(fx, [&](QWidget *w) {
        QCOMPARE(w->objectName(), QString("frmDaAderire"));
        // The title keeps its leading space.
        QCOMPARE(w->windowTitle(), QString(" Riepilogo eventi disponibili per adesione"));
        QCOMPARE(w->parentWidget(), eventsWindow());
        // No count line, no criteria.
        QVERIFY(!w->findChild<QLabel *>("lblTrovate"));
        QVERIFY(!w->findChild<QWidget *>("panAvvio"));
        for (const char *n : {"txtTrova", "btnTrova", "lstRecords", "btnStampa", "btnChiudi"})
            QVERIFY2(w->findChild<QWidget *>(n), n);
        QCOMPARE(w->findChild<QListView *>("lstRecords")->model()->rowCount(), 0);
        // Searching the empty list gives the single Plain message checked after the script.
        TestSupport::typeInto(w->findChild<QLineEdit *>("txtTrova"), "fiera");
        TestSupport::click(w->findChild<QPushButton *>("btnTrova"));
        TestSupport::click(w->findChild<QPushButton *>("btnChiudi"));
        // Closing hides the list, which lets runList return.
        QVERIFY(!w->isVisible());
    });
    // Showing the list created the archive, empty.
    QCOMPARE(QFileInfo(fx.path("Eventi.pro")).size(), 0);
    // Only the search produced a message; opening over a missing archive shows none.
    QCOMPARE(fx.rec->messages.size(), 1);
    QCOMPARE(fx.rec->messages.first().kind, Platform::MsgKind::Plain);
    QCOMPARE(fx.rec->messages.first().text,
             QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
}

void TestDaAderire::doubleClickLoadsOnlyListedEvents()
{
    Fixture fx;
    // Two events with the same line: the first open, the second full and out of date. The single
    // listed line stands for the first; the second, which the list left out, is never loaded.
    const Fields same = {{"Titolo", "Gita sociale"}, {"DataInizio", "01/05/2026"}, {"Contatto", "Ugo"},
                         {"RecapitoCon", "051"}, {"Quota", "30,00"}};
    Card open = eventCard(same), closed = eventCard(same);
    open.setText("DataSca", "20/04/2026");
    open.setText("Completo", "No");
    open.setText("Note", "aperto");
    closed.setText("DataSca", "01/03/2026");
    closed.setText("Completo", QStringLiteral("Sì"));
    closed.setText("Note", "chiuso");
    // "Altro" comes first and has no deadline, so it is left out of the list and the open event is
    // card 2 in the file.
    writeEvents(fx, {eventCard({{"Titolo", "Altro"}}), open, closed});
    QWidget *registro = eventsWindow();
    // The box is ticked beforehand so that the check below proves loading replaced it with the
    // open card's "No".
    registro->findChild<QCheckBox *>("chkCompleto")->setChecked(true);
    runList(fx, [&](QWidget *w) {
        auto *lst = w->findChild<QListView *>("lstRecords");
        QCOMPARE(lst->model()->rowCount(), 1);
        doubleClickRow(lst, 0);
        // A double click both loads the card and closes the list.
        QVERIFY(!w->isVisible());
    });
    // "aperto" shows the listed card was loaded, not its twin with the same line.
    QCOMPARE(registro->findChild<QLineEdit *>("txtNote")->text(), QString("aperto"));
    QCOMPARE(registro->findChild<QLineEdit *>("txtDataSca")->text(), QString("20/04/2026"));
    QVERIFY(!registro->findChild<QCheckBox *>("chkCompleto")->isChecked());
    // The position is the card's place in the file, not its row in the list.
    QCOMPARE(registro->findChild<QLabel *>("lblPosizione")->text(), QString("2"));
    QVERIFY(fx.rec->messages.isEmpty());
}

void TestDaAderire::findAndPrint()
{
    Fixture fx;
    writeEvents(fx, {joinable("Corso di yoga", "20/03/2026"), joinable("Fiera", "20/03/2026"),
                     joinable("Concerto", "20/03/2026")});
    runList(fx, [&](QWidget *w) {
        auto *lst = w->findChild<QListView *>("lstRecords");
        // The titles are in alphabetical order, not the order they were written in.
        QCOMPARE(titles(lst), QStringList({"Concerto", "Corso di yoga", "Fiera"}));
        // The search field has the focus when the list appears.
        QCOMPARE(w->focusWidget(), w->findChild<QWidget *>("txtTrova"));
        // "co" matches "Concerto" and "Corso di yoga" despite their capital C, so the match
        // ignores case; "Fiera" is never selected.
        TestSupport::typeInto(w->findChild<QLineEdit *>("txtTrova"), "co");
        TestSupport::click(w->findChild<QPushButton *>("btnTrova"));
        QCOMPARE(lst->currentIndex().row(), 0);
        TestSupport::click(w->findChild<QPushButton *>("btnTrova"));
        // A second press moves on to the next match instead of staying on the first.
        QCOMPARE(lst->currentIndex().row(), 1);
        TestSupport::click(w->findChild<QPushButton *>("btnStampa"));
    });
    // Exactly one print job is made, holding the list's heading and its titles.
    QCOMPARE(fx.rec->printed.size(), 1);
    QVERIFY(fx.rec->printedText.first().contains("Riepilogo eventi disponibili per adesione"));
    QVERIFY(fx.rec->printedText.first().contains("Corso di yoga"));
}

void TestDaAderire::unreadableArchive()
{
    Fixture fx;
    // A directory named like the archive makes the file impossible to open.
    QVERIFY(QDir(fx.dir.path()).mkdir("Eventi.pro"));
    runList(fx, [&](QWidget *w) {
        QCOMPARE(w->findChild<QListView *>("lstRecords")->model()->rowCount(), 0);
    });
    // The list says that it could not read the archive rather than look like an archive with
    // no event open.
    QCOMPARE(fx.rec->messages.size(), 1);
    // The warning is shown as a Plain message, not as an error.
    QCOMPARE(fx.rec->messages.first().kind, Platform::MsgKind::Plain);
    QCOMPARE(fx.rec->messages.first().text,
             QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                            "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                            "installazione del programma."));
}

QTEST_MAIN(TestDaAderire)
#include "tst_daaderire.moc"
