// The payments summary: its criteria window with the checks of the interval, the summary of the
// paid bills with their total, and the printout of the statement.
#include "BillsFixture.h"
#include "archives/bills/BollettaLine.h"
#include "archives/bills/MenuRiepCosti.h"
#include "archives/bills/RiepCosti.h"
#include "widgets/ClickImage.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <functional>

using namespace BillsFixture;
using TestSupport::Fixture;

namespace {

// Makes `w` the active window: the offscreen platform does not activate a window shown again
// after it was hidden.
void activate(QWidget *w)
{
    // The window is activated directly and then awaited. A failed wait only warns, so tests that
    // rely on focus wait for activation again themselves.
    QApplication::setActiveWindow(w);
    if (!QTest::qWaitForWindowActive(w))
        qWarning("%s is not active", qPrintable(w->objectName()));
}

TfrmMenuRiepCosti *criteria()
{
    // The static_cast relies on the registry building a TfrmMenuRiepCosti for this name; nothing
    // checks it at run time.
    return static_cast<TfrmMenuRiepCosti *>(WindowRegistry::create(QStringLiteral("TfrmMenuRiepCosti")));
}

// Shows the criteria window afresh, as the bills menu does.
TfrmMenuRiepCosti *showCriteria()
{
    TfrmMenuRiepCosti *w = criteria();
    // Hiding first makes show() a fresh showing even if the window is still visible from an
    // earlier test, so its reset on showing runs again.
    w->hide();
    w->show();
    activate(w);
    return w;
}

// Chooses an item of a pick-only combo from its list, as the pointer does.
void pick(QComboBox *c, const QString &item)
{
    // findText looks for the exact text and gives -1 when the item is absent. QVERIFY2 then fails
    // and returns from this helper only, so the caller goes on without a pick.
    const int i = c->findText(item);
    QVERIFY2(i >= 0, qPrintable(item));
    c->setCurrentIndex(i);
}

// The picks go in the order start day, start month, end day, end month.
void interval(TfrmMenuRiepCosti *w, const QString &d1, const QString &m1, const QString &d2, const QString &m2)
{
    pick(w->txtGiornoInizio, d1);
    pick(w->txtMeseInizio, m1);
    pick(w->txtGiornoFine, d2);
    pick(w->txtMeseFine, m2);
}

// What the summary showed when "Visualizza riepilogo" opened it.
struct Seen {
    QStringList lines;
    QString total;
    QString interval;
    QString payer;
    QString counted;
    // Stays false when the criteria window did not open the summary, as happens with an unreadable
    // archive.
    bool opened = false;
};

Seen visualizza(Fixture &fx, TfrmMenuRiepCosti *w, std::function<void(TfrmRiepCosti *)> more = {})
{
    Seen seen;
    // The script captures `seen` by reference. It can fill it only because it runs inside the
    // click below, while this frame is still alive.
    fx.rec->modalScripts.enqueue([&](QWidget *s) {
        // If the modal window is not the summary, the cast yields null and QVERIFY leaves the
        // script before `opened` is set.
        auto *summary = qobject_cast<TfrmRiepCosti *>(s);
        QVERIFY(summary);
        seen.opened = true;
        seen.lines = lines(summary->lstRecords);
        seen.total = summary->lblTotCosti->text();
        seen.interval = summary->lblIntervallo->text();
        seen.payer = summary->titTipologia->text();
        seen.counted = summary->lblConta->text();
        if (more)
            more(summary);
    });
    TestSupport::click(w->btnVisualizza);
    // If no summary opened, the script is still queued and holds a reference to this local `seen`.
    // Clearing the queue keeps it from running in a later window after this frame is gone.
    if (!seen.opened)
        fx.rec->modalScripts.clear();
    return seen;
}

Card paid(const QString &on, const QString &amount, const Fields &more = {})
{
    // Every card built here is marked paid, with the given payment date and amount text; `more`
    // adds further fields.
    Fields f = {{"Pagato", "Sì"}, {"DataPag", on}, {"Importo", amount}};
    f += more;
    return bill(f);
}

// The expected line comes from Bolletta::line() applied to the card, so tests compare against that
// builder and not against a literal layout.
QString lineOf(const Card &c) { return Bolletta::line().build(c.view()); }

}  // namespace

