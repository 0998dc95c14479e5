// The deadlines window driven as a user would, on a fixed "today": the start panel with its notice
// of imminent entries and its sound, the opening of a year, the entry card with its checks and
// the bytes of the year's diary file, the contact picker and the printed sheet.
#include "ScadenzeFixture.h"

#include "archives/contacts/ContattoCard.h"

#include "core/Amount.h"
#include "widgets/ClickImage.h"
#include "widgets/FieldRules.h"
#include "support/PdfText.h"
#include "support/SoundServer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <memory>

using Platform::MsgKind;
using TestSupport::Fixture;
using namespace ScadenzeFixture;

// Drives the deadlines window against a fresh Fixture per test, while the start menu and the
// window are built once in initTestCase and reused by every slot. init and cleanup replace the
// Fixture and hide the window, so each test's first showWindow runs the window's showing handler
// again. The helpers turn user actions into steps: showWindow re-shows and activates, openYear
// types a year and presses Enter twice, type and pick fill line edits and combos, and fillEntry
// builds an entry that passes the save checks. Results are read from widgets, from the recorder
// (messages, sounds, modal windows, previews) and from the year file through the ScadenzeFixture
// helpers. Q_DECLARE_METATYPE lets SoundEnd serve as a data-table column.
Q_DECLARE_METATYPE(Platform::SoundEnd)

namespace {

// Expected message texts, compared verbatim with what the recorder captured, so any change of
// wording in the window must be mirrored here.
const QString kInserted = QStringLiteral("La scheda corrente è stata salvata in archivio.");
const QString kUpdated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kEmpty = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString kYear = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
const QString kDupNeedsSaved = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");
// Paragraphs of a message are separated by "\n\r\n\r", so a plain "\n\n" here would fail the
// comparison.
const QString kDuplicated = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine premere Salva per "
    "inserire la scheda in archivio.");
const QString kMonth = QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.\n\r\n\r"
                                      "Per poter salvare la scheda è necessario indicare una data valida.");
// Builds the refusal for a day, month and year that form no calendar date; d is the dd/MM/yyyy
// text the save built, e.g. noDate("31/04/2015") in the dateCheck row for 31 April.
QString noDate(const QString &d)
{
    return "Attenzione: la data " + d + " non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare "
                                        "una data valida.";
}
// Shared prefix of each missing-field warning; saveChecks_data supplies only the tail, e.g.
// need("il mese della scadenza.").
QString need(const QString &what) { return "Attenzione: per salvare la scheda è necessario indicare " + what; }

// The Enter order of the entry card from first to last field: enterChain presses Return on each in
// turn and expects focus to wrap to txtGiorno, and creation checks that each name has a twin
// called "eff" plus the name without its first three letters (txtNote gives effNote).
const QStringList kChain = {"txtGiorno", "txtMese", "txtOreApp", "txtMinutiApp", "txtAvviso", "txtPagatore",
                            "txtCodFisc", "txtNumTessera", "txtCarica", "txtTelCel", "txtRecapito", "txtAnticipi",
                            "txtComplessivo", "txtRateazione", "txtBeneficiario", "txtDettagli", "txtOfficina",
                            "txtCosto", "txtContatto", "txtNote"};

}  // namespace

// QtTest runs the private slots in the order they are declared. fx is rebuilt before each test,
// but w and menu persist across tests, so whatever a test leaves on the window (year typed, labels
// set by a save) is still there for the next one unless that test resets it.
class TestScadenzario : public QObject {
    Q_OBJECT

    std::unique_ptr<Fixture> fx;
    // Created by initTestCase and not deleted by any slot; each test shares this one window.
    QWidget *w = nullptr;
    QWidget *menu = nullptr;

    // Looks up a named descendant of w, cast to T; every helper below goes through it.
    template <typename T = QWidget>
    T *get(const char *name) { return TestSupport::child<T>(w, name); }
    // Reads labels, line edits and combos the same way through FieldRules::textOf, so a combo's
    // shown text is returned even when it matches no item, as loadedValuesThatFitNoItem relies on.
    QString text(const char *name) { return FieldRules::textOf(get(name)); }
    // The position label: the 1-based number of the shown entry in the year file, empty while the
    // entry is unsaved.
    QString pos() { return get<QLabel>("lblPosizione")->text(); }
    void click(const char *name) { TestSupport::click(get(name)); }
    // Returns an empty name when no widget has focus, so a focus comparison fails with a readable
    // value instead of dereferencing null.
    QString focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
    // Returned by reference so a test can clear the captured messages between steps and count only
    // the new ones.
    QList<Platform::Recorder::Message> &messages() { return fx->rec->messages; }
    // Cleaned so it compares equal to the path shown in lblFile and to the path recorded for the
    // warning sound.
    QString path(const QString &name) { return QDir::cleanPath(fx->path(name)); }
    // True only while the start panel shows and the entry container is hidden, i.e. no year has
    // been opened since the last showing.
    bool startShown() { return get("panAvvio")->isVisible() && !get("panContainer")->isVisible(); }

    // Shows the window as the start menu does (hidden first: every showing runs its handler).
    void showWindow()
    {
        w->hide();
        QCoreApplication::processEvents();  // the deactivation that the hiding leaves behind
        w->show();
        // Activation is awaited so focus checks that follow (e.g. txtAnno focused after a showing)
        // see this window's focus and not a leftover one.
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    // Shows the window and opens `year` as the user does: types it and presses Enter twice.
    void openYear(const QString &year)
    {
        showWindow();
        auto *anno = get<QLineEdit>("txtAnno");
        // Select-all plus Backspace clears whatever year the previous test or showing left; the
        // first Return then moves focus to btnApri, and the second Return presses it.
        anno->selectAll();
        QTest::keyClick(anno, Qt::Key_Backspace);
        QTest::keyClicks(anno, year);
        QTest::keyClick(anno, Qt::Key_Return);
        QCOMPARE(focused(), QString("btnApri"));
        QTest::keyClick(get("btnApri"), Qt::Key_Return);
    }
    void type(const char *field, const QString &t)
    {
        // Focusing first makes the previously focused field lose focus and apply its leave rule
        // (the amount field rewrites its text then); the text is typed key by key so the field's
        // key filters act on each character.
        auto *e = get<QLineEdit>(field);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        TestSupport::typeInto(e, t);
    }
    // Chooses an item of a combo from its drop-down list with the pointer.
    void pick(const char *combo, const QString &item)
    {
        // Goes through the popup and a pointer click rather than setCurrentIndex, since the combos
        // ignore keys and the test wants the path a user takes.
        auto *c = get<QComboBox>(combo);
        c->setFocus();
        c->showPopup();
        QAbstractItemView *list = c->view();
        QTRY_VERIFY(list->isVisible());
        // Exact, case-sensitive match: "Marzo" finds the month, while a text with no item fails
        // the QVERIFY2 with the missing item named.
        const int row = c->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
        QVERIFY2(row >= 0, qPrintable(item));
        const QModelIndex index = list->model()->index(row, 0);
        // Scrolls first because with 60 minute items the wanted row may lie outside the visible
        // part of the list, where its visualRect would not be clickable.
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(index).center());
        // Waits for the popup to close so a following pick does not open its list while this one
        // is still up.
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(c->currentText(), item);
    }
    // A complete entry, typed: 5 March at 14:30, notice 3 days.
    void fillEntry()
    {
        // Day, month, hour and minute are combos and are picked; notice, contact and reason are
        // line edits and are typed. The resulting entry passes every save check.
        pick("txtGiorno", "05");
        pick("txtMese", "Marzo");
        pick("txtOreApp", "14");
        pick("txtMinutiApp", "30");
        type("txtAvviso", "3");
        type("txtPagatore", "Rossi Mario");
        type("txtDettagli", "Bollo auto");
    }
    // Moving the pointer over a widget is what makes the window write that widget's hint into
    // panInfo, as hints checks.
    void hover(QWidget *c) { TestSupport::hover(c); }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void creation();
    void startMenuOpensIt();
    void showingCreatesThisYearsFile();
    // Each _data slot fills the rows that the slot of the same name reads with QFETCH, one run per
    // row.
    void imminentNotice_data();
    void imminentNotice();
    void soundOnEveryShowing();
    void imminentNoticeWithTheRealSound_data();
    void imminentNoticeWithTheRealSound();
    void unreadableFileKeepsTheNotice();
    void openYear();
    void yearRefused_data();
    void yearRefused();
    void yearPasted();
    void saveChecks_data();
    void saveChecks();
    void dateCheck_data();
    void dateCheck();
    void saveAppendsThenUpdates();
    void fileBytes();
    void amountRule();
    void duplicate();
    void navigation();
    void loadedValuesThatFitNoItem();
    void combosTakeNoKeys();
    void enterChain();
    void pickerWriteBack();
    void taxCodeCheck();
    void printedSheet();
    void previewFromTheFields();
    void secondaryWindows();
    void help();
    void hints();
    void closing();
};

