// The start menu, the about box and the credits box.
#include "support/TestSupport.h"

#include "widgets/ClickImage.h"
#include "core/Formats.h"
#include "widgets/Look.h"
#include "platform/WindowRegistry.h"
#include "core/Manuale.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {
// The archives' start-up windows stand in as plain windows, all but the DVD window, which is
// the real one, created by the test that opens it.
const char *const fakeArchives[][2] = {
    {"TfrmClienti", "frmClienti"},       {"TfrmScadenzario", "frmScadenzario"},
    {"TfrmMenuBollette", "frmMenuBollette"}, {"TfrmMenuReferti", "frmMenuReferti"},
    {"TfrmRegistro", "frmRegistro"},     {"TfrmLibri", "frmLibri"},
    {"TfrmAltri", "frmAltri"},           {"TfrmDiplomi", "frmDiplomi"},
    {"TfrmMenuServizi", "frmMenuServizi"},
};

// Reads the text colour, which the link label changes while a picture or link is held down.
QColor textColour(QWidget *w) { return w->palette().color(QPalette::WindowText); }

// Press and release at the widget's centre are sent separately, so a test can check the state
// between them.
void press(QWidget *w) { QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); }
void release(QWidget *w) { QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); }
}  // namespace

// The menu and the fake archive windows are made once in initTestCase and shared by every test.
// init() resets their visibility and gives each test a fresh Fixture, whose recorder collects
// messages, opened links, modal windows and terminations.
class TestAvvio : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void createdHiddenWithFormats();
    void archiveCommands_data();
    void archiveCommands();
    void dvdWindowOnceCreated();
    void aboutBox();
    void creditsBox();
    void linkColours_data();
    void linkColours();
    void manual();
    void webSite();
    void exitPicture();
    void closingEnds();

private:
    // The start menu built from TfrmAvvio, kept for the whole run.
    QWidget *menu = nullptr;
    // The fake archive windows, in fakeArchives order.
    QList<QWidget *> archives;
    std::unique_ptr<TestSupport::Fixture> fx;
    // Fetches a named ClickImage under the menu through TestSupport::child.
    ClickImage *command(const char *name) { return TestSupport::child<ClickImage>(menu, name); }
};

void TestAvvio::initTestCase()
{
    // Each class name is registered with a factory for a plain widget named by its global name,
    // then created at once, so WindowRegistry::find by that name returns it.
    for (const auto &a : fakeArchives) {
        const QString global = QString::fromLatin1(a[1]);
        WindowRegistry::add(a[0], a[1], [global]() -> QWidget * {
            auto *w = new QWidget;
            w->setObjectName(global);
            return w;
        });
        archives.append(WindowRegistry::create(QString::fromLatin1(a[0])));
    }
    // Formats must not be applied before the menu is created. createdHiddenWithFormats checks that
    // they are applied afterwards.
    QVERIFY(!Formats::applied());
    menu = WindowRegistry::create(QStringLiteral("TfrmAvvio"));
    QVERIFY(menu);
}

void TestAvvio::init()
{
    // A fresh fixture for each test keeps recorded messages, links and terminations from carrying
    // over between tests.
    fx = std::make_unique<TestSupport::Fixture>();
    for (QWidget *w : archives)
        w->hide();
    menu->show();
}

// Dropping the fixture ends its recording before the next test starts.
void TestAvvio::cleanup() { fx.reset(); }

void TestAvvio::createdHiddenWithFormats()
{
    // The registry finds the menu by its object name, and it must be the same widget that
    // initTestCase created.
    auto *fresh = WindowRegistry::find(QStringLiteral("frmAvvio"));
    QCOMPARE(fresh, menu);
    QVERIFY(Formats::applied());  // set by the menu's creation
    QCOMPARE(menu->windowTitle(), QStringLiteral(" Velmora Pro 3.0"));
    QVERIFY(menu->windowState() & Qt::WindowMaximized);
    for (const char *n : {"panContainer", "shpSfondo", "icoLogo", "icoTitolo", "icoVersione", "imgSottotitolo"})
        QVERIFY2(menu->findChild<QWidget *>(QLatin1String(n)), n);
    QCOMPARE(command("imgInfo")->cursor().shape(), Qt::PointingHandCursor);
}

void TestAvvio::archiveCommands_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::newRow("contacts") << "imgContatti" << "btnContatti" << "frmClienti";
    QTest::newRow("deadlines") << "imgScadenze" << "btnScadenze" << "frmScadenzario";
    QTest::newRow("bills") << "imgBollette" << "btnBollette" << "frmMenuBollette";
    QTest::newRow("projects") << "imgProgetti" << "btnProgetti" << "frmMenuReferti";
    QTest::newRow("events") << "imgEventi" << "btnEventi" << "frmRegistro";
    QTest::newRow("books") << "imgLibri" << "btnLibri" << "frmLibri";
    QTest::newRow("documents") << "imgDocumenti" << "btnDocumenti" << "frmAltri";
    QTest::newRow("diplomas") << "imgDiplomi" << "btnDiplomi" << "frmDiplomi";
    QTest::newRow("articles") << "imgArticoli" << "btnArticoli" << "frmMenuServizi";
}