class TestRiepCosti : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void showingResets();
    void yearLabelsFollowTheYear();
    void enterChainAndPickOnly();
    void checks_data();
    void checks();
    void pressAndReleaseOnTheUpperHalf();
    void everyPaidBillOfTheInterval();
    void filters_data();
    void filters();
    void totalOnDecimalText();
    void unreadableBillsAreSkipped();
    void unreadableArchive();
    void printing();
    void emptySummaryDoesNotPrint();
    void help();
    void closing();
};

void TestRiepCosti::initTestCase() { QVERIFY(criteria()); }

void TestRiepCosti::showingResets()
{
    Fixture fx;
    TfrmMenuRiepCosti *w = showCriteria();
    QCOMPARE(w->windowTitle(), QStringLiteral(" Velmora Pro 3.0 - Riepilogo versamenti"));
    // Every criterion is filled and then the window is shown again, so the checks below prove that
    // the showing clears them.
    w->txtEsecutore->setText("x");
    w->txtCCP->setText("y");
    interval(w, "01", "Marzo", "31", "Marzo");
    w->txtAnno->setText("1999");
    w->hide();
    w->show();
    activate(w);
    QCOMPARE(w->txtAnno->text(), QStringLiteral("2026"));  // the clock's year
    QCOMPARE(w->lblAnnoInizio->text(), QStringLiteral("2026"));
    QCOMPARE(w->lblAnnoFine->text(), QStringLiteral("2026"));
    QVERIFY(w->txtEsecutore->text().isEmpty());
    QVERIFY(w->txtCCP->text().isEmpty());
    for (QComboBox *c : {w->txtGiornoInizio, w->txtMeseInizio, w->txtGiornoFine, w->txtMeseFine}) {
        QVERIFY(c->currentText().isEmpty());
        QCOMPARE(c->currentIndex(), -1);
    }
    // The wait label starts hidden on every showing.
    QVERIFY(!w->lblAttendere->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(w));
    // On showing, focus goes to the payer field, not to the year that comes first in the Return
    // chain.
    QCOMPARE(QApplication::focusWidget(), w->txtEsecutore);
}

void TestRiepCosti::yearLabelsFollowTheYear()
{
    Fixture fx;
    TfrmMenuRiepCosti *w = showCriteria();
    w->txtAnno->clear();
    // Letters are refused as they are typed: "20a25x" leaves "2025", and both year labels copy the
    // field.
    TestSupport::typeInto(w->txtAnno, "20a25x");
    QCOMPARE(w->txtAnno->text(), QStringLiteral("2025"));
    QCOMPARE(w->lblAnnoInizio->text(), QStringLiteral("2025"));
    QCOMPARE(w->lblAnnoFine->text(), QStringLiteral("2025"));
    TestSupport::typeInto(w->txtAnno, "9");  // four characters at most
    QCOMPARE(w->txtAnno->text(), QStringLiteral("2025"));
    QTest::keyClick(w->txtAnno, Qt::Key_Backspace);
    // The labels follow every edit, even an incomplete year: one backspace leaves "202" in them as
    // well.
    QCOMPARE(w->lblAnnoFine->text(), QStringLiteral("202"));
}

void TestRiepCosti::enterChainAndPickOnly()
{
    Fixture fx;
    TfrmMenuRiepCosti *w = showCriteria();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const QList<QWidget *> chain = {w->txtAnno, w->txtEsecutore, w->txtCCP, w->txtGiornoInizio,
                                    w->txtMeseInizio, w->txtGiornoFine, w->txtMeseFine, w->btnVisualizza};
    chain.first()->setFocus();
    // Each Return sent to the focused widget moves focus to the next one in `chain`, ending on the
    // button.
    for (int i = 1; i < chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), chain.at(i));
    }
    // The combos take no typing.
    w->txtGiornoInizio->setFocus();
    // Typing "12" into a combo leaves it with no choice and opens no window.
    TestSupport::typeInto(w->txtGiornoInizio, "12");
    QVERIFY(w->txtGiornoInizio->currentText().isEmpty());
    QVERIFY(fx.rec->modalWindows.isEmpty());
}