void TestScadenzario::initTestCase()
{
    // Built before the windows so their creation runs against a fixture whose today is 14/03/2026;
    // it is dropped at the end so init can give each test its own.
    fx = std::make_unique<Fixture>();
    // The start menu is created first; the window returned by scadenzario() must then be the one
    // the registry finds by name, with the expected object and class names.
    menu = WindowRegistry::create("TfrmAvvio");
    QVERIFY(menu);
    w = scadenzario();
    QVERIFY(w);
    QCOMPARE(w, WindowRegistry::find("frmScadenzario"));
    QCOMPARE(w->objectName(), QString("frmScadenzario"));
    QCOMPARE(w->metaObject()->className(), "TfrmScadenzario");
    // Created on 14/03/2026: the calendar shows that day for the rest of the run.
    QCOMPARE(get<QCalendarWidget>("calAppuntamenti")->selectedDate(), QDate(2026, 3, 14));
    // The information strip starts on the ready text, which hints also expects after opening a
    // year.
    QCOMPARE(get<QLabel>("panInfo")->text(), QString("Pronto per archiviare una nuova scheda..."));
    fx.reset();
}

void TestScadenzario::init()
{
    // A fresh fixture for each test; the shared window is hidden so the test's first showWindow
    // triggers the showing handler rather than finding the window already up.
    fx = std::make_unique<Fixture>();
    w->hide();
}

void TestScadenzario::cleanup()
{
    // Hiding before the fixture goes away keeps the window from acting on a fixture that no longer
    // exists.
    w->hide();
    fx.reset();
}

