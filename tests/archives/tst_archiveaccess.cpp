// The contacts archive on a file the user may read but not write (a read-only file, a copy on a
// read-only medium): browsing, searching and reloading a found card work as on any archive; only
// saving and appending tell that the archive cannot be written, and nothing is written.
#include "ContactsFixture.h"
#include "support/FileFaults.h"
#include "widgets/ClickImage.h"
#include "widgets/FieldRules.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

using namespace ContactsFixture;
using Platform::MsgKind;
using TestSupport::Fixture;

namespace {

const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i "
    "privilegi di scrittura nella cartella di installazione del programma.");

}  // namespace

class TestArchiveAccess : public QObject {
    Q_OBJECT

    QWidget *w = nullptr;

    QString text(const char *name) { return FieldRules::textOf(w->findChild<QWidget *>(name)); }
    QString pos() { return w->findChild<QLabel *>("lblPosizione")->text(); }
    void click(const char *name) { TestSupport::click(w->findChild<QWidget *>(name)); }

private slots:
    void initTestCase();
    void readOnlyArchive();
    void unreachableArchive();
};

void TestArchiveAccess::initTestCase()
{
    // The start menu, or a stand-in while the shell has none.
    TestSupport::standInStartMenu();
    QVERIFY(WindowRegistry::create("TfrmAvvio"));
    w = contactsWindow();
    QVERIFY(w);
}

void TestArchiveAccess::readOnlyArchive()
{
    Fixture fx;
    writeContacts(fx, {contact({{"Cliente", "Card 1"}}), contact({{"Cliente", "Card 2"}, {"Zona", "Sud"}}),
                       contact({{"Cliente", "Card 3"}})});
    const QByteArray before = fx.readFile("Contatti.pro");
    QVERIFY(FileFaults::makeReadOnly(fx.path("Contatti.pro")));
    FileFaults::OrdinaryUser::openUp(fx.dir.path());
    FileFaults::OrdinaryUser user;
    if (!user.honoured())
        QSKIP("running as root without the right to act as an ordinary user: file modes deny nothing");
    w->show();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));

    // Every arrow reads the archive.
    click("cmdPrimo");
    QCOMPARE(text("txtCliente"), QString("Card 1"));
    click("cmdAvanti");
    QCOMPARE(text("txtCliente"), QString("Card 2"));
    click("cmdUltimo");
    QCOMPARE(text("txtCliente"), QString("Card 3"));
    click("cmdIndietro");
    QCOMPARE(text("txtCliente"), QString("Card 2"));
    QCOMPARE(pos(), QString("2"));
    QVERIFY(fx.rec->messages.isEmpty());

    // The search finds the cards, and its double click loads one.
    fx.rec->modalScripts.enqueue([&](QWidget *search) {
        TestSupport::typeInto(search->findChild<QLineEdit *>("txtCliente"), "card");
        TestSupport::click(search->findChild<QPushButton *>("btnCerca"));
        auto *lst = search->findChild<QListView *>("lstRecords");
        QCOMPARE(lst->model()->rowCount(), 3);
        doubleClickRow(lst, 2);
    });
    click("cmdTrova");
    QCOMPARE(fx.rec->modalWindows.size(), 1);
    QVERIFY(fx.rec->messages.isEmpty());
    QCOMPARE(text("txtCliente"), QString("Card 3"));
    QCOMPARE(pos(), QString("3"));

    // Saving the card shown, or a new one, is what cannot be done: the access failure, no
    // success message, the window as it was.
    click("cmdPrimo");
    w->findChild<QWidget *>("txtZona")->setFocus();
    TestSupport::typeInto(w->findChild<QWidget *>("txtZona"), "Nord");
    click("cmdSalva");
    QCOMPARE(fx.rec->messages.size(), 1);
    QCOMPARE(fx.rec->messages.last().kind, MsgKind::Error);
    QCOMPARE(fx.rec->messages.last().text, kAccess);
    QCOMPARE(pos(), QString("1"));
    QCOMPARE(text("txtZona"), QString("Nord"));
    click("cmdNuovo");
    w->findChild<QWidget *>("txtCliente")->setFocus();
    TestSupport::typeInto(w->findChild<QWidget *>("txtCliente"), "Nuovo");
    click("cmdSalva");
    QCOMPARE(fx.rec->messages.size(), 2);
    QCOMPARE(fx.rec->messages.last().text, kAccess);
    QCOMPARE(pos(), QString());
    QCOMPARE(fx.readFile("Contatti.pro"), before);
    w->hide();
}

void TestArchiveAccess::unreachableArchive()
{
    // An archive that cannot be opened at all: the arrows tell it as before.
    Fixture fx;
    writeContacts(fx, {contact({{"Cliente", "Card 1"}})});
    FileFaults::OrdinaryUser user;  // the folder is root's and closed to others
    if (!user.honoured())
        QSKIP("running as root without the right to act as an ordinary user: file modes deny nothing");
    w->show();
    click("cmdNuovo");
    click("cmdPrimo");
    QCOMPARE(fx.rec->messages.size(), 1);
    QCOMPARE(fx.rec->messages.last().kind, MsgKind::Error);
    QCOMPARE(fx.rec->messages.last().text, kAccess);
    QCOMPARE(pos(), QString());
    w->hide();
}

QTEST_MAIN(TestArchiveAccess)
#include "tst_archiveaccess.moc"