void TestRiepCosti::checks_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QStringList>("days");  // start day, start month, end day, end month ("" untouched)
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    const QStringList full = {"01", "Gennaio", "31", "Dicembre"};
    const int warning = int(Platform::MsgKind::Warning);
    const int plain = int(Platform::MsgKind::Plain);
    // The checks stop at the first failing field, in the order year, start day, start month, end
    // day, end month. Missing items give a warning, while impossible or reversed dates give a
    // plain message. The last column names the widget that gets focus; it is empty when focus must
    // stay on the button.
    QTest::newRow("three-digit year") << "202" << full << warning
                                      << TfrmMenuRiepCosti::yearWarning() << "txtAnno";
    QTest::newRow("no start day") << "2026" << QStringList{"", "Gennaio", "31", "Dicembre"} << warning
        << "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata."
        << "txtGiornoInizio";
    // All three later combos are empty too, yet the message names the start month, because the
    // start month is checked before the end fields.
    QTest::newRow("no start month") << "2026" << QStringList{"01", "", "", ""} << warning
        << "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata."
        << "txtMeseInizio";
    QTest::newRow("no end day") << "2026" << QStringList{"01", "Gennaio", "", "Dicembre"} << warning
        << "Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata."
        << "txtGiornoFine";
    QTest::newRow("no end month") << "2026" << QStringList{"01", "Gennaio", "31", ""} << warning
        << "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata."
        << "txtMeseFine";
    // The message writes the date as day/month/year from the picks and the typed year. The start
    // day goes back into focus.
    QTest::newRow("31 February start") << "2026" << QStringList{"31", "Febbraio", "31", "Dicembre"} << plain
        << "Attenzione: la data 31/02/2026 di inizio intervallo non esiste.\n\r\n\r"
           "Per poter visualizzare il riepilogo è necessario indicare una data valida."
        << "txtGiornoInizio";
    QTest::newRow("29 February end") << "2026" << QStringList{"01", "Gennaio", "29", "Febbraio"} << plain
        << "Attenzione: la data 29/02/2026 di fine intervallo non esiste.\n\r\n\r"
           "Per poter visualizzare il riepilogo è necessario indicare una data valida."
        << "txtGiornoFine";
    QTest::newRow("reversed") << "2026" << QStringList{"30", "Aprile", "01", "Aprile"} << plain
        << "Attenzione: la data di fine intervallo (01/04/2026) non può essere anteriore a quella di inizio "
           "intervallo (30/04/2026).\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare un "
           "intervallo di tempo valido."
        << "";
}

void TestRiepCosti::checks()
{
    QFETCH(QString, year);
    QFETCH(QStringList, days);
    QFETCH(int, kind);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    Fixture fx;
    writeBills(fx, {paid("10/02/2026", "10,00")});
    TfrmMenuRiepCosti *w = showCriteria();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The year is set directly; any text the field accepts goes into the check unchanged.
    w->txtAnno->setText(year);
    const QList<QComboBox *> combos = {w->txtGiornoInizio, w->txtMeseInizio, w->txtGiornoFine, w->txtMeseFine};
    for (int i = 0; i < 4; ++i)
        if (!days.at(i).isEmpty())
            pick(combos.at(i), days.at(i));
    // Focus is put on another field first, so the widget that holds focus afterwards shows what
    // the failed check chose.
    w->txtCCP->setFocus();
    // Press and release are sent apart, so the wait label can be checked in between. After the
    // release, one message has appeared, no window has opened and the label is hidden again.
    QTest::mousePress(w->btnVisualizza, Qt::LeftButton, Qt::NoModifier, w->btnVisualizza->rect().center());
    QVERIFY(w->lblAttendere->isVisible());  // as soon as the button goes down
    QTest::mouseRelease(w->btnVisualizza, Qt::LeftButton, Qt::NoModifier, w->btnVisualizza->rect().center());
    QCOMPARE(fx.rec->messages.size(), 1);
    QCOMPARE(int(fx.rec->messages.first().kind), kind);
    QCOMPARE(fx.rec->messages.first().text, message);
    QVERIFY(fx.rec->modalWindows.isEmpty());
    QVERIFY(!w->lblAttendere->isVisible());
    if (!focus.isEmpty())
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    else
        QCOMPARE(QApplication::focusWidget(), w->btnVisualizza);  // the focus stays on the button
}