void TestScadenzario::creation()
{
    // Every control the window is expected to own must exist by name; QVERIFY2 names the missing
    // one.
    for (const char *n : {"panAvvio", "panContainer", "lblFile", "lblAnno", "lblData", "lblOra", "lblPosizione",
                          "txtAnno", "btnApri", "calAppuntamenti", "btnGiorno", "btnMese", "btnOK", "imgPresenti",
                          "imgAssenti", "imgGuida", "imgEsci", "panInfo", "lblInfo01", "lblInfo02", "lblInfo03",
                          "lblInfo04", "lblInfo05", "lblInfo06", "lblApri", "lblOK", "impPag", "btnCodFisc",
                          "chkDaConfermare", "chkEffettuata"})
        QVERIFY2(w->findChild<QWidget *>(n), n);
    for (const char *n : {"cmdNuovo", "cmdDuplica", "cmdSalva", "cmdTrova", "cmdImporta", "cmdStampa", "cmdEsporta",
                          "cmdDaConfermare", "cmdDaEffettuare", "cmdEffettuate", "cmdGuida", "cmdEsci", "cmdPrimo",
                          "cmdIndietro", "cmdAvanti", "cmdUltimo"})
        QVERIFY2(w->findChild<ClickImage *>(n), n);
    // Each field of the Enter chain has an "eff" companion widget of the same base name.
    for (const QString &f : kChain) {
        QVERIFY2(w->findChild<QWidget *>(f), qPrintable(f));
        QVERIFY2(w->findChild<QWidget *>("eff" + f.mid(3)), qPrintable(f));
    }
    // lblFile holds a placeholder text and stays hidden until a year is opened, when it takes the
    // year file's path.
    QCOMPARE(get<QLabel>("lblFile")->text(), QString("FilePath"));
    QVERIFY(get<QLabel>("lblFile")->isHidden());
    QVERIFY(get<QLabel>("lblData")->isHidden());
    QVERIFY(get<QLabel>("lblOra")->isHidden());
    // At most four characters, which is why a fifth typed digit is dropped in yearRefused.
    QCOMPARE(get<QLineEdit>("txtAnno")->maxLength(), 4);
    // Item counts: 31 days, 12 months from Gennaio to Dicembre, 24 hours and 60 minutes.
    QCOMPARE(get<QComboBox>("txtGiorno")->count(), 31);
    QCOMPARE(get<QComboBox>("txtMese")->itemText(0), QString("Gennaio"));
    QCOMPARE(get<QComboBox>("txtMese")->itemText(11), QString("Dicembre"));
    QCOMPARE(get<QComboBox>("txtOreApp")->count(), 24);
    QCOMPARE(get<QComboBox>("txtMinutiApp")->count(), 60);
    QCOMPARE(get<QLineEdit>("txtCosto")->alignment() & Qt::AlignRight, Qt::AlignRight);
    QCOMPARE(get<QLineEdit>("txtAvviso")->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    QCOMPARE(get<QCheckBox>("chkDaConfermare")->text(), QString("Appuntamento da confermare"));
    QCOMPARE(get<QCheckBox>("chkEffettuata")->text(), QString("Pagamento effettuato"));
    QVERIFY(w->windowState() & Qt::WindowMaximized);
}

void TestScadenzario::startMenuOpensIt()
{
    // Clicking the menu's picture hides the menu and shows this window on its start panel; closing
    // the window brings the menu back.
    menu->show();
    TestSupport::click(menu->findChild<ClickImage *>("imgScadenze"));
    QVERIFY(w->isVisible());
    QVERIFY(!menu->isVisible());
    QVERIFY(startShown());
    QCOMPARE(w->windowTitle(), QString(" Velmora Pro 3.0 - Scadenzario e appuntamenti"));
    w->close();
    QVERIFY(menu->isVisible());
}

void TestScadenzario::showingCreatesThisYearsFile()
{
    // Today falls in 2026, so showing the window creates 2026.sca, empty, when it does not exist.
    QVERIFY(!QFile::exists(fx->path("2026.sca")));
    showWindow();
    QVERIFY(QFile::exists(fx->path("2026.sca")));
    QCOMPARE(fx->readFile("2026.sca").size(), 0);
    QVERIFY(startShown());
    QCOMPARE(get<QLineEdit>("txtAnno")->text(), QString("2026"));
    QCOMPARE(focused(), QString("txtAnno"));
    // An empty year has nothing imminent: the "none" picture shows, btnOK stays disabled, and no
    // sound or message is produced.
    QVERIFY(get("imgAssenti")->isVisible());
    QVERIFY(!get("imgPresenti")->isVisible());
    QVERIFY(!get<QPushButton>("btnOK")->isEnabled());
    QVERIFY(fx->rec->sounds.isEmpty());
    QVERIFY(messages().isEmpty());
}

void TestScadenzario::imminentNotice_data()
{
    QTest::addColumn<QList<Card>>("thisYear");
    QTest::addColumn<QList<Card>>("nextYear");
    QTest::addColumn<bool>("imminent");

    // Today is 14/03/2026.
    const Card today0 = dated("14/03/2026", "09:00", "0", "oggi");
    const Card yesterday = dated("13/03/2026", "09:00", "5", "ieri");
    const Card tomorrow2 = dated("15/03/2026", "09:00", "2", "domani");
    const Card later = dated("20/03/2026", "09:00", "5", "tra sei giorni");
    const Card badDate = entry({{"Data", "31/02/2026"}, {"Avviso", "30"}, {"Dettagli", "data rovinata"}});
    const Card badNotice = dated("14/03/2026", "09:00", "", "preavviso vuoto");
    const Card letters = dated("14/03/2026", "09:00", "x", "preavviso illeggibile");

    QTest::newRow("empty year") << QList<Card>() << QList<Card>() << false;
    QTest::newRow("due today, notice 0") << QList<Card>{today0} << QList<Card>() << true;
    QTest::newRow("notice began yesterday, due tomorrow") << QList<Card>{tomorrow2} << QList<Card>() << true;
    QTest::newRow("due yesterday") << QList<Card>{yesterday} << QList<Card>() << false;
    QTest::newRow("notice not begun") << QList<Card>{later} << QList<Card>() << false;
    QTest::newRow("one of several") << QList<Card>{yesterday, later, tomorrow2} << QList<Card>() << true;
    // Entries whose date or notice cannot be read are skipped, not fatal: a good entry after them
    // still makes the year imminent.
    QTest::newRow("damaged date before a good one") << QList<Card>{badDate, today0} << QList<Card>() << true;
    QTest::newRow("empty notice before a good one") << QList<Card>{badNotice, letters, tomorrow2} << QList<Card>()
                                                    << true;
    QTest::newRow("only damaged entries") << QList<Card>{badDate, badNotice, letters} << QList<Card>() << false;
    // Only this year's file is read.
    QTest::newRow("next year's file") << QList<Card>() << QList<Card>{dated("01/01/2027", "09:00", "300", "anno nuovo")}
                                      << false;
}

void TestScadenzario::imminentNotice()
{
    QFETCH(QList<Card>, thisYear);
    QFETCH(QList<Card>, nextYear);
    QFETCH(bool, imminent);
    // 2027 is written only in its own row, to show that an imminent-looking entry in next year's
    // file is not read.
    writeYear(*fx, 2026, thisYear);
    if (!nextYear.isEmpty())
        writeYear(*fx, 2027, nextYear);
    showWindow();
    QCOMPARE(get("imgPresenti")->isVisible(), imminent);
    QCOMPARE(get("imgAssenti")->isVisible(), !imminent);
    QCOMPARE(get<QPushButton>("btnOK")->isEnabled(), imminent);
    // The warning sound is played from the fixture directory, only when something is imminent.
    QCOMPARE(fx->rec->sounds, imminent ? QStringList{path("Avviso.mp3")} : QStringList());
    QVERIFY(messages().isEmpty());
    QCOMPARE(fx->readFile("2026.sca"), bytes(thisYear));  // read, never written
}

void TestScadenzario::soundOnEveryShowing()
{
    // Each showing checks the year again and plays again, so two showings give two recorded
    // sounds.
    writeYear(*fx, 2026, {dated("14/03/2026", "09:00", "0", "oggi")});
    showWindow();
    showWindow();
    QCOMPARE(fx->rec->sounds, QStringList({path("Avviso.mp3"), path("Avviso.mp3")}));
    // Nothing imminent any more (the day is over): no sound on the next showing.
    fx->rec->clock = QDateTime(QDate(2026, 3, 15), QTime(8, 0));
    showWindow();
    QCOMPARE(fx->rec->sounds.size(), 2);
    QVERIFY(get("imgAssenti")->isVisible());
    QVERIFY(!get<QPushButton>("btnOK")->isEnabled());
    // The year field still reads 2026 after the clock moves to 15/03, the same year.
    QCOMPARE(get<QLineEdit>("txtAnno")->text(), QString("2026"));
}

// The program's own sound, on a real sound server that the test starts and stops as a desktop's
// server comes and goes, and through players that crash or hang: whatever becomes of the sound,
// the window's event loop keeps turning, a second opening works as the first, and nothing is said.
void TestScadenzario::imminentNoticeWithTheRealSound_data()
{
    QTest::addColumn<QString>("player");         // empty: the program's own player
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("serverStops");    // "", "between", "starting" or "playing"
    QTest::addColumn<Platform::SoundEnd>("second");  // how the second opening's sound ends
    using Platform::SoundEnd;
    // With the program's own player the second opening ends Stopped only while the server keeps
    // running; a server stopped at any moment leaves the second opening with no output. In the sh
    // rows the trailing "player" becomes $0, and kill -SEGV $$ makes the shell kill itself, while
    // exec sleep 600 outlasts the player limit set below.
    QTest::newRow("sound server running") << QString() << QStringList() << "" << SoundEnd::Stopped;
    QTest::newRow("server stopped between two openings") << QString() << QStringList() << "between"
                                                         << SoundEnd::NoOutput;
    QTest::newRow("server stopped while the sound starts") << QString() << QStringList() << "starting"
                                                           << SoundEnd::NoOutput;
    QTest::newRow("server stopped while the sound plays") << QString() << QStringList() << "playing"
                                                          << SoundEnd::NoOutput;
    QTest::newRow("player crashes") << "/bin/sh" << QStringList{"-c", "kill -SEGV $$", "player"} << ""
                                    << SoundEnd::Crashed;
    QTest::newRow("player hangs") << "/bin/sh" << QStringList{"-c", "exec sleep 600", "player"} << ""
                                  << SoundEnd::TimedOut;
}

void TestScadenzario::imminentNoticeWithTheRealSound()
{
    QFETCH(QString, player);
    QFETCH(QStringList, arguments);
    QFETCH(QString, serverStops);
    QFETCH(Platform::SoundEnd, second);
    using Platform::DesktopServices;
    // A sound server owned by the test, so each row can stop it at a chosen moment.
    TestSupport::SoundServer server;
    QVERIFY2(server.start(), qPrintable(server.error()));
    // The warning sound supplied with the build; its bytes are repeated into the fixture's
    // Avviso.mp3.
    QFile supplied(QStringLiteral(VELMORA_WARNING_SOUND));
    QVERIFY(supplied.open(QIODevice::ReadOnly));
    // The supplied sound many times over: long enough to be stopped while it plays.
    fx->writeFile("Avviso.mp3", supplied.readAll().repeated(40));
    // Lets the sound actually reach a player; the recorded sounds list is still filled, as the
    // second opening's check shows.
    fx->rec->realSound = true;
    // An empty player name keeps the program's own player; the third argument is the limit after
    // which the hanging row expects TimedOut.
    DesktopServices::setSoundPlayer(player, arguments, 8000);
    // Restores the default player when the test leaves, including early returns from a failed
    // QVERIFY.
    const auto restore = qScopeGuard([] { DesktopServices::setSoundPlayer(QString()); });
    writeYear(*fx, 2026, {dated("14/03/2026", "09:00", "0", "oggi")});
    // The ticker counts event-loop turns every 10 ms; loopTurns waits up to 20 s for more than
    // three new ticks (at least about 40 ms of timer), which only arrive if the sound did not
    // block the loop.
    int turns = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&] { ++turns; });
    ticker.start(10);
    const auto loopTurns = [&] {
        const int before = turns;
        return QTest::qWaitFor([&] { return turns > before + 3; }, 20000);
    };
    // Waits until the server reports exactly one stream playing.
    const auto playing = [&] { return QTest::qWaitFor([&] { return server.playing() == 1; }, 20000); };

    showWindow();
    QVERIFY(get("imgPresenti")->isVisible());
    // Where the server stops depends on the row: at once after the showing, or once the sound
    // plays; otherwise the program's own player is only waited on until it plays, and the sh
    // players are not waited on since they play nothing to the server.
    if (serverStops == "starting") {
        QVERIFY2(server.stop(), qPrintable(server.error()));
    } else if (serverStops == "playing") {
        QVERIFY(playing());
        QVERIFY2(server.stop(), qPrintable(server.error()));
    } else if (player.isEmpty()) {
        QVERIFY(playing());
    }
    QVERIFY(loopTurns());
    click("imgEsci");
    QVERIFY(!w->isVisible());
    // Closing the window stops the sound, so the state is Silent at once, before the next opening.
    QCOMPARE(DesktopServices::soundState(), Platform::SoundState::Silent);
    if (serverStops == "between")
        QVERIFY2(server.stop(), qPrintable(server.error()));

    // The second opening: the notice again, and its sound ends as the row says.
    showWindow();
    QVERIFY(get("imgPresenti")->isVisible());
    // Two openings, two sounds recorded, whatever became of the first one.
    QCOMPARE(fx->rec->sounds, QStringList({path("Avviso.mp3"), path("Avviso.mp3")}));
    // Only the row with the server still running reaches a playing sound here; closing the window
    // is what ends it as Stopped.
    if (second == Platform::SoundEnd::Stopped) {
        // Playing: closing the window stops it.
        QVERIFY(playing());
        click("imgEsci");
    }
    // The other endings (no output, crash, time limit) come on their own; the wait allows for the
    // player's limit.
    QVERIFY(QTest::qWaitFor([] { return DesktopServices::soundState() == Platform::SoundState::Silent; }, 20000));
    QCOMPARE(DesktopServices::lastSoundEnd(), second);
    QVERIFY(loopTurns());
    // A Stopped row closed the window above, so it is shown again before btnOK is pressed.
    if (!w->isVisible())
        showWindow();
    // The imminent view opens as usual.
    click("btnOK");
    // btnOK opens the imminent view as a modal window, recorded by name.
    QCOMPARE(fx->rec->modalWindows, QStringList{"frmExpImminenti"});
    click("imgEsci");
    QVERIFY(!w->isVisible());
    QVERIFY(messages().isEmpty());
}

