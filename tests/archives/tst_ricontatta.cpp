// The call-back list, driven from the contacts window as the user drives it.
#include "ContactsFixture.h"
#include "archives/contacts/Ricontatta.h"
#include "support/FileFaults.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

using namespace ContactsFixture;
using TestSupport::Fixture;

namespace {

// Opens the list from the contacts window's command, running `script` while it is shown.
void runList(Fixture &fx, std::function<void(QWidget *)> script)
{
    // The script must be queued before the click, because the click is what shows the list and the
    // script's checks have to run while the list is on screen.
    fx.rec->modalScripts.enqueue(std::move(script));
    TestSupport::click(contactsWindow()->findChild<QWidget *>("cmdRicontatta"));
}

// Builds an ordinary contact, then overwrites the bytes of its Ricontatta field with `flagSlot`.
// The stored slot then holds exactly the given bytes, whatever they are, instead of what setFlag
// would write.
Card flagged(const Fields &fields, const QByteArray &flagSlot)
{
    Card c = contact(fields);
    QByteArray bytes = c.bytes();
    // replace(offset, 3, flagSlot) swaps three bytes for the whole of `flagSlot`. The card keeps
    // its size only while `flagSlot` is three bytes long, as it is in every call here.
    bytes.replace(Contatto::layout().field(Contatto::layout().at("Ricontatta")).offset, 3, flagSlot);
    c.setBytes(bytes);
    return c;
}

}  // namespace

class TestRicontatta : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void listsFlaggedContacts();
    void emptyList();
    void doubleClickLoadsOnlyListedCard();
    void printTitle();
    void unreadableArchive_data();
    void unreadableArchive();
    void readOnlyArchive();
};

// Every test reaches the contacts window through contactsWindow(). Checking it once here makes a
// missing window fail at the start instead of inside each test.
void TestRicontatta::initTestCase() { QVERIFY(contactsWindow()); }

void TestRicontatta::listsFlaggedContacts()
{
    Fixture fx;
    // Of these five cards only two are listed. The cards for "No", "Vuoto" and "Solo S" are left
    // out.
    writeContacts(fx, {
        flagged({{"Cliente", "Sì normale"}, {"Questioni", "preventivo"}}, QByteArray("\x02S\xec", 3)),
        flagged({{"Cliente", "No"}}, QByteArray("\x02No", 3)),
        flagged({{"Cliente", "Vuoto"}}, QByteArray("\x00\x00\x00", 3)),
        // A damaged length byte: the text read is "Sì" followed by a code below the blank.
        flagged({{"Cliente", "Danneggiato"}}, QByteArray("\x03S\xec", 3)),
        flagged({{"Cliente", "Solo S"}}, QByteArray("\x01S\xec", 3)),
    });
    runList(fx, [&](QWidget *w) {
        QCOMPARE(w->objectName(), QString("frmRicontatta"));
        QCOMPARE(w->windowTitle(), QString(" Riepilogo persone da ricontattare"));
        auto *lst = w->findChild<QListView *>("lstRecords");
        // The lines are not in archive order: "Danneggiato", written fourth, comes before "Sì
        // normale", written first. Each line pads the name with blanks to one fixed width, shows
        // "Tel." and "Prod." with blank fields of 15 and 30 columns around another blank 25, and
        // ends with the Questioni text.
        QCOMPARE(lines(lst), QStringList({
            QStringLiteral("Danneggiato               ") + "  Tel. " + QString(15, ' ') + "  " +
                QString(25, ' ') + "  Prod. " + QString(30, ' ') + "  ",
            QStringLiteral("Sì normale                ") + "  Tel. " + QString(15, ' ') + "  " +
                QString(25, ' ') + "  Prod. " + QString(30, ' ') + "  preventivo",
        }));
        // No count line in this window.
        QVERIFY(!w->findChild<QLabel *>("lblTrovate"));
    });
    // Only the list window was opened, and not even the damaged slot raised a message.
    QCOMPARE(fx.rec->modalWindows, QStringList({"frmRicontatta"}));
    QVERIFY(fx.rec->messages.isEmpty());
}