void TestRiepCosti::pressAndReleaseOnTheUpperHalf()
{
    // The press and the release reach the window as the window system delivers them, with the
    // event loop turning in between: the wait line shows at the press, and nothing may move under
    // the pointer before the release, or the release would miss the button.
    Fixture fx;
    writeBills(fx, {paid("10/02/2026", "10,00")});
    TfrmMenuRiepCosti *w = showCriteria();
    interval(w, "01", "Febbraio", "28", "Febbraio");
    QWindow *window = w->windowHandle();
    QVERIFY(window);
    // The point lies 3 pixels below the button's top edge, where a shift in the layout after the
    // press would put the release outside the button.
    const QPoint at = w->btnVisualizza->mapTo(w, QPoint(w->btnVisualizza->width() / 2, 3));
    const QRect before(w->btnVisualizza->mapTo(w, QPoint(0, 0)), w->btnVisualizza->size());
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(w->lblAttendere->isVisible());
    QApplication::processEvents();
    // Pending layout requests are applied now, so any move caused by showing the wait label is
    // done before the button's place is compared.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QApplication::processEvents();
    QCOMPARE(QRect(w->btnVisualizza->mapTo(w, QPoint(0, 0)), w->btnVisualizza->size()), before);
    bool opened = false;
    // The script is queued only after the press, which proves the summary opens on the release.
    fx.rec->modalScripts.enqueue([&](QWidget *) { opened = true; });
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(opened);
    QCOMPARE(fx.rec->modalWindows, QStringList{QStringLiteral("frmRiepCosti")});
    QVERIFY(!w->lblAttendere->isVisible());
}

void TestRiepCosti::everyPaidBillOfTheInterval()
{
    Fixture fx;
    const Card first = paid("01/02/2026", "10,00", {{"TipoBolletta", "Gas"}});
    const Card last = paid("28/02/2026", "20,5", {{"TipoBolletta", "Acqua"}});
    const Card inside = paid("15/02/2026", "1,25");
    // Three of these seven cards fall in the interval and are paid. Left out are a card paid the
    // day before the interval, a card paid the day after, a card with an empty payment date, and
    // an unpaid card whose date falls inside the interval.
    writeBills(fx, {first, paid("31/01/2026", "99,00"), bill({{"DataPag", ""}}), inside,
                    paid("01/03/2026", "99,00"), bill({{"Pagato", "No"}, {"DataPag", "10/02/2026"}}), last});
    TfrmMenuRiepCosti *w = showCriteria();
    interval(w, "01", "Febbraio", "28", "Febbraio");
    const Seen seen = visualizza(fx, w);
    QVERIFY(seen.opened);
    QCOMPARE(fx.rec->modalWindows, QStringList{QStringLiteral("frmRiepCosti")});
    // Sorted as the list boxes sort: by kind, then the rest of the line.
    QCOMPARE(seen.lines, (QStringList{lineOf(last), lineOf(first), lineOf(inside)}));
    // The amounts 10,00 + 20,5 + 1,25 give 31,75.
    QCOMPARE(seen.total, QStringLiteral("31,75"));
    QCOMPARE(seen.interval, QStringLiteral("Dal   01/02/2026   al   28/02/2026"));
    // With no payer filter the payer label shows "- - -", and the count label shows 0.
    QCOMPARE(seen.payer, QStringLiteral("- - -"));
    QCOMPARE(seen.counted, QStringLiteral("0"));
    // The criteria window also shows the chosen start and end dates in its own labels.
    QCOMPARE(w->lblDataInizio->text(), QStringLiteral("01/02/2026"));
    QCOMPARE(w->lblDataFine->text(), QStringLiteral("28/02/2026"));
    QVERIFY(!w->lblAttendere->isVisible());
    QVERIFY(fx.rec->messages.isEmpty());
}