void TestScadenzario::unreadableFileKeepsTheNotice()
{
    writeYear(*fx, 2026, {dated("14/03/2026", "09:00", "0", "oggi")});
    showWindow();
    QVERIFY(get("imgPresenti")->isVisible());
    // Replacing the year file with a directory of the same name makes it unreadable while keeping
    // the name present.
    QFile::remove(fx->path("2026.sca"));
    QVERIFY(QDir(fx->dir.path()).mkdir("2026.sca"));
    // Cleared so only the second showing's sounds are counted.
    fx->rec->sounds.clear();
    showWindow();
    // No message and no sound; the pictures and the button stay as they were.
    QVERIFY(messages().isEmpty());
    QVERIFY(fx->rec->sounds.isEmpty());
    // The failed read leaves the pictures and btnOK as the first showing set them.
    QVERIFY(get("imgPresenti")->isVisible());
    QVERIFY(get<QPushButton>("btnOK")->isEnabled());
}

void TestScadenzario::openYear()
{
    openYear("2015");
    QVERIFY(messages().isEmpty());
    QVERIFY(!startShown());
    QVERIFY(get("panContainer")->isVisible());
    // The path shown is the cleaned one, so it compares equal to the fixture path.
    QCOMPARE(get<QLabel>("lblFile")->text(), path("2015.sca"));
    QCOMPARE(text("lblAnno"), QString("2015"));
    QCOMPARE(w->windowTitle(), QString(" Velmora Pro 3.0 - Scadenzario e appuntamenti anno 2015"));
    // A new entry is prepared; the year's file is created only when it is first used.
    QCOMPARE(text("txtGiorno"), QString());
    QCOMPARE(text("txtMese"), QString());
    QCOMPARE(text("txtOreApp"), QString("00"));
    QCOMPARE(text("txtMinutiApp"), QString("00"));
    QCOMPARE(text("txtCosto"), QString("0,00"));
    QCOMPARE(pos(), QString());
    // After opening, focus lands on the first field of the Enter chain.
    QCOMPARE(focused(), QString("txtGiorno"));
    QVERIFY(!QFile::exists(fx->path("2015.sca")));
    // "0000" is four digits too: it opens, and no date of it can ever be saved.
    openYear("0000");
    QCOMPARE(get<QLabel>("lblFile")->text(), path("0000.sca"));
}

void TestScadenzario::yearRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("opens");
    // The year field drops letters and blanks as they are typed and takes four characters at most,
    // so three of those rows end up opening 2015; three digits or none are refused with kYear.
    QTest::newRow("three digits") << "201" << "201" << false;
    QTest::newRow("empty") << "" << "" << false;
    QTest::newRow("letters are not typed") << "20a1b5" << "2015" << true;
    QTest::newRow("blanks are not typed") << " 2015" << "2015" << true;
    QTest::newRow("fifth digit not typed") << "20155" << "2015" << true;
}

void TestScadenzario::yearRefused()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, opens);
    showWindow();
    auto *anno = get<QLineEdit>("txtAnno");
    anno->selectAll();
    // Delete rather than Backspace, so both keys are seen to clear a selection in this field.
    QTest::keyClick(anno, Qt::Key_Delete);
    QTest::keyClicks(anno, typed);
    QCOMPARE(anno->text(), shown);
    click("btnApri");
    if (opens) {
        QVERIFY(messages().isEmpty());
        QCOMPARE(get<QLabel>("lblFile")->text(), path("2015.sca"));
        return;
    }
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().at(0).kind, MsgKind::Warning);
    QCOMPARE(messages().at(0).text, kYear);
    // After the refusal focus returns to the year field and the start panel stays.
    QCOMPARE(focused(), QString("txtAnno"));
    QVERIFY(startShown());
}

