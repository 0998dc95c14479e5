// The bills menu: reached from the start menu, it leads to the bills window or to the payments
// summary, and its closing shows the window that its memory names.
#include "archives/bills/BolletteGuida.h"
#include "archives/bills/MenuBollette.h"
#include "platform/WindowRegistry.h"
#include "support/TestSupport.h"
#include "widgets/ClickImage.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using TestSupport::Fixture;

// The four windows are made once in initTestCase and shared by every test. init and cleanup hide
// all of them, so each test starts with no window visible, and visible() reads back what a test's
// clicks left shown.
class TestMenuBollette : public QObject {
    Q_OBJECT

    std::unique_ptr<Fixture> fx;
    // Each of these four is set once by the registry in initTestCase and is never deleted here.
    QWidget *start = nullptr;
    TfrmMenuBollette *menu = nullptr;
    QWidget *bills = nullptr;
    QWidget *summary = nullptr;

    // The menu's hidden label holds the word that decides which window its closing shows; the
    // tests use "avvio", "bolletta" and "riepilogo".
    QString memory() { return menu->lblMemory->text(); }
    void hideAll()
    {
        // The cast gives the initializer list one element type. Each pointer is dereferenced, so
        // this needs initTestCase to have made all four windows.
        for (QWidget *x : {start, static_cast<QWidget *>(menu), bills, summary})
            x->hide();
    }
    // Which of the four windows are visible, in a word each.
    QStringList visible()
    {
        // The order is fixed as start, menu, bills, summary. So a comparison with a one-name list
        // also proves that the other three windows are hidden.
        QStringList v;
        for (QWidget *x : {start, static_cast<QWidget *>(menu), bills, summary})
            if (x->isVisible())
                v.append(x->objectName());
        return v;
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startMenuOpensIt();
    void components();
    void closingShowsTheStartMenu_data();
    void closingShowsTheStartMenu();
    void openBills();
    void openSummary();
    void memoryResetOnShowing();
    void unknownMemoryShowsNothing();
    void help();
};

void TestMenuBollette::initTestCase()
{
    start = WindowRegistry::create("TfrmAvvio");
    menu = qobject_cast<TfrmMenuBollette *>(WindowRegistry::create("TfrmMenuBollette"));
    bills = WindowRegistry::create("TfrmBolletta");
    summary = WindowRegistry::create("TfrmMenuRiepCosti");
    QVERIFY(start && menu && bills && summary);
    // The registry finds the menu by its object name, the same name that visible() reports.
    QCOMPARE(menu, WindowRegistry::find("frmMenuBollette"));
}

void TestMenuBollette::init()
{
    // A new Fixture for each test gives a fresh recorder, so the queued scripts and the recorded
    // modal windows start empty.
    fx = std::make_unique<Fixture>();
    hideAll();
}

void TestMenuBollette::cleanup()
{
    hideAll();
    fx.reset();
}

void TestMenuBollette::startMenuOpensIt()
{
    // Both the picture and the button must hide the start menu, leave only the bills menu shown
    // and set its memory to "avvio".
    for (const char *command : {"imgBollette", "btnBollette"}) {
        hideAll();
        start->show();
        TestSupport::click(TestSupport::child<ClickImage>(start, command));
        QCOMPARE(visible(), QStringList{"frmMenuBollette"});
        QCOMPARE(memory(), QString("avvio"));
    }
}

void TestMenuBollette::components()
{
    QCOMPARE(menu->windowTitle(), QString(" Velmora Pro 3.0 - Archivio ricevute bollette"));
    // Tested as a flag, because the window state may carry other bits beside the maximised one.
    QVERIFY(menu->windowState() & Qt::WindowMaximized);
    QCOMPARE(menu->lblInformazioni->text(),
             QString("In questo ambiente è possibile archiviare i dati e le foto delle bollette pagate e ottenere "
                     "il riepilogo dei versamenti effettuati."));
    QCOMPARE(menu->btnApriBolletta->text(), QString("Apri"));
    QCOMPARE(menu->btnApriRiepilogo->text(), QString("Apri"));
    for (const char *name : {"icoBollette", "icoRiepilogo", "imgGuida", "imgEsci"})
        QVERIFY2(menu->findChild<QWidget *>(name), name);
    // The memory is kept in a label that stays hidden from the user.
    QVERIFY(menu->lblMemory->isHidden());
}

void TestMenuBollette::closingShowsTheStartMenu_data()
{
    QTest::addColumn<bool>("exitPicture");
    QTest::newRow("window's close button") << false;
    QTest::newRow("exit picture") << true;
}

void TestMenuBollette::closingShowsTheStartMenu()
{
    QFETCH(bool, exitPicture);
    menu->show();
    if (exitPicture)
        TestSupport::click(menu->imgEsci);
    else
        QVERIFY(menu->close());
    // Showing the menu set its memory to "avvio", so either way of closing shows only the start
    // menu.
    QCOMPARE(visible(), QStringList{"frmAvvio"});
}

void TestMenuBollette::openBills()
{
    menu->show();
    TestSupport::click(menu->btnApriBolletta);
    // The click sets the memory before the menu closes, and the closing then shows the bills
    // window.
    QCOMPARE(memory(), QString("bolletta"));
    QCOMPARE(visible(), QStringList{"frmBolletta"});
    // Closing the bills window goes back to the start menu, not to the bills menu.
    bills->close();
    QCOMPARE(visible(), QStringList{"frmAvvio"});
}

void TestMenuBollette::openSummary()
{
    menu->show();
    TestSupport::click(menu->btnApriRiepilogo);
    QCOMPARE(memory(), QString("riepilogo"));
    QCOMPARE(visible(), QStringList{"frmMenuRiepCosti"});
    // The summary window also goes back to the start menu, not to the bills menu.
    summary->close();
    QCOMPARE(visible(), QStringList{"frmAvvio"});
}

void TestMenuBollette::memoryResetOnShowing()
{
    menu->show();
    menu->lblMemory->setText("riepilogo");
    menu->hide();
    // Each showing writes "avvio" again, over whatever the label held before.
    menu->show();
    QCOMPARE(memory(), QString("avvio"));
}

void TestMenuBollette::unknownMemoryShowsNothing()
{
    menu->show();
    menu->lblMemory->setText(" bolletta ");  // compared trimmed
    menu->close();
    // The padded word still matches once it is trimmed, so the bills window opens.
    QCOMPARE(visible(), QStringList{"frmBolletta"});
    hideAll();
    menu->show();
    // The match is case-sensitive, so "Bolletta" names no window. The menu still closes and
    // nothing is left visible.
    menu->lblMemory->setText("Bolletta");
    menu->close();
    QVERIFY(visible().isEmpty());
}

void TestMenuBollette::help()
{
    menu->show();
    // The script is queued before the click because the help viewer opens modally, and the
    // recorder runs the script on it then.
    fx->rec->modalScripts.enqueue([](QWidget *viewer) {
        QCOMPARE(viewer->findChild<QLabel *>("lblTitolo")->text(), QString("Archivio ricevute bollette."));
        const QStringList paragraphs = viewer->findChild<QPlainTextEdit *>("txtGuida")->toPlainText().split("\n\n");
        // Paragraphs are split at blank lines; for example, 14 paragraphs give indexes 0 to 13,
        // and the last four are checked here.
        QCOMPARE(paragraphs.size(), 14);
        QVERIFY(paragraphs.first().startsWith("La schermata Archivio ricevute bollette dà accesso a due applicazioni"));
        QVERIFY(paragraphs.at(10).startsWith("L'applicazione Riepilogo versamenti consente di ottenere un estratto "
                                             "conto dei pagamenti effettuati"));
        QVERIFY(paragraphs.at(11).startsWith("Per ottenere il riepilogo dei versamenti eseguiti in un certo "
                                             "intervallo di tempo"));
        QVERIFY(paragraphs.at(12).startsWith("L'estratto conto che si ottiene mostra l'elenco di tutti i pagamenti "
                                             "effettuati nel periodo specificato"));
        QCOMPARE(paragraphs.at(13), QString("Per ottenere il riepilogo di tutti i versamenti effettuati, basta "
                                            "lasciare in bianco i campi di ricerca."));
    });
    TestSupport::click(menu->imgGuida);
    // The help viewer is the only modal window, and the menu stays shown behind it.
    QCOMPARE(fx->rec->modalWindows, QStringList{"frmGuida"});
    QCOMPARE(visible(), QStringList{"frmMenuBollette"});
    // The nine paragraphs in between are the bills window's, in nearly the same words.
    QCOMPARE(BolletteGuida::menuParagraphs().mid(2, 8), BolletteGuida::windowParagraphs().mid(1, 8));
}

QTEST_MAIN(TestMenuBollette)
#include "tst_menubollette.moc"