void TestRiepCosti::filters_data()
{
    QTest::addColumn<QString>("payer");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("payers");  // the payers of the bills listed, in list order
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("counted");
    // Each row is payer filter, kind filter, sorted payers expected, total, payer as shown, and
    // count. The count is the number of filters filled. Matches ignore case and may lie inside a
    // longer text, so "rossi" also takes the second payer's name, and the given kinds are found
    // inside "Gas metano" and "Acqua potabile".
    QTest::newRow("none") << "" << "" << QStringList{"Anna Rossi", "Maria Rossini", "Paolo Verdi"} << "6,00"
                          << "- - -" << "0";
    QTest::newRow("payer in small letters") << "rossi" << "" << QStringList{"Anna Rossi", "Maria Rossini"}
                                            << "3,00" << "rossi" << "1";
    QTest::newRow("payer and kind") << "ROSSI" << "gas" << QStringList{"Maria Rossini"} << "2,00" << "ROSSI" << "2";
    QTest::newRow("kind inside a longer kind") << "" << "ACQ" << QStringList{"Paolo Verdi"} << "3,00" << "- - -"
                                               << "1";
    QTest::newRow("nothing") << "bianchi" << "" << QStringList{} << "0,00" << "bianchi" << "1";
    // A leading blank does not stop the match, and the shown payer has it removed.
    QTest::newRow("payer trimmed when shown") << " verdi" << "" << QStringList{"Paolo Verdi"} << "3,00" << "verdi"
                                              << "1";
}

void TestRiepCosti::filters()
{
    QFETCH(QString, payer);
    QFETCH(QString, kind);
    QFETCH(QStringList, payers);
    QFETCH(QString, total);
    QFETCH(QString, shown);
    QFETCH(QString, counted);
    Fixture fx;
    writeBills(fx, {paid("10/05/2026", "1", {{"Esecutore", "Anna Rossi"}, {"TipoBolletta", "Luce"}}),
                    paid("11/05/2026", "2", {{"Esecutore", "Maria Rossini"}, {"TipoBolletta", "Gas metano"}}),
                    paid("12/05/2026", "3", {{"Esecutore", "Paolo Verdi"}, {"TipoBolletta", "Acqua potabile"}})});
    TfrmMenuRiepCosti *w = showCriteria();
    w->txtEsecutore->setText(payer);
    // txtCCP carries the kind filter here.
    w->txtCCP->setText(kind);
    interval(w, "01", "Maggio", "31", "Maggio");
    const Seen seen = visualizza(fx, w);
    QVERIFY(seen.opened);
    QStringList listed;
    for (const QString &l : seen.lines)
        listed.append(l.mid(l.indexOf(QStringLiteral(" Da: ")) + 5));
    listed.sort();
    QCOMPARE(listed, payers);
    QCOMPARE(seen.total, total);
    QCOMPARE(seen.payer, shown);
    QCOMPARE(seen.counted, counted);
}

void TestRiepCosti::totalOnDecimalText()
{
    Fixture fx;
    writeBills(fx, {paid("10/06/2026", "0,10"), paid("11/06/2026", "0,20"), paid("12/06/2026", "0,0001"),
                    paid("13/06/2026", "0,00005")});
    TfrmMenuRiepCosti *w = showCriteria();
    interval(w, "01", "Giugno", "30", "Giugno");
    // 0,1 + 0,2 is 0,3 exactly; the fourth amount reads as 0,0001 (rounded half up).
    QCOMPARE(visualizza(fx, w).total, QStringLiteral("0,3002"));
    // The same criteria window is reused, and each press reads the rewritten archive afresh.
    writeBills(fx, {paid("10/06/2026", "0,10"), paid("11/06/2026", "0,20")});
    // With only two-decimal amounts the total keeps two decimals: 0,10 + 0,20 shows as 0,30.
    QCOMPARE(visualizza(fx, w).total, QStringLiteral("0,30"));
    writeBills(fx, {paid("10/06/2026", "12,5")});
    QCOMPARE(visualizza(fx, w).total, QStringLiteral("12,50"));  // completed to two decimals
}