void TestAvvio::archiveCommands()
{
    QFETCH(QString, picture);
    QFETCH(QString, button);
    QFETCH(QString, window);
    QWidget *target = WindowRegistry::find(window);
    QVERIFY(target);
    // The picture and the button are each tried from the same state: target hidden, menu shown.
    for (const QString &name : {picture, button}) {
        target->hide();
        menu->show();
        auto *cmd = menu->findChild<ClickImage *>(name);
        QVERIFY2(cmd, qPrintable(name));
        TestSupport::click(cmd);
        // A command shows its archive and hides the menu.
        QVERIFY2(target->isVisible(), qPrintable(name));
        QVERIFY(!menu->isVisible());
        // Only the named archive's window is shown.
        for (QWidget *w : archives)
            QCOMPARE(w->isVisible(), w == target);
        QCOMPARE(WindowRegistry::find(window), target);
    }
    QVERIFY(fx->rec->messages.isEmpty());
    QVERIFY(fx->rec->modalWindows.isEmpty());
}

void TestAvvio::dvdWindowOnceCreated()
{
    // An archive whose window does not exist: its commands do nothing.
    QVERIFY(!WindowRegistry::find(QStringLiteral("frmDVD")));
    // Before TfrmDVD exists, its commands show nothing, raise no message and do not end the
    // program.
    TestSupport::click(command("imgDVD"));
    TestSupport::click(command("btnDVD"));
    QVERIFY(menu->isVisible());
    QVERIFY(fx->rec->messages.isEmpty());
    QVERIFY(fx->rec->modalWindows.isEmpty());
    QCOMPARE(fx->rec->terminations, 0);

    // Once created, the DVD window is what both commands show, in place of the menu.
    QWidget *dvd = WindowRegistry::create(QStringLiteral("TfrmDVD"));
    QVERIFY(dvd);
    QCOMPARE(WindowRegistry::find(QStringLiteral("frmDVD")), dvd);
    // A newly created window starts hidden until a command shows it.
    QVERIFY(!dvd->isVisible());
    for (const char *name : {"imgDVD", "btnDVD"}) {
        dvd->hide();
        menu->show();
        TestSupport::click(command(name));
        QVERIFY2(dvd->isVisible(), name);
        QVERIFY(!menu->isVisible());
        for (QWidget *w : archives)
            QVERIFY(!w->isVisible());
    }
    QCOMPARE(dvd->windowTitle(), QStringLiteral(" Velmora Pro 3.0 - Archivio DVD"));
    // Its exit command brings the menu back.
    TestSupport::click(TestSupport::child<ClickImage>(dvd, "cmdEsci"));
    QVERIFY(!dvd->isVisible());
    QVERIFY(menu->isVisible());
    QVERIFY(fx->rec->messages.isEmpty());
    QVERIFY(fx->rec->modalWindows.isEmpty());
}

void TestAvvio::aboutBox()
{
    QPointer<QWidget> seen;
    // The script runs inside click() when the box opens modally. It checks the box, then clicks
    // the link, the mail picture and the close button.
    fx->rec->modalScripts.enqueue([&](QWidget *box) {
        seen = box;
        QCOMPARE(box->parentWidget(), menu);
        QCOMPARE(box->windowTitle(), QStringLiteral(" Informazioni su Velmora Pro 3.0"));
        QVERIFY(box->findChild<QWidget *>(QStringLiteral("imgLogo")));
        QVERIFY(box->findChild<QWidget *>(QStringLiteral("imgWarning")));
        auto *lnk = TestSupport::child<QLabel>(box, "lnkWeb");
        QVERIFY(lnk->font().underline());
        QCOMPARE(textColour(lnk), Look::darkBlue());
        TestSupport::click(lnk);
        TestSupport::click(TestSupport::child<QWidget>(box, "imgEmail"));
        TestSupport::click(TestSupport::child<QPushButton>(box, "btnChiudi"));
        QVERIFY(!box->isVisible());
    });
    TestSupport::click(command("imgInfo"));
    QCOMPARE(fx->rec->modalWindows, QStringList{QStringLiteral("frmInfo")});
    // seen is a QPointer, so null here means the box was deleted when its modal run ended.
    QVERIFY(seen.isNull());  // destroyed after its modal run
    // One argument: the quotes of the caller are gone, blanks are not escaped.
    const QString mail = QStringLiteral("mailto:info@velmorapro.it?subject=Software Velmora Pro 3.0&body=Salve, "
                                        "desidererei avere le seguenti informazioni sul software in oggetto:");
    // The link and the mail picture open the same mail link, so it is recorded twice.
    QCOMPARE(fx->rec->opened, (QStringList{mail, mail}));
    QVERIFY(fx->rec->messages.isEmpty());
    QVERIFY(menu->isVisible());
}