void TestScadenzario::yearPasted()
{
    showWindow();
    auto *anno = get<QLineEdit>("txtAnno");
    const QString before = get<QLabel>("lblFile")->text();
    anno->selectAll();
    QTest::keyClick(anno, Qt::Key_Delete);
    // A pasted text that is not digits only is refused whole.
    QApplication::clipboard()->setText("20/5");
    QTest::keyClick(anno, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(anno->text(), QString());
    QApplication::clipboard()->setText("1999");
    QTest::keyClick(anno, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(anno->text(), QString("1999"));
    // A text that reached the field another way never reaches a file name.
    for (const QString &bad : {QString("../x"), QString("20 5"), QString("２０１５")}) {
        anno->setText(bad);
        messages().clear();
        click("btnApri");
        QCOMPARE(messages().size(), 1);
        QCOMPARE(messages().at(0).text, kYear);
        QCOMPARE(get<QLabel>("lblFile")->text(), before);
        QVERIFY(startShown());
    }
}

void TestScadenzario::saveChecks_data()
{
    QTest::addColumn<QString>("field");    // the field changed from a complete entry
    QTest::addColumn<QString>("value");    // its text (combos: as a loaded entry would set it)
    QTest::addColumn<QString>("field2");   // a second field changed, to check the order
    QTest::addColumn<QString>("value2");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    // Each row spoils field (and field2) in a complete entry; the message names only field, which
    // shows the checks run in a fixed order and stop at the first failure. "no minutes" with hours
    // "9" shows empty minutes are checked before one-digit hours; "no reason" with month "Marz"
    // shows the reason is checked before the month's validity.
    const int warn = int(MsgKind::Warning);
    QTest::newRow("no day") << "txtGiorno" << "" << "txtPagatore" << "" << warn << need("il giorno della scadenza.")
                            << "txtGiorno";
    QTest::newRow("one-digit day") << "txtGiorno" << "5" << "txtMese" << "" << warn
                                   << need("il giorno della scadenza usando due cifre.") << "txtGiorno";
    QTest::newRow("no month") << "txtMese" << "" << "txtOreApp" << "" << warn << need("il mese della scadenza.")
                              << "txtMese";
    QTest::newRow("no hours") << "txtOreApp" << "" << "txtMinutiApp" << "" << warn
                              << need("l'ora dell'appuntamento.") << "txtOreApp";
    QTest::newRow("no minutes") << "txtMinutiApp" << "" << "txtOreApp" << "9" << warn
                                << need("i minuti dell'ora dell'appuntamento.") << "txtMinutiApp";
    QTest::newRow("one-digit hours") << "txtOreApp" << "9" << "txtMinutiApp" << "5" << warn
                                     << need("l'ora dell'appuntamento usando due cifre.") << "txtOreApp";
    QTest::newRow("one-digit minutes") << "txtMinutiApp" << "5" << "txtAvviso" << "" << warn
                                       << need("i minuti dell'ora dell'appuntamento usando due cifre.")
                                       << "txtMinutiApp";
    QTest::newRow("no notice") << "txtAvviso" << "" << "txtPagatore" << "" << warn
                               << need("i giorni di preavviso.") << "txtAvviso";
    QTest::newRow("no contact") << "txtPagatore" << "  " << "txtDettagli" << "" << warn
                                << need("il nome del contatto.") << "txtPagatore";
    QTest::newRow("no reason") << "txtDettagli" << "" << "txtMese" << "Marz" << warn
                               << need("la causale della scadenza.") << "txtDettagli";
    QTest::newRow("month not in the list") << "txtMese" << "Marz" << "txtGiorno" << "31" << warn << kMonth
                                           << "txtMese";
    // Kind -1 marks the one row whose save succeeds.
    QTest::newRow("month in capitals") << "txtMese" << "MARZO" << "" << "" << -1 << "" << "";
}

void TestScadenzario::saveChecks()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, field2);
    QFETCH(QString, value2);
    QFETCH(int, kind);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    // One entry already in the file, so a successful save lands at index 1.
    writeYear(*fx, 2015, {dated("01/01/2015", "08:00", "1", "prima")});
    const QByteArray before = fx->readFile("2015.sca");
    openYear("2015");
    fillEntry();
    // As a loaded entry would set them: the combos take no typing.
    FieldRules::setTextOf(get(field.toLatin1()), value);
    if (!field2.isEmpty())
        FieldRules::setTextOf(get(field2.toLatin1()), value2);
    click("cmdSalva");
    // The capitals row: saved, with the month stored as written while the date uses the month's
    // number.
    if (kind < 0) {
        // A month written otherwise is still the month: the date is built from the table.
        QCOMPARE(messages().size(), 1);
        QCOMPARE(messages().at(0).text, kInserted);
        QCOMPARE(stored(fx->readFile("2015.sca"), 1, "Data"), QString("05/03/2015"));
        QCOMPARE(stored(fx->readFile("2015.sca"), 1, "Mese"), QString("MARZO"));
        return;
    }
    QCOMPARE(messages().size(), 1);
    QCOMPARE(int(messages().at(0).kind), kind);
    QCOMPARE(messages().at(0).text, message);
    QCOMPARE(focused(), focus);
    // A refused save leaves the file byte for byte as it was and the entry unsaved.
    QCOMPARE(fx->readFile("2015.sca"), before);
    QCOMPARE(pos(), QString());
    // The combos keep their texts through the save.
    QCOMPARE(text(field.toLatin1()), value);
}

void TestScadenzario::dateCheck_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("exists");
    // The date column is the dd/MM/yyyy text the save builds before checking it; year 0000 opens
    // but its dates are refused.
    QTest::newRow("31 April") << "2015" << "31" << "Aprile" << "31/04/2015" << false;
    QTest::newRow("29 February, common year") << "2015" << "29" << "Febbraio" << "29/02/2015" << false;
    QTest::newRow("29 February, leap year") << "2016" << "29" << "Febbraio" << "29/02/2016" << true;
    QTest::newRow("31 December") << "2015" << "31" << "Dicembre" << "31/12/2015" << true;
    QTest::newRow("year 0000") << "0000" << "01" << "Gennaio" << "01/01/0000" << false;
}

void TestScadenzario::dateCheck()
{
    QFETCH(QString, year);
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, date);
    QFETCH(bool, exists);
    openYear(year);
    fillEntry();
    pick("txtGiorno", day);
    pick("txtMese", month);
    click("cmdSalva");
    // The save fills lblData and lblOra even when the date it built is then refused.
    QCOMPARE(text("lblData"), date);
    QCOMPARE(text("lblOra"), QString("14:30"));
    QCOMPARE(messages().size(), 1);
    const QString file = year + ".sca";
    if (exists) {
        QCOMPARE(messages().at(0).text, kInserted);
        QCOMPARE(stored(fx->readFile(file), 0, "Data"), date);
        return;
    }
    // A date that does not exist is reported as a plain message, not a warning, with focus back on
    // the day.
    QCOMPARE(messages().at(0).kind, MsgKind::Plain);
    QCOMPARE(messages().at(0).text, noDate(date));
    QCOMPARE(focused(), QString("txtGiorno"));
    // The refusal leaves the year file uncreated, since it is created only when first written.
    QVERIFY(!QFile::exists(fx->path(file)));
}

void TestScadenzario::saveAppendsThenUpdates()
{
    // Two entries already stored, so the new one becomes the third.
    writeYear(*fx, 2015, {dated("01/01/2015", "08:00", "1", "prima"), dated("02/01/2015", "08:00", "1", "seconda")});
    openYear("2015");
    fillEntry();
    click("cmdSalva");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().at(0).kind, MsgKind::Information);
    QCOMPARE(messages().at(0).text, kInserted);
    QCOMPARE(pos(), QString("3"));  // the number of entries in the file
    QCOMPARE(text("lblData"), QString("05/03/2015"));
    QCOMPARE(text("lblOra"), QString("14:30"));
    QByteArray file = fx->readFile("2015.sca");
    // Records have a fixed length Size: the file grows by exactly one record.
    QCOMPARE(file.size(), 3 * Size);
    QCOMPARE(stored(file, 2, "Dettagli"), QString("Bollo auto"));

    // Saving again rewrites the entry in its place.
    type("txtNote", "rinnovo");
    click("cmdSalva");
    QCOMPARE(messages().at(1).kind, MsgKind::Information);
    QCOMPARE(messages().at(1).text, kUpdated);
    QCOMPARE(pos(), QString("3"));
    file = fx->readFile("2015.sca");
    QCOMPARE(file.size(), 3 * Size);
    QCOMPARE(stored(file, 2, "Note"), QString("rinnovo"));
    // The update rewrites only the third record; earlier records keep their content.
    QCOMPARE(stored(file, 0, "Dettagli"), QString("prima"));

    // A new entry keeps the year and the date and time built by the last save.
    click("cmdNuovo");
    QCOMPARE(text("lblAnno"), QString("2015"));
    QCOMPARE(text("lblData"), QString("05/03/2015"));
    QCOMPARE(text("lblOra"), QString("14:30"));
    QCOMPARE(text("txtNote"), QString());
    QCOMPARE(pos(), QString());
    fillEntry();
    click("cmdSalva");
    // The next new entry is appended after the three: position 4.
    QCOMPARE(pos(), QString("4"));
}

