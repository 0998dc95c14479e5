// The two year windows, the projects' and the articles': one pattern, two tables. The year is
// four digits, typed or pasted; anything else is refused before it can name a file; "Apri"
// hands the record window its year file and caption and shows it; every other closing shows the
// start menu.
#include "core/Formats.h"
#include "patterns/YearWindow.h"
#include "platform/WindowRegistry.h"
#include "widgets/ClickImage.h"
#include "widgets/FieldRules.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using Platform::MsgKind;
using TestSupport::Fixture;

namespace {

// Names one archive's two windows in the registry: the year window and the record window it opens.
// The class names are what WindowRegistry::create takes, and the global names are the object names
// that WindowRegistry::find looks up.
struct Archive {
    const char *yearClass;
    const char *yearGlobal;
    const char *targetClass;
    const char *targetGlobal;
};

// Row "which" 0 picks this archive through archive(); both archives share one YearWindow pattern
// and differ only in these names and their texts.
const Archive kProjects = {"TfrmMenuReferti", "frmMenuReferti", "TfrmReferti", "frmReferti"};
const Archive kArticles = {"TfrmMenuServizi", "frmMenuServizi", "TfrmBibliografie", "frmBibliografie"};

// The only message a refused year may raise; refusedYears compares its kind and its whole text.
const QString kWarning = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

// Every file under `dir`, with its path relative to it.
QStringList filesUnder(const QString &dir)
{
    // Directories and hidden entries are listed too, so an empty folder or a dot file made beside
    // the program folder also changes the listing.
    QStringList r;
    QDirIterator it(dir, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        r.append(QDir(dir).relativeFilePath(it.next()));
    // Sorted so that two listings of the same tree compare equal whatever order the iterator walks
    // it in.
    r.sort();
    return r;
}

}  // namespace

// One object serves every test function and row: the start menu is built once in initTestCase,
// while a fresh Fixture is made in init and dropped in cleanup around each test.
class TestYearWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<Fixture> fx;
    // Set once in initTestCase and kept for the whole run; showYear hides it and the exit paths
    // must show it again.
    QWidget *menu = nullptr;

    // Each call asks the registry again; the tests rely on repeated calls returning the same
    // window, which initTestCase checks against WindowRegistry::find.
    QWidget *yearWindow(const Archive &a) { return WindowRegistry::create(QString::fromLatin1(a.yearClass)); }
    QWidget *target(const Archive &a) { return WindowRegistry::create(QString::fromLatin1(a.targetClass)); }
    template <class T = QWidget>
    T *get(QWidget *w, const char *name) { return TestSupport::child<T>(w, name); }
    // Text of the year window's hidden label: "avvio" while the year window is shown, "referti" or
    // "servizi" once a year has been opened.
    QString memory(QWidget *w) { return get<QLabel>(w, "lblMemory")->text(); }
    // The file the record window was handed, read back from its lblFile label.
    QString targetFile(const Archive &a) { return get<QLabel>(target(a), "lblFile")->text(); }

    // Shows the year window as the start menu does.
    QWidget *showYear(const Archive &a)
    {
        QWidget *w = yearWindow(a);
        // Menu and record window are hidden first, so that any visibility checked afterwards comes
        // from what the year window itself did.
        menu->hide();
        target(a)->hide();
        w->show();
        // Made active so that key clicks reach it and focusWidget checks mean something.
        QApplication::setActiveWindow(w);
        return w;
    }
    static void addRows()
    {
        // Shared data for the tests that only vary the archive: row 0 is projects, row 1 articles.
        QTest::addColumn<int>("which");
        QTest::newRow("projects") << 0;
        QTest::newRow("articles") << 1;
    }
    // Any value other than 0 gives the articles archive.
    static const Archive &archive(int which) { return which == 0 ? kProjects : kArticles; }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void creation_data() { addRows(); }
    void creation();
    void showingStartsFromThisYear_data() { addRows(); }
    void showingStartsFromThisYear();
    void refusedYears_data();
    void refusedYears();
    void yearKeys_data() { addRows(); }
    void yearKeys();
    void openYear_data();
    void openYear();
    void openingAnotherYearSwitches();
    void exitAndCloseShowTheStartMenu_data() { addRows(); }
    void exitAndCloseShowTheStartMenu();
    void help_data();
    void help();
    void startMenuOpensYearWindows_data();
    void startMenuOpensYearWindows();
};