void TestRicontatta::emptyList()
{
    Fixture fx;
    // No archive is written beforehand, so the list shows with no rows. The search on it must then
    // refuse with a message instead of searching.
    runList(fx, [&](QWidget *w) {
        QCOMPARE(w->findChild<QListView *>("lstRecords")->model()->rowCount(), 0);
        QTest::keyClicks(w->findChild<QLineEdit *>("txtTrova"), "rossi");
        TestSupport::click(w->findChild<QPushButton *>("btnTrova"));
    });
    // The archive was created empty by the showing.
    QCOMPARE(QFileInfo(fx.path("Contatti.pro")).size(), 0);
    // The single message comes from the search; showing the empty list raised none.
    QCOMPARE(fx.rec->messages.size(), 1);
    QCOMPARE(fx.rec->messages.first().kind, Platform::MsgKind::Plain);
    QCOMPARE(fx.rec->messages.first().text,
             QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
}

void TestRicontatta::doubleClickLoadsOnlyListedCard()
{
    Fixture fx;
    // Two contacts with the same line, the first flagged, the second not: the single listed line
    // stands for the first, and the second, which the list left out, is never loaded.
    const Fields same = {{"Cliente", "Neri Carlo"}, {"Recapito", "333"}, {"Questioni", "richiamare"}};
    // Both cards share the same listed text and differ only in the flag and the e-mail. The e-mail
    // is what tells which card was loaded.
    Card listed = contact(same), left = contact(same);
    listed.setFlag(Contatto::layout().at("Ricontatta"), true);
    listed.setText("Email", "listato@example.it");
    left.setFlag(Contatto::layout().at("Ricontatta"), false);
    left.setText("Email", "escluso@example.it");
    // "Altro" comes first, so the listed card sits at archive position 2, which the position label
    // must show.
    writeContacts(fx, {contact({{"Cliente", "Altro"}}), listed, left});

    QWidget *clienti = contactsWindow();
    // The box is cleared first, so finding it checked afterwards proves that loading the listed
    // card set it.
    clienti->findChild<QCheckBox *>("chkRicontatta")->setChecked(false);
    runList(fx, [&](QWidget *w) {
        auto *lst = w->findChild<QListView *>("lstRecords");
        QCOMPARE(lst->model()->rowCount(), 1);
        // A double-click on the row loads the card and closes the list, so the window is hidden
        // once the call returns.
        doubleClickRow(lst, 0);
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(clienti->findChild<QLineEdit *>("txtCliente")->text(), QString("Neri Carlo"));
    QCOMPARE(clienti->findChild<QLineEdit *>("txtEmail")->text(), QString("listato@example.it"));
    QVERIFY(clienti->findChild<QCheckBox *>("chkRicontatta")->isChecked());
    // The label shows the card's place in the archive, 2, not its row in the list, which is 0.
    QCOMPARE(clienti->findChild<QLabel *>("lblPosizione")->text(), QString("2"));
}

void TestRicontatta::printTitle()
{
    Fixture fx;
    Card c = contact({{"Cliente", "Neri Carlo"}, {"Questioni", "richiamare"}});
    c.setFlag(Contatto::layout().at("Ricontatta"), true);
    writeContacts(fx, {c});
    runList(fx, [&](QWidget *w) { TestSupport::click(w->findChild<QPushButton *>("btnStampa")); });
    QCOMPARE(fx.rec->printed.size(), 1);
    // The printout is checked only through its text: the window title and the card's Questioni.
    QVERIFY(fx.rec->printedText.first().contains("Riepilogo persone da ricontattare"));
    QVERIFY(fx.rec->printedText.first().contains("richiamare"));
}

void TestRicontatta::unreadableArchive_data()
{
    // Each row makes the archive unreadable in its own way.
    QTest::addColumn<bool>("folderLocked");
    QTest::newRow("a folder in place of the archive") << false;
    QTest::newRow("program folder without permission") << true;
}

void TestRicontatta::unreadableArchive()
{
    QFETCH(bool, folderLocked);
    Fixture fx;
    // The ordinary user exists only in the locked row. Resetting it after the list closes lets the
    // remaining checks run as the test's own user.
    std::unique_ptr<FileFaults::OrdinaryUser> user;
    if (folderLocked) {
        Card c = contact({{"Cliente", "Neri Carlo"}});
        c.setFlag(Contatto::layout().at("Ricontatta"), true);
        writeContacts(fx, {c});
        // The folder is root's and closed to others: the ordinary user cannot reach the archive.
        user = std::make_unique<FileFaults::OrdinaryUser>();
        // When file modes cannot deny access, the locked row would prove nothing, so it is
        // skipped.
        if (!user->honoured())
            QSKIP("running as root without the right to act as an ordinary user: file modes deny nothing");
    } else {
        // A folder takes the archive's path, so opening it as a file fails.
        QVERIFY(QDir(fx.dir.path()).mkdir("Contatti.pro"));
    }
    runList(fx, [&](QWidget *w) {
        // The list tells that it could not read the archive, in the search window's words and
        // box, rather than look like an archive with nobody to call back.
        QCOMPARE(w->findChild<QListView *>("lstRecords")->model()->rowCount(), 0);
        // The message is already there while the list is shown, so it was raised when the list
        // opened.
        QCOMPARE(fx.rec->messages.size(), 1);
    });
    user.reset();
    // The count is checked again after the list has closed, to show that closing added no second
    // message.
    QCOMPARE(fx.rec->messages.size(), 1);
    QCOMPARE(fx.rec->messages.first().kind, Platform::MsgKind::Plain);
    QCOMPARE(fx.rec->messages.first().text,
             QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                            "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                            "installazione del programma."));
}

void TestRicontatta::readOnlyArchive()
{
    Fixture fx;
    Card listed = contact({{"Cliente", "Neri Carlo"}, {"Email", "neri@example.it"}});
    listed.setFlag(Contatto::layout().at("Ricontatta"), true);
    writeContacts(fx, {contact({{"Cliente", "Altro"}}), listed});
    const QByteArray before = fx.readFile("Contatti.pro");
    // The archive becomes read-only and the folder is opened to others, so the ordinary user can
    // read the archive but not write it.
    QVERIFY(FileFaults::makeReadOnly(fx.path("Contatti.pro")));
    FileFaults::OrdinaryUser::openUp(fx.dir.path());
    FileFaults::OrdinaryUser user;
    if (!user.honoured())
        QSKIP("running as root without the right to act as an ordinary user: file modes deny nothing");
    QWidget *clienti = contactsWindow();
    runList(fx, [&](QWidget *w) {
        auto *lst = w->findChild<QListView *>("lstRecords");
        QCOMPARE(lst->model()->rowCount(), 1);
        doubleClickRow(lst, 0);
    });
    // Listed and loaded without a word, and the archive untouched.
    QVERIFY(fx.rec->messages.isEmpty());
    QCOMPARE(clienti->findChild<QLineEdit *>("txtEmail")->text(), QString("neri@example.it"));
    QCOMPARE(clienti->findChild<QLabel *>("lblPosizione")->text(), QString("2"));
    // A byte-for-byte comparison proves that listing and loading the card wrote nothing to the
    // archive.
    QCOMPARE(fx.readFile("Contatti.pro"), before);
}

QTEST_MAIN(TestRicontatta)
#include "tst_ricontatta.moc"