void TestRiepCosti::unreadableBillsAreSkipped()
{
    Fixture fx;
    const Card good1 = paid("10/07/2026", "5,00", {{"TipoBolletta", "A"}});
    const Card good2 = paid("20/07/2026", "7,50", {{"TipoBolletta", "B"}});
    writeBills(fx, {good1, paid("31/06/2026", "100,00"), paid("15/07/2026", "cento"),
                    paid("16/07/2026", ""), good2});
    TfrmMenuRiepCosti *w = showCriteria();
    interval(w, "01", "Luglio", "31", "Luglio");
    const Seen seen = visualizza(fx, w);
    QCOMPARE(seen.lines, (QStringList{lineOf(good1), lineOf(good2)}));
    QCOMPARE(seen.total, QStringLiteral("12,50"));
    QCOMPARE(seen.interval, QStringLiteral("Dal   01/07/2026   al   31/07/2026"));
    QVERIFY(fx.rec->messages.isEmpty());
}

void TestRiepCosti::unreadableArchive()
{
    Fixture fx;
    QVERIFY(QDir(fx.dir.path()).mkdir(QStringLiteral("Bollette.pro")));  // not a file
    TfrmMenuRiepCosti *w = showCriteria();
    interval(w, "01", "Luglio", "31", "Luglio");
    const Seen seen = visualizza(fx, w);
    // The summary never opens; the failure shows as a single plain message, and the wait label is
    // hidden again.
    QVERIFY(!seen.opened);
    QVERIFY(fx.rec->modalWindows.isEmpty());
    QCOMPARE(fx.rec->messages.size(), 1);
    QCOMPARE(fx.rec->lastMessage().kind, Platform::MsgKind::Plain);
    QCOMPARE(fx.rec->lastMessage().text, QStringLiteral("Attenzione: il file di archivio non risulta accessibile."));
    QVERIFY(!w->lblAttendere->isVisible());
}

void TestRiepCosti::printing()
{
    Fixture fx;
    const Card a = paid("10/08/2026", "10,00", {{"TipoBolletta", "Gas"}});
    const Card b = paid("11/08/2026", "2,35", {{"TipoBolletta", "Acqua"}});
    writeBills(fx, {a, b});
    TfrmMenuRiepCosti *w = showCriteria();
    interval(w, "01", "Agosto", "31", "Agosto");
    // The first print click is answered No. The second finds no queued answer and still prints, so
    // with an empty queue the recorder's answer lets printing go ahead.
    visualizza(fx, w, [&](TfrmRiepCosti *s) {
        // No: nothing is printed.
        fx.rec->answers.enqueue(Platform::MsgAnswer::No);
        TestSupport::click(s->btnStampa);
        QVERIFY(fx.rec->printed.isEmpty());
        TestSupport::click(s->btnStampa);
    });
    // Each print click asks the same question, so there are two messages; only the first is
    // checked.
    QCOMPARE(fx.rec->messages.size(), 2);
    QCOMPARE(fx.rec->messages.at(0).kind, Platform::MsgKind::Question);
    QCOMPARE(fx.rec->messages.at(0).text, QStringLiteral("Si vuole stampare il presente riepilogo?"));
    QCOMPARE(fx.rec->printed, QStringList{QStringLiteral("Riepilogo versamenti")});
    const QStringList text = fx.rec->printedText.first().split(QLatin1Char('\n'));
    // The printout holds the title, the lines in summary order, a dashed rule, the interval, the
    // total of 10,00 + 2,35 with the euro sign, and a stamp with the fixture clock's date and
    // time.
    const QStringList expected = {QStringLiteral("Riepilogo versamenti"), lineOf(b), lineOf(a),
                                  QStringLiteral("- - - - - - - - - - - - - - - -"),
                                  QStringLiteral("INTERVALLO SELEZIONATO:  Dal   01/08/2026   al   31/08/2026"),
                                  QStringLiteral("TOTALE IMPORTI VERSATI:  € 12,35"),
                                  QStringLiteral("Stampa eseguita in data 14/03/2026 alle ore 09:26:53")};
    QCOMPARE(text, expected);
}