void TestYearWindows::initTestCase()
{
    // The start menu, looked up by class name like every other window here.
    menu = WindowRegistry::create(QStringLiteral("TfrmAvvio"));
    QVERIFY(menu);
    // A record window not built yet stands in as a window with its hidden label.
    for (const Archive *a : {&kProjects, &kArticles})
        if (!WindowRegistry::has(QString::fromLatin1(a->targetClass))) {
            const QString global = QString::fromLatin1(a->targetGlobal);
            // Registers a factory for a record window that is not in the registry: a bare widget
            // named with the global name and holding one lblFile label, which is all that
            // targetFile and the visibility checks use.
            WindowRegistry::add(a->targetClass, a->targetGlobal, [global]() -> QWidget * {
                auto *w = new QWidget;
                w->setObjectName(global);
                (new QLabel(w))->setObjectName("lblFile");
                return w;
            });
        }
    for (const Archive *a : {&kProjects, &kArticles}) {
        // Both year windows must be real YearWindow objects, and lookup by global name must find
        // the very widget that creation by class name gives.
        QVERIFY(qobject_cast<YearWindow *>(yearWindow(*a)));
        QVERIFY(target(*a));
        QCOMPARE(WindowRegistry::find(QString::fromLatin1(a->yearGlobal)), yearWindow(*a));
    }
}

// A new Fixture for each test, so the clock, the program folder and the recorded messages and
// modal windows of one test never count in the next.
void TestYearWindows::init() { fx = std::make_unique<Fixture>(); }

void TestYearWindows::cleanup()
{
    for (const Archive *a : {&kProjects, &kArticles}) {
        // Both windows of both archives are hidden so that every test starts with nothing but what
        // it shows itself.
        yearWindow(*a)->hide();
        target(*a)->hide();
    }
    fx.reset();
}

// Checks the window as built, without showing it; the two archives share every widget name and
// differ only in titles and texts.
void TestYearWindows::creation()
{
    QFETCH(int, which);
    QWidget *w = yearWindow(archive(which));
    QCOMPARE(w->objectName(), QString::fromLatin1(archive(which).yearGlobal));
    QVERIFY(Formats::applied());
    // The window must already be maximized when it is created.
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    // This length limit is what stops the fifth digit in yearKeys.
    QCOMPARE(get<QLineEdit>(w, "txtAnnoPreventivi")->maxLength(), 4);
    QCOMPARE(get<QPushButton>(w, "btnApriPreventivi")->text(), QString("Apri"));
    QVERIFY(get<ClickImage>(w, "imgGuida"));
    QVERIFY(get<ClickImage>(w, "imgEsci"));
    // Hidden from the user, yet its text is the state every other test reads through memory().
    QVERIFY(get<QLabel>(w, "lblMemory")->isHidden());
    QCOMPARE(get<QLabel>(w, "titAnnoPreventivi")->text(), QString("Anno:"));
    if (which == 0) {
        QCOMPARE(w->windowTitle(), QString(" Velmora Pro 3.0 - Archivio progetti"));
        QCOMPARE(get<QLabel>(w, "intAnnoPreventivi")->text(), QString("Archivio progetti:"));
        QCOMPARE(get<QLabel>(w, "lblInfo")->text(),
                 QString("In questo ambiente è possibile archiviare i progetti pianificati dalla propria azienda."));
    } else {
        QCOMPARE(w->windowTitle(), QString(" Velmora Pro 3.0 - Articoli giornalistici"));
        QCOMPARE(get<QLabel>(w, "intAnnoPreventivi")->text(), QString("Schedario articoli giornalistici:"));
        QCOMPARE(get<QLabel>(w, "lblInfo")->text(),
                 QString("In questo ambiente è possibile catalogare gli articoli giornalistici in schedari annuali."));
    }
}

void TestYearWindows::showingStartsFromThisYear()
{
    QFETCH(int, which);
    // The last minute of 2031, so the year shown is taken from the clock's date and nothing else.
    fx->rec->clock = QDateTime(QDate(2031, 12, 31), QTime(23, 59));
    QWidget *w = showYear(archive(which));
    // Waits for activation so that the focus check below is meaningful.
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto *year = get<QLineEdit>(w, "txtAnnoPreventivi");
    QCOMPARE(year->text(), QString("2031"));
    QCOMPARE(memory(w), QString("avvio"));
    QCOMPARE(QApplication::focusWidget(), year);

    // Each showing starts again from the current year.
    year->setText("1999");
    // A year typed before hiding must not survive: the next showing starts from the clock again,
    // now moved across the new year to 2032.
    w->hide();
    fx->rec->clock = QDateTime(QDate(2032, 1, 1), QTime(0, 0));
    w->show();
    QCOMPARE(year->text(), QString("2032"));
}