void TestScadenzario::fileBytes()
{
    openYear("2015");
    pick("txtGiorno", "09");
    pick("txtMese", "Settembre");
    pick("txtOreApp", "07");
    pick("txtMinutiApp", "05");
    // Typed as a user would; the save trims the contact's blanks, upper-cases the tax code and
    // completes the amount to two decimals, as the expected record shows.
    const QList<QPair<const char *, QString>> typed = {
        {"txtAvviso", "15"},           {"txtPagatore", "  Rossi Mario "}, {"txtCodFisc", "rssmra70b01f205x"},
        {"txtNumTessera", "Nord"},     {"txtCarica", "Fattura aperta"},   {"txtTelCel", "333 1234567"},
        {"txtRecapito", "Ufficio"},    {"txtAnticipi", "Mario"},          {"txtComplessivo", "Sede"},
        {"txtRateazione", "1 ora"},    {"txtBeneficiario", "Bianchi"},    {"txtDettagli", "Rata mutuo"},
        {"txtOfficina", "Bonifico"},   {"txtCosto", "1234,5"},            {"txtContatto", "Ric. 12"},
        {"txtNote", QStringLiteral("Più città")},
    };
    for (const auto &t : typed)
        type(t.first, t.second);
    // Ticking chkEffettuata alone gives flags false and true in the expected entry (to be
    // confirmed, done).
    QTest::mouseClick(get<QCheckBox>("chkEffettuata"), Qt::LeftButton);
    click("cmdSalva");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().at(0).text, kInserted);

    const Card expected = entry({{"Giorno", "09"}, {"Mese", "Settembre"}, {"Anno", "2015"}, {"Data", "09/09/2015"},
                                 {"OreApp", "07"}, {"MinutiApp", "05"}, {"Ora", "07:05"}, {"Avviso", "15"},
                                 {"Pagatore", "Rossi Mario"}, {"CodFisc", "RSSMRA70B01F205X"}, {"NumTessera", "Nord"},
                                 {"Carica", "Fattura aperta"}, {"TelCel", "333 1234567"}, {"Recapito", "Ufficio"},
                                 {"Anticipi", "Mario"}, {"Complessivo", "Sede"}, {"Rateazione", "1 ora"},
                                 {"Beneficiario", "Bianchi"}, {"Dettagli", "Rata mutuo"}, {"Officina", "Bonifico"},
                                 {"Costo", "1234,50"}, {"Contatto", "Ric. 12"}, {"Note", QStringLiteral("Più città")}},
                                false, true);
    const QByteArray file = fx->readFile("2015.sca");
    QCOMPARE(file.size(), Size);
    // The whole record must match, including the padding of each slot.
    QCOMPARE(file, expected.bytes());
    // The flags as the code page writes them, length byte included.
    QCOMPARE(file.mid(1362, 3), QByteArray("\x02No", 3));
    QCOMPARE(file.mid(1365, 3), QByteArray("\x02S\xEC", 3));
    // A length-prefixed text: the byte 0x0A gives the ten characters of the date that follow it.
    QCOMPARE(file.mid(19, 11), QByteArray("\x0A" "09/09/2015"));
}

void TestScadenzario::amountRule()
{
    openYear("2015");
    fillEntry();
    // Typed and saved without leaving the field.
    type("txtCosto", "12,5");
    QCOMPARE(focused(), QString("txtCosto"));
    click("cmdSalva");
    QCOMPARE(stored(fx->readFile("2015.sca"), 0, "Costo"), QString("12,50"));
    // Saving also rewrites the field's text with the settled amount.
    QCOMPARE(text("txtCosto"), QString("12,50"));
    // An empty amount is saved as 0,00.
    type("txtCosto", "");
    click("cmdSalva");
    QCOMPARE(stored(fx->readFile("2015.sca"), 0, "Costo"), QString("0,00"));
    // A value that is not an amount, set by the program (a card written by other means), is
    // saved as it is while the user does not edit it; edited, it is settled.
    get<QLineEdit>("txtCosto")->setText("1.000,50");
    click("cmdSalva");
    QCOMPARE(stored(fx->readFile("2015.sca"), 0, "Costo"), QString("1.000,50"));
    get<QLineEdit>("txtCosto")->setFocus();
    // Backspace from the end edits the value to "1.000,5", which the rule does not read as an
    // amount and settles to 0,00.
    get<QLineEdit>("txtCosto")->end(false);
    QTest::keyClick(get<QLineEdit>("txtCosto"), Qt::Key_Backspace);
    click("cmdSalva");
    QCOMPARE(stored(fx->readFile("2015.sca"), 0, "Costo"), QString("0,00"));
    // Leaving the field applies the rule too.
    type("txtCosto", "7");
    get("txtContatto")->setFocus();
    // Moving focus to txtContatto makes the amount field apply the rule on leaving, giving 7,00.
    QCOMPARE(text("txtCosto"), QString("7,00"));
}

void TestScadenzario::duplicate()
{
    openYear("2015");
    // Duplicating an unsaved entry is refused with a warning.
    click("cmdDuplica");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().at(0).kind, MsgKind::Warning);
    QCOMPARE(messages().at(0).text, kDupNeedsSaved);

    fillEntry();
    // Both flags ticked before the save, to show the copy keeps them.
    QTest::mouseClick(get<QCheckBox>("chkDaConfermare"), Qt::LeftButton);
    QTest::mouseClick(get<QCheckBox>("chkEffettuata"), Qt::LeftButton);
    click("cmdSalva");
    messages().clear();
    click("cmdDuplica");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().at(0).kind, MsgKind::Information);
    QCOMPARE(messages().at(0).text, kDuplicated);
    // The copy has no position and its date and time combos are cleared (index -1, hours and
    // minutes reading 00), while every other field and both flags keep their values.
    QCOMPARE(pos(), QString());
    QCOMPARE(text("txtGiorno"), QString());
    QCOMPARE(text("txtMese"), QString());
    QCOMPARE(text("txtOreApp"), QString("00"));
    QCOMPARE(text("txtMinutiApp"), QString("00"));
    for (const char *c : {"txtGiorno", "txtMese", "txtOreApp", "txtMinutiApp"})
        QCOMPARE(get<QComboBox>(c)->currentIndex(), -1);
    QCOMPARE(text("txtPagatore"), QString("Rossi Mario"));
    QCOMPARE(text("txtAvviso"), QString("3"));
    QVERIFY(get<QCheckBox>("chkDaConfermare")->isChecked());
    QVERIFY(get<QCheckBox>("chkEffettuata")->isChecked());
    QCOMPARE(focused(), QString("txtGiorno"));
    // The next save appends the copy.
    pick("txtGiorno", "12");
    pick("txtMese", "Aprile");
    click("cmdSalva");
    // The copy is saved as a new entry after the original.
    QCOMPARE(pos(), QString("2"));
    const QByteArray file = fx->readFile("2015.sca");
    QCOMPARE(stored(file, 1, "Data"), QString("12/04/2015"));
    // The cleared hour and minute are stored as 00:00.
    QCOMPARE(stored(file, 1, "Ora"), QString("00:00"));
    QCOMPARE(stored(file, 1, "Effettuata"), QStringLiteral("Sì"));
    QCOMPARE(stored(file, 1, "DaConfermare"), QStringLiteral("Sì"));
}

void TestScadenzario::navigation()
{
    // Three entries with different times and flags, so each move can be told apart.
    writeYear(*fx, 2015, {dated("05/03/2015", "14:30", "3", "prima", {}, true, false),
                          dated("06/04/2015", "09:15", "10", "seconda", {{"Note", "due"}}, false, true),
                          dated("07/05/2015", "18:00", "0", "terza")});
    openYear("2015");
    click("cmdPrimo");
    QCOMPARE(pos(), QString("1"));
    QCOMPARE(text("txtGiorno"), QString("05"));
    QCOMPARE(text("txtMese"), QString("Marzo"));
    // lblAnno, lblData and lblOra are filled from the loaded entry.
    QCOMPARE(text("lblAnno"), QString("2015"));
    QCOMPARE(text("lblData"), QString("05/03/2015"));
    QCOMPARE(text("lblOra"), QString("14:30"));
    QCOMPARE(text("txtOreApp"), QString("14"));
    QCOMPARE(text("txtMinutiApp"), QString("30"));
    QCOMPARE(text("txtAvviso"), QString("3"));
    QVERIFY(get<QCheckBox>("chkDaConfermare")->isChecked());
    QVERIFY(!get<QCheckBox>("chkEffettuata")->isChecked());
    click("cmdAvanti");
    QCOMPARE(pos(), QString("2"));
    QCOMPARE(text("txtDettagli"), QString("seconda"));
    QCOMPARE(text("txtNote"), QString("due"));
    QVERIFY(!get<QCheckBox>("chkDaConfermare")->isChecked());
    QVERIFY(get<QCheckBox>("chkEffettuata")->isChecked());
    click("cmdUltimo");
    QCOMPARE(pos(), QString("3"));
    QCOMPARE(text("lblOra"), QString("18:00"));
    click("cmdIndietro");
    QCOMPARE(pos(), QString("2"));
    QVERIFY(messages().isEmpty());

    // An entry of another year shown in this year's file sets the year label from the entry.
    writeYear(*fx, 2016, {dated("01/02/2017", "10:00", "1", "fuori anno")});
    openYear("2016");
    click("cmdPrimo");
    QCOMPARE(text("lblAnno"), QString("2017"));

    // An empty year.
    openYear("2020");
    click("cmdUltimo");
    QCOMPARE(messages().size(), 1);
    // Moving in an empty year reports the empty file as information.
    QCOMPARE(messages().at(0).kind, MsgKind::Information);
    QCOMPARE(messages().at(0).text, kEmpty);
}