void TestRiepCosti::emptySummaryDoesNotPrint()
{
    Fixture fx;
    // A default bill is not counted in the summary, so the summary opens empty and shows a total
    // of 0,00.
    writeBills(fx, {bill()});
    TfrmMenuRiepCosti *w = showCriteria();
    interval(w, "01", "Agosto", "31", "Agosto");
    const Seen seen = visualizza(fx, w, [&](TfrmRiepCosti *s) {
        TestSupport::click(s->btnStampa);
        TestSupport::click(s->btnTrova);
    });
    QCOMPARE(seen.total, QStringLiteral("0,00"));
    // The print refusal is a warning. The second message is the search refusal, whose kind is not
    // checked.
    QCOMPARE(fx.rec->messages.size(), 2);
    QCOMPARE(fx.rec->messages.at(0).kind, Platform::MsgKind::Warning);
    QCOMPARE(fx.rec->messages.at(0).text,
             QStringLiteral("Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce."));
    QCOMPARE(fx.rec->messages.at(1).text,
             QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
    QVERIFY(fx.rec->printed.isEmpty());
}

void TestRiepCosti::help()
{
    Fixture fx;
    // An empty archive still opens the summary, which the help button needs.
    writeBills(fx, {});
    TfrmMenuRiepCosti *w = showCriteria();
    interval(w, "01", "Gennaio", "31", "Dicembre");
    QString title;
    QStringList paragraphs;
    visualizza(fx, w, [&](TfrmRiepCosti *s) {
        // This script is queued from inside the summary's script, so it is waiting when the help
        // button opens the guide as a second modal window.
        fx.rec->modalScripts.enqueue([&](QWidget *viewer) {
            title = viewer->findChild<QLabel *>("lblTitolo")->text();
            paragraphs = viewer->findChild<QPlainTextEdit *>("txtGuida")->toPlainText().split("\n\n");
        });
        TestSupport::click(s->imgGuida);
    });
    QCOMPARE(fx.rec->modalWindows, (QStringList{"frmRiepCosti", "frmGuida"}));
    QCOMPARE(title, QString("Applicazione Riepilogo versamenti."));
    // The guide text is split on blank lines into its four paragraphs.
    QCOMPARE(paragraphs.size(), 4);
    QVERIFY(paragraphs.at(0).startsWith("L'applicazione Riepilogo versamenti consente di ottenere un estratto conto "
                                        "dei pagamenti effettuati in un qualsiasi intervallo di tempo"));
    QVERIFY(paragraphs.at(1).startsWith("Per ottenere il riepilogo dei versamenti eseguiti in un certo intervallo di "
                                        "tempo"));
    QVERIFY(paragraphs.at(2).startsWith("L'estratto conto che si ottiene mostra l'elenco di tutti i pagamenti "
                                        "effettuati nel periodo specificato"));
    QCOMPARE(paragraphs.at(3), QString("Per ottenere il riepilogo di tutti i versamenti effettuati, basta lasciare in "
                                       "bianco i campi di ricerca."));
}

void TestRiepCosti::closing()
{
    Fixture fx;
    QWidget *menu = new QWidget;
    // A plain widget is registered and created under the window name frmAvvio. After the criteria
    // window is left, the test checks that this widget is visible again.
    WindowRegistry::add("TfrmAvvioStandIn", "frmAvvio", [menu] {
        menu->setObjectName(QStringLiteral("frmAvvio"));
        return menu;
    });
    WindowRegistry::create(QStringLiteral("TfrmAvvioStandIn"));
    TfrmMenuRiepCosti *w = showCriteria();
    // The widget is hidden first, so finding it visible proves that the exit button showed it.
    menu->hide();
    TestSupport::click(w->btnEsci);
    QVERIFY(!w->isVisible());
    QVERIFY(menu->isVisible());
}

QTEST_MAIN(TestRiepCosti)
#include "tst_riepcosti.moc"