void TestYearWindows::refusedYears_data()
{
    QTest::addColumn<int>("which");
    // "set" writes the text directly and bypasses the key filter, so the check on "Apri" itself
    // must refuse it.
    QTest::addColumn<QString>("how");  // "typed", "pasted" or "set" by the program
    QTest::addColumn<QString>("text");
    for (int which : {0, 1}) {
        const QByteArray a = which == 0 ? "projects " : "articles ";
        QTest::newRow(a + "empty") << which << "typed" << "";
        QTest::newRow(a + "three digits") << which << "typed" << "201";
        QTest::newRow(a + "pasted path") << which << "pasted" << "../x";
        // A blank in front of three digits: pasted, it must be refused whole, not filtered down to
        // "201".
        QTest::newRow(a + "pasted blanks") << which << "pasted" << " 201";
        QTest::newRow(a + "path set by the program") << which << "set" << "../x";
        QTest::newRow(a + "blanks set by the program") << which << "set" << "201 ";
    }
}

void TestYearWindows::refusedYears()
{
    QFETCH(int, which);
    QFETCH(QString, how);
    QFETCH(QString, text);
    const Archive &a = archive(which);
    // The program folder lies inside the test's own folder, so that a file made beside it shows.
    const QString parent = fx->dir.path();
    QVERIFY(QDir(parent).mkdir("programma"));
    fx->rec->folder = fx->path("programma");
    const QStringList before = filesUnder(parent);
    // Before the attempt the tree holds only the empty program folder.
    QCOMPARE(before, QStringList({"programma"}));
    // Preset so that any handing over of a file, even a wrong one, would change this label.
    get<QLabel>(target(a), "lblFile")->setText("previous");

    QWidget *w = showYear(a);
    auto *year = get<QLineEdit>(w, "txtAnnoPreventivi");
    year->setFocus();
    year->clear();
    if (how == "typed") {
        TestSupport::typeInto(year, text);
    } else if (how == "pasted") {
        QApplication::clipboard()->setText(text);
        // Both Ctrl+V and the context menu's paste are tried; the field must stay empty after
        // both.
        QTest::keyClick(year, Qt::Key_V, Qt::ControlModifier);
        year->paste();  // the context menu's paste
        QVERIFY(year->text().isEmpty());  // refused whole
    } else {
        year->setText(text);
    }
    TestSupport::click(get(w, "btnApriPreventivi"));

    // Exactly one warning, with the window kept open, the focus back on the year field, the memory
    // still "avvio", the record window untouched and no file created anywhere under the parent
    // folder.
    QCOMPARE(fx->rec->messages.size(), 1);
    QCOMPARE(TestSupport::kindName(fx->rec->messages[0].kind), QString("warning"));
    QCOMPARE(fx->rec->messages[0].text, kWarning);
    QVERIFY(w->isVisible());
    QVERIFY(!target(a)->isVisible());
    QCOMPARE(QApplication::focusWidget(), year);
    QCOMPARE(memory(w), QString("avvio"));
    QCOMPARE(targetFile(a), QString("previous"));
    QCOMPARE(filesUnder(parent), before);
}

void TestYearWindows::yearKeys()
{
    QFETCH(int, which);
    QWidget *w = showYear(archive(which));
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto *year = get<QLineEdit>(w, "txtAnnoPreventivi");
    auto *open = get<QPushButton>(w, "btnApriPreventivi");
    year->clear();
    // Only digits pass; the fifth digit finds no room.
    TestSupport::typeInto(year, "2a0 b-1./4");
    QCOMPARE(year->text(), QString("2014"));
    // The field already holds four characters, so maxLength refuses "5".
    TestSupport::typeInto(year, "5");
    QCOMPARE(year->text(), QString("2014"));
    // Backspace removes the trailing "4"; then Left puts the cursor before "1" and Delete removes
    // it, leaving "20".
    QTest::keyClick(year, Qt::Key_Backspace);
    QCOMPARE(year->text(), QString("201"));
    QTest::keyClick(year, Qt::Key_Left);
    QTest::keyClick(year, Qt::Key_Delete);
    QCOMPARE(year->text(), QString("20"));
    TestSupport::typeInto(year, "14");
    // Tab is swallowed: the focus stays.
    QTest::keyClick(year, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), year);
    // Enter only moves to "Apri"; "Apri" opens.
    QTest::keyClick(year, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), open);
    QVERIFY(w->isVisible());
    QCOMPARE(memory(w), QString("avvio"));
    // Return on the focused button is what opens the year; the file name ends in the year plus
    // ".prg" or ".art".
    QTest::keyClick(open, Qt::Key_Return);
    QVERIFY(!w->isVisible());
    QVERIFY(targetFile(archive(which)).endsWith(which == 0 ? "/2014.prg" : "/2014.art"));
}