void TestScadenzario::loadedValuesThatFitNoItem()
{
    // Values that fit no combo item: "7" and "9" lack the leading zero and "marzo" is lower case.
    writeYear(*fx, 2015, {entry({{"Giorno", "7"}, {"Mese", "marzo"}, {"Anno", "2015"}, {"OreApp", "9"},
                                 {"MinutiApp", "00"}, {"Avviso", "1"}, {"Pagatore", "x"}, {"Dettagli", "y"}})});
    openYear("2015");
    click("cmdPrimo");
    // Shown as stored...
    QCOMPARE(text("txtGiorno"), QString("7"));
    QCOMPARE(text("txtMese"), QString("marzo"));
    QCOMPARE(text("txtOreApp"), QString("9"));
    // ...and emptied once the field is left; the save then asks for them again.
    get("txtGiorno")->setFocus();
    get("txtMese")->setFocus();
    QCOMPARE(text("txtGiorno"), QString());
    get("txtOreApp")->setFocus();
    QCOMPARE(text("txtMese"), QString());
    get("txtMinutiApp")->setFocus();
    QCOMPARE(text("txtOreApp"), QString());
    // "00" is an item, so the minutes keep their value when left.
    QCOMPARE(text("txtMinutiApp"), QString("00"));
    click("cmdSalva");
    QCOMPARE(messages().size(), 1);
    // With the day emptied, the save stops at the first check, the day.
    QCOMPARE(messages().at(0).text, need("il giorno della scadenza."));
}

void TestScadenzario::combosTakeNoKeys()
{
    openYear("2015");
    pick("txtGiorno", "05");
    auto *giorno = get<QComboBox>("txtGiorno");
    giorno->setFocus();
    // Neither deleting, arrow keys nor digits change the chosen item.
    for (Qt::Key k : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Down, Qt::Key_Up, Qt::Key_1})
        QTest::keyClick(giorno, k);
    QCOMPARE(giorno->currentText(), QString("05"));
    // An item chosen and left stays.
    get("txtAvviso")->setFocus();
    QCOMPARE(giorno->currentText(), QString("05"));
    // Notice days: digits only.
    type("txtAvviso", "1a2-3");
    QCOMPARE(text("txtAvviso"), QString("123"));
    // Tax code: upper case, trimmed after every key.
    type("txtCodFisc", " rss ");
    QCOMPARE(text("txtCodFisc"), QString("RSS"));
}

void TestScadenzario::enterChain()
{
    openYear("2015");
    // openYear leaves focus on the first field of the chain.
    QCOMPARE(focused(), kChain.first());
    for (int i = 0; i < kChain.size(); ++i) {
        QCOMPARE(focused(), kChain.at(i));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // Return on the last field, txtNote, goes back to the first.
    QCOMPARE(focused(), QString("txtGiorno"));
}

void TestScadenzario::pickerWriteBack()
{
    // A contacts file with one card; Questioni is 80 characters, longer than its slot in the
    // entry.
    Card contact(Contatto::layout());
    contact.setText("Cliente", "Varani Ottavio");
    contact.setText("CodFisc", "VRNTTV52C14B296F");
    contact.setText("Zona", "Emilia");
    contact.setText("Questioni", QString(80, QLatin1Char('q')));
    contact.setText("TelCel", "347 000111");
    contact.setText("Recapito", "Cellulare");
    // This note is not expected to reach the entry, which keeps its own.
    contact.setText("Note", "non copiata");
    fx->writeFile("Contatti.pro", contact.bytes());

    openYear("2015");
    fillEntry();
    type("txtNote", "mia nota");
    QString tag;
    // Runs while the picker is open as a modal window: it searches "varani" in lower case, expects
    // one hit and double-clicks it to take the contact.
    fx->rec->modalScripts.enqueue([&](QWidget *picker) {
        tag = picker->findChild<QLabel *>("lblMemory")->text();
        TestSupport::typeInto(picker->findChild<QLineEdit *>("txtCliente"), "varani");
        TestSupport::click(picker->findChild<QPushButton *>("btnCerca"));
        auto *list = picker->findChild<QListView *>("lstRecords");
        QCOMPARE(list->model()->rowCount(), 1);
        const QRect r = list->visualRect(list->model()->index(0, 0));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    });
    click("impPag");
    QCOMPARE(fx->rec->modalWindows, QStringList({"frmTrovaClienti"}));
    // lblMemory carries the tag of the window that opened the picker.
    QCOMPARE(tag, QString("scadenzario"));
    QCOMPARE(text("txtPagatore"), QString("Varani Ottavio"));
    QCOMPARE(text("txtCodFisc"), QString("VRNTTV52C14B296F"));
    // The contact's Zona goes to txtNumTessera and Questioni to txtCarica, in full, before saving.
    QCOMPARE(text("txtNumTessera"), QString("Emilia"));
    QCOMPARE(text("txtCarica"), QString(80, QLatin1Char('q')));
    QCOMPARE(text("txtTelCel"), QString("347 000111"));
    QCOMPARE(text("txtRecapito"), QString("Cellulare"));
    // Nothing else changes.
    QCOMPARE(text("txtNote"), QString("mia nota"));
    QCOMPARE(text("txtDettagli"), QString("Bollo auto"));
    QCOMPARE(text("txtGiorno"), QString("05"));
    // The pending matters are stored cut to their slot.
    click("cmdSalva");
    // Stored cut to 50 characters, the size of its slot.
    QCOMPARE(stored(fx->readFile("2015.sca"), 0, "Carica"), QString(50, QLatin1Char('q')));
}

void TestScadenzario::taxCodeCheck()
{
    // A 16-character code opens frmCodFisc, 11 digits open frmPartitaIva, and an empty field opens
    // frmCodFisc, recorded in that order.
    openYear("2015");
    type("txtCodFisc", "RSSMRA70B01F205X");
    click("btnCodFisc");
    type("txtCodFisc", "12345678903");
    click("btnCodFisc");
    type("txtCodFisc", "");
    click("btnCodFisc");
    QCOMPARE(fx->rec->modalWindows, QStringList({"frmCodFisc", "frmPartitaIva", "frmCodFisc"}));
}

void TestScadenzario::printedSheet()
{
    TestSupport::PdfRecorder rec(fx->dir.path());
    // The recorder's clock supplies the print time written at the foot of the sheet.
    rec.clock = QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53));
    openYear("2015");
    fillEntry();
    type("txtCosto", "12,5");
    // Ticking the box leaves the amount field, which rewrites its text.
    QTest::mouseClick(get<QCheckBox>("chkDaConfermare"), Qt::LeftButton);
    QCOMPARE(text("txtCosto"), QString("12,50"));
    // Printed as shown, saved or not.
    click("cmdStampa");
    QCOMPARE(rec.printed.size(), 1);
    QCOMPARE(rec.pdfs.size(), 1);
    QVERIFY(rec.messages.isEmpty());
    // Lines are trimmed because the extracted text may pad them; only their presence is checked,
    // not their order.
    const QString pdf = TestSupport::pdfText(rec.pdfs.first(), false);
    const QStringList lines = pdf.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList trimmed;
    for (const QString &l : lines)
        trimmed.append(l.trimmed());
    QVERIFY2(trimmed.contains("SCHEDA SCADENZA O APPUNTAMENTO"), qPrintable(pdf));
    const QList<QPair<QString, QString>> rows = {
        {"Data scadenza:", "05 Marzo 2015"},   {"Ora appuntamento:", "14:30"},
        {"Giorni preavviso:", "3"},            {"Cognome e nome contatto:", "Rossi Mario"},
        {"Causale scadenza:", "Bollo auto"},   {"Importo in euro:", "12,50"},
        {"Appuntamento da confermare:", "Sì"}, {"Pagamento effettuato:", "No"},
    };
    for (const auto &r : rows) {
        QVERIFY2(trimmed.contains(r.first), qPrintable(r.first));
        QVERIFY2(trimmed.contains(r.second), qPrintable(r.second));
    }
    QVERIFY2(trimmed.contains("Stampa eseguita in data 14/03/2026 alle ore 09:26:53"), qPrintable(pdf));
    // Printing does not save: the year file still does not exist.
    QVERIFY(!QFile::exists(fx->path("2015.sca")));
}