void TestAvvio::creditsBox()
{
    QPointer<QWidget> seen;
    // As in aboutBox, the script runs while the credits box is modal. The web picture and the link
    // both open the site.
    fx->rec->modalScripts.enqueue([&](QWidget *box) {
        seen = box;
        QCOMPARE(box->parentWidget(), menu);
        QVERIFY(box->windowTitle().startsWith(QStringLiteral(" Velmora Pro 3.0 - ")));
        QVERIFY(box->findChild<QWidget *>(QStringLiteral("imgLogo")));
        auto *lnk = TestSupport::child<QLabel>(box, "lnkWeb");
        QCOMPARE(lnk->text(), QStringLiteral("http://www.velmorapro.it"));
        TestSupport::click(TestSupport::child<QWidget>(box, "imgWeb"));
        TestSupport::click(lnk);
    });
    TestSupport::click(command("imgCopyright"));
    QCOMPARE(fx->rec->modalWindows, QStringList{QStringLiteral("frmSplash")});
    QVERIFY(seen.isNull());
    QCOMPARE(fx->rec->opened, (QStringList{QStringLiteral("http://www.velmorapro.it"),
                                           QStringLiteral("http://www.velmorapro.it")}));
}

void TestAvvio::linkColours_data()
{
    // Each row names the menu command that opens a box and the widget to press inside it. The
    // colour of lnkWeb is checked in all four rows.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("picture");
    QTest::newRow("about box, link") << "imgInfo" << "lnkWeb";
    QTest::newRow("about box, picture") << "imgInfo" << "imgEmail";
    QTest::newRow("credits box, link") << "imgCopyright" << "lnkWeb";
    QTest::newRow("credits box, picture") << "imgCopyright" << "imgWeb";
}

void TestAvvio::linkColours()
{
    QFETCH(QString, box);
    QFETCH(QString, picture);
    // picture is captured by reference, which holds because the script runs during the click
    // below, while it is still in scope.
    fx->rec->modalScripts.enqueue([&](QWidget *w) {
        auto *lnk = TestSupport::child<QLabel>(w, "lnkWeb");
        auto *target = w->findChild<QWidget *>(picture);
        press(target);
        QCOMPARE(textColour(lnk), Look::orange());
        // Released outside: dark blue again, and nothing opens.
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
        QCOMPARE(textColour(lnk), Look::darkBlue());
        QVERIFY(fx->rec->opened.isEmpty());
        // A full press and release at the centre opens exactly one link and leaves the colour dark
        // blue.
        press(target);
        release(target);
        QCOMPARE(textColour(lnk), Look::darkBlue());
        QCOMPARE(fx->rec->opened.size(), 1);
    });
    TestSupport::click(menu->findChild<ClickImage *>(box));
    // The box opened once, so the queued script ran once.
    QCOMPARE(fx->rec->modalWindows.size(), 1);
}

void TestAvvio::manual()
{
    fx->rec->modalScripts.enqueue([&](QWidget *viewer) {
        QCOMPARE(viewer->parentWidget(), menu);
        // The viewer shows the title and the manual's paragraphs joined by blank lines.
        QCOMPARE(TestSupport::child<QLabel>(viewer, "lblTitolo")->text(),
                 QStringLiteral("Uno sguardo a Velmora Pro 3.0."));
        QCOMPARE(TestSupport::child<QPlainTextEdit>(viewer, "txtGuida")->toPlainText(),
                 Manuale::paragraphs().join(QStringLiteral("\n\n")));
    });
    TestSupport::click(command("imgGuida"));
    QCOMPARE(fx->rec->modalWindows, QStringList{QStringLiteral("frmGuida")});
    // The menu stays visible behind the modal viewer.
    QVERIFY(menu->isVisible());
}

void TestAvvio::webSite()
{
    // The site opens directly, with no modal window and no message.
    TestSupport::click(command("imgSito"));
    QCOMPARE(fx->rec->opened, QStringList{QStringLiteral("http://www.velmorapro.it")});
    QVERIFY(fx->rec->messages.isEmpty());
    QVERIFY(menu->isVisible());
}

void TestAvvio::exitPicture()
{
    // The exit picture ends the program once, without asking first.
    TestSupport::click(command("imgEsci"));
    QCOMPARE(fx->rec->terminations, 1);
    QVERIFY(fx->rec->messages.isEmpty());  // no question
}

void TestAvvio::closingEnds()
{
    // Closing the menu ends the program, and close() still returns true.
    QVERIFY(menu->close());
    QCOMPARE(fx->rec->terminations, 1);
    QVERIFY(fx->rec->messages.isEmpty());
    // Hiding (an archive opening) does not end anything.
    menu->show();
    menu->hide();
    // Hiding, as an archive command does, must not add a termination.
    QCOMPARE(fx->rec->terminations, 1);
}

QTEST_MAIN(TestAvvio)
#include "tst_avvio.moc"