void TestYearWindows::openYear_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("memory");
    // "0000" is accepted: only the four digits are checked, with no range on the year; the memory
    // column is the hidden label's text after opening.
    QTest::newRow("projects 2014") << 0 << "2014" << "2014.prg" << " Velmora Pro 3.0 - Archivio progetti anno 2014"
                                   << "referti";
    QTest::newRow("projects 0000") << 0 << "0000" << "0000.prg" << " Velmora Pro 3.0 - Archivio progetti anno 0000"
                                   << "referti";
    QTest::newRow("articles 2014") << 1 << "2014" << "2014.art"
                                   << " Velmora Pro 3.0 - Articoli giornalistici anno 2014" << "servizi";
    QTest::newRow("articles 0000") << 1 << "0000" << "0000.art"
                                   << " Velmora Pro 3.0 - Articoli giornalistici anno 0000" << "servizi";
}

void TestYearWindows::openYear()
{
    QFETCH(int, which);
    QFETCH(QString, year);
    QFETCH(QString, file);
    QFETCH(QString, caption);
    QFETCH(QString, memory);
    const Archive &a = archive(which);
    QWidget *w = showYear(a);
    auto *field = get<QLineEdit>(w, "txtAnnoPreventivi");
    field->clear();
    TestSupport::typeInto(field, year);
    TestSupport::click(get(w, "btnApriPreventivi"));

    QVERIFY(fx->rec->messages.isEmpty());
    // The record window is handed the fixture's path for the year file, and its caption gains
    // "anno" followed by the year.
    QCOMPARE(targetFile(a), fx->path(file));
    QCOMPARE(target(a)->windowTitle(), caption);
    QCOMPARE(this->memory(w), memory);
    QVERIFY(!w->isVisible());
    QVERIFY(target(a)->isVisible());
    // The start menu stays hidden while the record window is shown.
    QVERIFY(!menu->isVisible());
    // Opening a year touches no file.
    QVERIFY(!QFile::exists(fx->path(file)));
    QVERIFY(filesUnder(fx->dir.path()).isEmpty());
}

void TestYearWindows::openingAnotherYearSwitches()
{
    // Going back to 2020 after 2021 shows that every opening replaces the file and caption, rather
    // than keeping the first or the last one.
    for (const QString &year : {QStringLiteral("2020"), QStringLiteral("2021"), QStringLiteral("2020")}) {
        QWidget *w = showYear(kProjects);
        auto *field = get<QLineEdit>(w, "txtAnnoPreventivi");
        field->clear();
        TestSupport::typeInto(field, year);
        TestSupport::click(get(w, "btnApriPreventivi"));
        QCOMPARE(targetFile(kProjects), fx->path(year + ".prg"));
        QCOMPARE(target(kProjects)->windowTitle(), " Velmora Pro 3.0 - Archivio progetti anno " + year);
    }
}

void TestYearWindows::exitAndCloseShowTheStartMenu()
{
    QFETCH(int, which);
    const Archive &a = archive(which);
    // Preset so that a closing that handed over a file would show in the label.
    get<QLabel>(target(a), "lblFile")->setText("previous");
    // The exit picture and a plain close() must behave alike: the menu is shown, and the record
    // window is neither shown nor handed a file.
    for (bool byExit : {true, false}) {
        QWidget *w = showYear(a);
        if (byExit)
            TestSupport::click(get(w, "imgEsci"));
        else
            w->close();
        QVERIFY(!w->isVisible());
        QVERIFY(menu->isVisible());
        QVERIFY(!target(a)->isVisible());
        QCOMPARE(targetFile(a), QString("previous"));
    }
    QVERIFY(fx->rec->messages.isEmpty());
}