void TestScadenzario::previewFromTheFields()
{
    openYear("2015");
    // An empty card: the date line holds only the blanks and the year.
    click("cmdImporta");
    QCOMPARE(fx->rec->previewed.size(), 1);
    QCOMPARE(fx->rec->previewed.first(), QString("Scheda informativa"));
    const QString sheet = fx->rec->printedText.first();
    QVERIFY2(sheet.contains("Data scadenza:"), qPrintable(sheet));
    // Empty day and month leave blanks before the year.
    QVERIFY(sheet.contains("  2015"));
    QVERIFY(sheet.contains("00:00"));
    QVERIFY(sheet.contains("Pagamento effettuato:"));
    QVERIFY(fx->rec->messages.isEmpty());
}

void TestScadenzario::secondaryWindows()
{
    openYear("2015");
    QString tag;
    // Checks that each secondary window is parented to w and reads the tag it was opened with.
    fx->rec->modalScripts.enqueue([&](QWidget *s) {
        tag = s->findChild<QLabel *>("lblMemory")->text();
        QCOMPARE(s->parentWidget(), w);
    });
    click("cmdTrova");
    click("cmdEsporta");
    click("cmdDaConfermare");
    click("cmdDaEffettuare");
    click("cmdEffettuate");
    QCOMPARE(tag, QString("Scadenzario"));
    // One modal window per command, in click order.
    QCOMPARE(fx->rec->modalWindows, QStringList({"frmTrovaScadenzario", "frmExpScadenzario", "frmDaConfermare",
                                                 "frmConfermati", "frmNonConfermati"}));
    fx->rec->modalWindows.clear();
    // An imminent entry in 2026 enables btnOK on the start panel, so all three start buttons can
    // be pressed.
    writeYear(*fx, 2026, {dated("14/03/2026", "09:00", "0", "oggi")});
    showWindow();
    click("btnOK");
    click("btnGiorno");
    click("btnMese");
    QCOMPARE(fx->rec->modalWindows, QStringList({"frmExpImminenti", "frmExpGiornaliere", "frmExpMensili"}));
}

void TestScadenzario::help()
{
    showWindow();
    QString title, text;
    // One script per opening of the guide, since it is opened twice.
    for (int i = 0; i < 2; ++i)
        fx->rec->modalScripts.enqueue([&](QWidget *viewer) {
            title = FieldRules::textOf(viewer->findChild<QWidget *>("lblTitolo"));
            text = FieldRules::textOf(viewer->findChild<QWidget *>("txtGuida"));
        });
    click("imgGuida");
    QCOMPARE(title, QString("Applicazione Scadenzario e appuntamenti."));
    const QStringList starts = {
        "L'applicazione Scadenzario e appuntamenti consente di tenere sotto controllo le scadenze",
        "E' possibile importare i dati del contatto dall'archivio anagrafico",
        "L'utente può registrare un numero illimitato di scadenze o appuntamenti per ciascun giorno.",
        "Una volta entrati nella schermata per la gestione delle scadenze",
        "Se si ha la necessità di inserire in archivio scadenze che si ripeteranno",
        "Come già accennato, per ogni scadenza o appuntamento",
        "La casella Appuntamento da confermare va spuntata",
        "E' buona norma aggiornare lo scadenzario ogni volta che viene saldato un pagamento",
        "E' possibile salvare un numero illimitato di scadenze o appuntamenti per ciascun giorno.",
        "Nello Scadenzario è disponibile una funzione di ricerca avanzata",
        "Il pulsante Esporta archivio consente di esportare tutte le scadenze in archivio in un foglio di lavoro di "
        "Microsoft Excel.",
    };
    // Paragraphs are separated by a blank line; their count and their openings must match exactly.
    const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphs.size(), starts.size());
    for (int i = 0; i < starts.size(); ++i)
        QVERIFY2(paragraphs.at(i).startsWith(starts.at(i)), qPrintable(paragraphs.at(i)));
    // The last paragraph ends where its expected opening ends.
    QCOMPARE(paragraphs.last(), starts.last());
    const QString first = text;
    TestSupport::click(get<ClickImage>("imgGuida"));
    QCOMPARE(fx->rec->modalWindows, QStringList({"frmGuida", "frmGuida"}));
    // A second opening shows the same text.
    QCOMPARE(text, first);
}

void TestScadenzario::hints()
{
    openYear("2015");
    // panInfo is the strip where hovering writes each control's hint.
    auto *strip = get<QLabel>("panInfo");
    QCOMPARE(strip->text(), QString("Pronto per archiviare una nuova scheda..."));
    const QList<QPair<const char *, QString>> hints = {
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdImporta", "Visualizza l'anteprima di stampa."},
        {"cmdDaEffettuare", "Visualizza il riepilogo dei pagamenti da effettuare, sia scaduti che non."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"impPag", "Importa i dati dall'archivio dei contatti."},
        {"btnCodFisc", "Controlla il codice fiscale."},
        {"chkEffettuata", "Spunta questa casella per annotare che il pagamento è stata effettuato."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
    };
    for (const auto &h : hints) {
        hover(get(h.first));
        QCOMPARE(strip->text(), h.second);
    }
    // Hovering a widget with no hint empties the strip.
    hover(get("lblPosizione"));
    QCOMPARE(strip->text(), QString());
}

void TestScadenzario::closing()
{
    // An imminent entry in 2026 makes the showing play the sound that closing must stop.
    writeYear(*fx, 2026, {dated("14/03/2026", "09:00", "0", "oggi")});
    openYear("2015");
    type("txtPagatore", "non salvato");
    // The menu is hidden first so its reappearance on closing can be checked.
    menu->hide();
    click("cmdEsci");
    QVERIFY(!w->isVisible());
    QVERIFY(menu->isVisible());
    QVERIFY(fx->rec->soundStops >= 1);
    // The unsaved entry is not written on closing.
    QVERIFY(!QFile::exists(fx->path("2015.sca")));
    // Shown again: the start panel, whatever was open before.
    showWindow();
    QVERIFY(startShown());
    QCOMPARE(w->windowTitle(), QString(" Velmora Pro 3.0 - Scadenzario e appuntamenti"));
    // The exit picture of the start panel closes it too.
    const int stops = fx->rec->soundStops;
    click("imgEsci");
    QVERIFY(!w->isVisible());
    // Each closing stops the sound once more.
    QCOMPARE(fx->rec->soundStops, stops + 1);
}

// Creates the application QtTest needs and runs the slots of TestScadenzario.
QTEST_MAIN(TestScadenzario)
#include "tst_scadenzario.moc"