void TestYearWindows::help_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("title");
    // The beginnings of the guide's paragraphs in order; help also checks that the count matches,
    // so no paragraph may be missing or extra.
    QTest::addColumn<QStringList>("starts");
    QTest::newRow("projects")
        << 0 << "Applicazione Archivio progetti."
        << QStringList{"L'applicazione Archivio progetti è studiata per la descrizione dettagliata dei singoli "
                       "progetti della propria azienda",
                       "La scheda descrittiva del progetto è suddivisa in cinque sezioni",
                       "La prima sezione", "La seconda sezione", "La terza sezione", "La quarta sezione",
                       "La quinta sezione",
                       "Se nel corso dell'anno si deve pianificare un nuovo progetto molto simile",
                       "Il pulsante Trova permette di richiamare le schede dei progetti",
                       "Il pulsante Allega file consente di associare",
                       "Il pulsante Stampa crea in tempo reale un documento in formato .RTF"};
    QTest::newRow("articles")
        << 1 << "Applicazione Articoli giornalistici."
        << QStringList{"L'applicazione Articoli giornalistici mette a disposizione un ambiente in cui registrare "
                       "in archivi annuali gli articoli",
                       "L'utente dovrà per prima cosa selezionare l'anno in cui l'articolo è stato scritto",
                       "Per inserire una nuova scheda in archivio, è sufficiente fare clic sul pulsante Nuovo",
                       "Di ogni articolo, si potrà indicare il titolo, la data di pubblicazione",
                       "Lo schedario degli articoli presenta un'avanzata funzione di ricerca utilizzabile anche "
                       "con chiave parziale",
                       "La scheda di ciascun articolo può essere esportata in formato .RTF e stampata su carta, "
                       "mentre l'intero archivio può confluire in un foglio di Microsoft Excel."};
}

void TestYearWindows::help()
{
    QFETCH(int, which);
    QFETCH(QString, title);
    QFETCH(QStringList, starts);
    QWidget *w = showYear(archive(which));
    QWidget *owner = nullptr;
    QString shownTitle, text;
    // Queued to run on the viewer when it opens modally; it records the viewer's parent and the
    // texts of its title and guide fields, which are read after the click below.
    fx->rec->modalScripts.enqueue([&](QWidget *viewer) {
        owner = viewer->parentWidget();
        shownTitle = FieldRules::textOf(viewer->findChild<QWidget *>("lblTitolo"));
        text = FieldRules::textOf(viewer->findChild<QWidget *>("txtGuida"));
    });
    TestSupport::click(get(w, "imgGuida"));
    // Exactly one modal window opens, the guide viewer, and its parent is the year window.
    QCOMPARE(fx->rec->modalWindows, QStringList({"frmGuida"}));
    QCOMPARE(owner, w);
    QCOMPARE(shownTitle, title);
    // The viewer shows its text with plain line breaks: the paragraphs, one empty line between.
    const QStringList paragraphs = text.split("\n\n");
    QCOMPARE(paragraphs.size(), starts.size());
    for (int i = 0; i < starts.size(); ++i)
        QVERIFY2(paragraphs[i].startsWith(starts[i]), qPrintable(paragraphs[i]));
    QCOMPARE(paragraphs.last().endsWith('.'), true);
    // The window stays as it was.
    QVERIFY(w->isVisible());
    QCOMPARE(memory(w), QString("avvio"));
}

void TestYearWindows::startMenuOpensYearWindows_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("button");
    // Each archive can be reached from the start menu through a picture and through a button.
    QTest::newRow("projects picture") << 0 << "imgProgetti" << "btnProgetti";
    QTest::newRow("articles picture") << 1 << "imgArticoli" << "btnArticoli";
}

void TestYearWindows::startMenuOpensYearWindows()
{
    QFETCH(int, which);
    QFETCH(QString, picture);
    QFETCH(QString, button);
    const Archive &a = archive(which);
    for (const QString &command : {picture, button}) {
        // The year window is hidden before every command, so that its being visible afterwards
        // proves the command showed it.
        yearWindow(a)->hide();
        menu->show();
        TestSupport::click(menu->findChild<QWidget *>(command));
        QVERIFY(yearWindow(a)->isVisible());
        QVERIFY(!menu->isVisible());
        QVERIFY(!target(a)->isVisible());
        // A year window shown from the start menu starts with memory "avvio".
        QCOMPARE(memory(yearWindow(a)), QString("avvio"));
    }
}

// Runs with a QApplication, which the widgets, the clipboard and active windows need.
QTEST_MAIN(TestYearWindows)
#include "tst_yearwindows.moc"
