// The password gate, the change-password window and the password store, driven with real keys
// and clicks over a temporary program folder.
#include "support/TestSupport.h"

#include "platform/WindowRegistry.h"
#include "core/Crypt.h"
#include "core/PasswordStore.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <sys/resource.h>
#include <csignal>

using Platform::MsgKind;

namespace {
// The store written by init before each test. Under this store, the first-access password opens
// the menu, as gateOpensMenu shows.
const QByteArray DefaultStore = "[Accesso]\r\nValore=E7DABE2A6097A1A56DB43F919795\r\n";
// Messages are compared character for character against these texts, accents and punctuation
// included.
const QString WrongMsg = QStringLiteral("Attenzione: password errata.");
const QString ReadErrorMsg = QString::fromUtf8(
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. "
    "Si consiglia di reinstallare il software.");
const QString WrongOldMsg = QStringLiteral("Attenzione: vecchia password errata.");
const QString NotConfirmedMsg = QString::fromUtf8(
    "Attenzione: la nuova password non è stata confermata correttamente. E' necessario "
    "reinserire entrambi i valori.");
const QString ChangeErrorMsg = QString::fromUtf8(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");
const QString DoneMsg = QStringLiteral("Modifica della password completata con successo.");

// Makes every file write of this process beyond `bytes` fail, for as long as it lives, the
// way a full disk would (permissions do not stop root).
struct FileSizeLimit {
    // Holds the limits in force before the change, so the destructor can put them back.
    rlimit old{};
    explicit FileSizeLimit(rlim_t bytes)
    {
        // By default SIGXFSZ ends the process when a write passes the file-size limit. With the
        // signal ignored, the write fails with EFBIG instead, and the code under test sees an
        // ordinary write error.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit l = old;
        // Only the soft limit is lowered. The hard limit stays as it was, so restoring the old
        // soft limit in the destructor is allowed.
        l.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old); }
};
}  // namespace

class TestPassword : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void gateOnStart();
    void gateOpensMenu_data();
    void gateOpensMenu();
    void gateRefuses();
    void gateBlanksOnly();
    void gateReadError_data();
    void gateReadError();
    void gateMissingStore();

    void changeShownInPlaceOfGate();
    void changeReturnChain();
    void changeOkEnabling();
    void changeSucceeds();
    void changeWrongOld();
    void changeConfirmationCaseCounts();
    void changeKeepsOtherSections();
    void changeRefusesUnstorable_data();
    void changeRefusesUnstorable();
    void changeLongestAccepted();
    void changeFailedWrite();
    void changeStoreUnreadable();
    void changeClose();

    void storeRules_data();
    void storeRules();

private:
    // These windows are created once for the whole run and shared by every test, so init must
    // reset their visibility and the gate's field each time.
    QWidget *gate, *change, *menu;
    // Each helper looks its widget up by object name on every call.
    QLineEdit *txtPassword() { return TestSupport::child<QLineEdit>(gate, "txtPassword"); }
    QPushButton *gateOK() { return TestSupport::child<QPushButton>(gate, "cmdOK"); }
    QLineEdit *field(const char *name) { return TestSupport::child<QLineEdit>(change, name); }
    QPushButton *changeOK() { return TestSupport::child<QPushButton>(change, "cmdOK"); }

    void showActive(QWidget *w);
    // Types into the gate and presses Return.
    void enterAtGate(const QString &typed);
    // Opens the change-password window from the gate and fills its three fields.
    void fillChange(const QString &oldPw, const QString &newPw, const QString &confirm);
    // Reads the current store from the fixture folder and returns the Valore key of the Accesso
    // section.
    QString storedValue();

    // A fresh fixture for each test, reset in cleanup, so the recorded messages and the folder
    // contents never carry over between tests.
    std::unique_ptr<TestSupport::Fixture> fx;
};

void TestPassword::initTestCase()
{
    // Windows are built by class name through the registry. If any of them is missing, the QVERIFY
    // below stops the whole run before any test starts.
    gate = WindowRegistry::create(QStringLiteral("TfrmPassword"));
    menu = WindowRegistry::create(QStringLiteral("TfrmAvvio"));
    change = WindowRegistry::create(QStringLiteral("TfrmCambiaPassword"));
    QVERIFY(gate && menu && change);
}

void TestPassword::init()
{
    fx = std::make_unique<TestSupport::Fixture>();
    // Tests modify the store, replace it or delete it, so each test starts again from the default
    // bytes.
    fx->writeFile(QStringLiteral("unins000.dll"), DefaultStore);
    menu->hide();
    change->hide();
    // Clearing the field disables the gate's OK button, which is the state gateOnStart expects.
    txtPassword()->clear();
    showActive(gate);
}

void TestPassword::cleanup() { fx.reset(); }

void TestPassword::showActive(QWidget *w)
{
    w->show();
    QApplication::setActiveWindow(w);
    // Focus checks through QApplication::focusWidget only hold once the window is actually active,
    // so this waits for activation.
    QVERIFY(QTest::qWaitForWindowActive(w));
}

void TestPassword::enterAtGate(const QString &typed)
{
    TestSupport::typeInto(txtPassword(), typed);
    QTest::keyClick(txtPassword(), Qt::Key_Return);
}

void TestPassword::fillChange(const QString &oldPw, const QString &newPw, const QString &confirm)
{
    // Clicking the change-password button on the gate is what shows the change window; fields are
    // filled only after that window has become active.
    TestSupport::click(TestSupport::child<QPushButton>(gate, "btnCambiaPassword"));
    QVERIFY(change->isVisible());
    QApplication::setActiveWindow(change);
    QVERIFY(QTest::qWaitForWindowActive(change));
    TestSupport::typeInto(field("txtPasswordOld"), oldPw);
    TestSupport::typeInto(field("txtPasswordNew"), newPw);
    TestSupport::typeInto(field("txtConferma"), confirm);
}

QString TestPassword::storedValue()
{
    // The raw bytes of the file are read as Latin-1 text.
    return PasswordStore::valueIn(QString::fromLatin1(fx->readFile(QStringLiteral("unins000.dll"))),
                                  QStringLiteral("Accesso"), QStringLiteral("Valore"));
}

// ---- gate ------------------------------------------------------------------------------

void TestPassword::gateOnStart()
{
    QCOMPARE(gate->windowTitle(), QStringLiteral(" Velmora Pro 3.0 - Sfarinolampido"));
    // With the field empty, the OK button starts disabled.
    QVERIFY(!gateOK()->isEnabled());
    QCOMPARE(QApplication::focusWidget(), txtPassword());
    QCOMPARE(txtPassword()->echoMode(), QLineEdit::Password);
    QVERIFY(TestSupport::child<QWidget>(gate, "effPassword")->isVisible());
    QCOMPARE(TestSupport::child<QLabel>(gate, "lblRigo04")->text(),
             QStringLiteral("usare la password \"sfarinolampido\" (senza le virgolette)."));
    // A title bar and no window buttons: "Esci" ends the program.
    QCOMPARE(gate->windowFlags() & (Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint |
                                    Qt::WindowCloseButtonHint),
             Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void TestPassword::gateOpensMenu_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byReturn");
    // The three rows show that the gate ignores letter case and surrounding blanks, and that
    // Return and the OK button act alike.
    QTest::newRow("lower case, Return") << "sfarinolampido" << true;
    QTest::newRow("upper case, OK") << "SFARINOLAMPIDO" << false;
    QTest::newRow("mixed case with blanks") << "  SfArInOlAmPiDo   " << true;
}

void TestPassword::gateOpensMenu()
{
    QFETCH(QString, typed);
    QFETCH(bool, byReturn);
    QTest::keyClicks(txtPassword(), typed);
    QVERIFY(gateOK()->isEnabled());
    if (byReturn)
        QTest::keyClick(txtPassword(), Qt::Key_Return);
    else
        TestSupport::click(gateOK());
    // On success nothing is shown, the menu replaces the gate, the typed text stays in the field,
    // and lblMemory stays empty.
    QVERIFY(fx->rec->messages.isEmpty());
    QVERIFY(menu->isVisible());
    QVERIFY(!gate->isVisible());
    QCOMPARE(txtPassword()->text(), typed);  // the typed text stays in the field
    QVERIFY(TestSupport::child<QLabel>(gate, "lblMemory")->text().isEmpty());
}

void TestPassword::gateRefuses()
{
    // A guess one letter short of the password is refused with a warning. The field is then
    // cleared, which disables OK again and puts focus back on it.
    enterAtGate(QStringLiteral("sfarinolampid"));
    QCOMPARE(fx->rec->messages.size(), 1);
    QCOMPARE(fx->rec->messages[0].kind, MsgKind::Warning);
    QCOMPARE(fx->rec->messages[0].text, WrongMsg);
    QVERIFY(txtPassword()->text().isEmpty());
    QVERIFY(!gateOK()->isEnabled());
    QCOMPARE(QApplication::focusWidget(), txtPassword());
    QVERIFY(gate->isVisible());
    QVERIFY(!menu->isVisible());
    // Neither label nor field keeps the stored password.
    QVERIFY(TestSupport::child<QLabel>(gate, "lblMemory")->text().isEmpty());
}

void TestPassword::gateBlanksOnly()
{
    // OK is enabled by the trimmed text, so four blanks keep it disabled and Return does nothing.
    // Adding "x" enables it, and removing the "x" with Backspace disables it again.
    QTest::keyClicks(txtPassword(), QStringLiteral("    "));
    QVERIFY(!gateOK()->isEnabled());
    QTest::keyClick(txtPassword(), Qt::Key_Return);
    QVERIFY(fx->rec->messages.isEmpty());
    QVERIFY(!menu->isVisible());
    QCOMPARE(txtPassword()->text(), QStringLiteral("    "));
    QTest::keyClicks(txtPassword(), QStringLiteral("x"));
    QVERIFY(gateOK()->isEnabled());
    QTest::keyClick(txtPassword(), Qt::Key_Backspace);
    QVERIFY(!gateOK()->isEnabled());
}

void TestPassword::gateReadError_data()
{
    QTest::addColumn<QByteArray>("store");
    QTest::addColumn<bool>("directory");
    // A pair that is not hex, or a store that is a folder, gives the read error rather than the
    // wrong-password warning.
    QTest::newRow("non-hex pair") << QByteArray("[Accesso]\r\nValore=E7DAXX2A\r\n") << false;
    QTest::newRow("store is a folder") << QByteArray() << true;
}

void TestPassword::gateReadError()
{
    QFETCH(QByteArray, store);
    QFETCH(bool, directory);
    QFile::remove(fx->path(QStringLiteral("unins000.dll")));
    if (directory)
        QVERIFY(QDir(fx->dir.path()).mkdir(QStringLiteral("unins000.dll")));
    else
        fx->writeFile(QStringLiteral("unins000.dll"), store);
    enterAtGate(QStringLiteral("sfarinolampido"));
    QCOMPARE(fx->rec->messages.size(), 1);
    // The read error is shown as a plain message, not a warning, and, unlike a refusal, it leaves
    // the typed text in the field.
    QCOMPARE(fx->rec->messages[0].kind, MsgKind::Plain);
    QCOMPARE(fx->rec->messages[0].text, ReadErrorMsg);
    QCOMPARE(txtPassword()->text(), QStringLiteral("sfarinolampido"));  // the gate stays as it was
    QVERIFY(gate->isVisible());
    QVERIFY(!menu->isVisible());
}

void TestPassword::gateMissingStore()
{
    // A missing store reads as a wrong password, not as a read error, and the gate does not create
    // the file.
    QFile::remove(fx->path(QStringLiteral("unins000.dll")));
    enterAtGate(QStringLiteral("sfarinolampido"));
    QCOMPARE(fx->rec->messages.size(), 1);
    QCOMPARE(fx->rec->messages[0].text, WrongMsg);
    QVERIFY(!QFile::exists(fx->path(QStringLiteral("unins000.dll"))));  // never created
    // A store with an odd number of digits decodes its complete pairs only.
    fx->writeFile(QStringLiteral("unins000.dll"), "[Accesso]\nValore=E7DABE2A6097A1A56DB43F9197957\n");
    enterAtGate(QStringLiteral("sfarinolampido"));
    QVERIFY(menu->isVisible());
}

// ---- change-password window ------------------------------------------------------------

void TestPassword::changeShownInPlaceOfGate()
{
    // Text typed at the gate does not reach the change window, which opens with focus on the
    // old-password field and OK disabled.
    QTest::keyClicks(txtPassword(), QStringLiteral("abc"));
    fillChange(QString(), QString(), QString());
    QVERIFY(!gate->isVisible());
    QCOMPARE(change->windowTitle(), QStringLiteral(" Modifica Password"));
    QCOMPARE(QApplication::focusWidget(), field("txtPasswordOld"));
    QVERIFY(!changeOK()->isEnabled());
    for (const char *n : {"txtPasswordOld", "txtPasswordNew", "txtConferma"})
        QCOMPARE(field(n)->echoMode(), QLineEdit::Password);
}

void TestPassword::changeReturnChain()
{
    // Return moves focus round the three fields (old, new, confirmation, then old again) and never
    // triggers OK.
    fillChange(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
    QTest::keyClick(field("txtPasswordOld"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), field("txtPasswordNew"));
    QTest::keyClick(field("txtPasswordNew"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), field("txtConferma"));
    QTest::keyClick(field("txtConferma"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), field("txtPasswordOld"));
    QVERIFY(fx->rec->messages.isEmpty());  // Return never runs OK
    QVERIFY(change->isVisible());
}

void TestPassword::changeOkEnabling()
{
    // OK needs all three fields to hold non-blank text. Blanks alone in the new field keep it
    // disabled, one letter enables it, and emptying the confirmation disables it again.
    fillChange(QStringLiteral("vecchia"), QStringLiteral("  "), QStringLiteral("nuova"));
    QVERIFY(!changeOK()->isEnabled());
    QTest::keyClicks(field("txtPasswordNew"), QStringLiteral("n"));
    QVERIFY(changeOK()->isEnabled());
    QTest::keyClick(field("txtConferma"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field("txtConferma"), Qt::Key_Delete);
    QVERIFY(!changeOK()->isEnabled());
}

void TestPassword::changeSucceeds()
{
    // The old password is accepted with blanks and mixed case. " Nuova Parola " matches "Nuova
    // Parola" once both are trimmed, and the stored value is the encryption of the trimmed,
    // upper-cased "NUOVA PAROLA".
    fillChange(QStringLiteral(" SfarinoLampido "), QStringLiteral(" Nuova Parola "), QStringLiteral("Nuova Parola"));
    QVERIFY(changeOK()->isEnabled());
    TestSupport::click(changeOK());
    QCOMPARE(fx->rec->messages.size(), 1);
    QCOMPARE(fx->rec->messages[0].kind, MsgKind::Plain);
    QCOMPARE(fx->rec->messages[0].text, DoneMsg);
    QCOMPARE(storedValue(), TCrypt::Encripta(QStringLiteral("NUOVA PAROLA")));
    // Back to the gate with an empty field.
    QVERIFY(!change->isVisible());
    QVERIFY(gate->isVisible());
    QVERIFY(txtPassword()->text().isEmpty());
    QApplication::setActiveWindow(gate);
    QVERIFY(QTest::qWaitForWindowActive(gate));
    QCOMPARE(QApplication::focusWidget(), txtPassword());
    // The old password is refused from now on; the new one is accepted in any letter case.
    fx->rec->clear();
    enterAtGate(QStringLiteral("sfarinolampido"));
    QCOMPARE(fx->rec->lastMessage().text, WrongMsg);
    enterAtGate(QStringLiteral("nuova parola"));
    QVERIFY(menu->isVisible());
}

void TestPassword::changeWrongOld()
{
    // A wrong old password clears only the old field and moves focus there. Since that field is
    // now empty, OK is disabled, and the store stays byte for byte as before.
    fillChange(QStringLiteral("sbagliata"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    TestSupport::click(changeOK());
    QCOMPARE(fx->rec->messages.size(), 1);
    QCOMPARE(fx->rec->messages[0].kind, MsgKind::Plain);
    QCOMPARE(fx->rec->messages[0].text, WrongOldMsg);
    QVERIFY(field("txtPasswordOld")->text().isEmpty());
    QCOMPARE(field("txtPasswordNew")->text(), QStringLiteral("nuova"));
    QCOMPARE(QApplication::focusWidget(), field("txtPasswordOld"));
    QVERIFY(!changeOK()->isEnabled());
    QCOMPARE(fx->readFile(QStringLiteral("unins000.dll")), DefaultStore);
    QVERIFY(change->isVisible());
}

void TestPassword::changeConfirmationCaseCounts()
{
    // The confirmation is compared with letter case, so "Segreto" against "SEGRETO" is refused
    // even though the password is stored upper-cased. The new field and the confirmation are
    // cleared, the old field is kept, and focus moves to the new field.
    fillChange(QStringLiteral("sfarinolampido"), QStringLiteral("Segreto"), QStringLiteral("SEGRETO"));
    TestSupport::click(changeOK());
    QCOMPARE(fx->rec->messages.size(), 1);
    QCOMPARE(fx->rec->messages[0].kind, MsgKind::Plain);
    QCOMPARE(fx->rec->messages[0].text, NotConfirmedMsg);
    QCOMPARE(field("txtPasswordOld")->text(), QStringLiteral("sfarinolampido"));
    QVERIFY(field("txtPasswordNew")->text().isEmpty());
    QVERIFY(field("txtConferma")->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), field("txtPasswordNew"));
    QCOMPARE(fx->readFile(QStringLiteral("unins000.dll")), DefaultStore);
}

void TestPassword::changeKeepsOtherSections()
{
    // The section header is lowercase here and is still matched. Only the Valore line inside it is
    // replaced; the comment, the blank line, the other keys and the Valore in [Altro] come back
    // unchanged.
    const QByteArray before = "; installazione\r\n[Installazione]\r\nCartella=C:\\Velmora\r\n\r\n"
                              "[accesso]\r\nUtente = ospite\r\nValore=E7DABE2A6097A1A56DB43F919795\r\n"
                              "Scadenza=mai\r\n[Altro]\r\nValore=1\r\n";
    fx->writeFile(QStringLiteral("unins000.dll"), before);
    fillChange(QStringLiteral("sfarinolampido"), QStringLiteral("zeta"), QStringLiteral("zeta"));
    TestSupport::click(changeOK());
    QCOMPARE(fx->rec->lastMessage().text, DoneMsg);
    QByteArray expected = before;
    expected.replace("Valore=E7DABE2A6097A1A56DB43F919795", "Valore=" + TCrypt::Encripta(QStringLiteral("ZETA")).toLatin1());
    QCOMPARE(fx->readFile(QStringLiteral("unins000.dll")), expected);
}

void TestPassword::changeRefusesUnstorable_data()
{
    QTest::addColumn<QString>("newPw");
    QTest::addColumn<QString>("message");
    // 256 characters is one over the 255 accepted; a euro sign is a character the store cannot
    // hold. Both are refused before anything is written.
    QTest::newRow("256 characters") << QString(256, QLatin1Char('p'))
                                    << QString::fromUtf8("Attenzione: la nuova password è troppo lunga. Sono ammessi al massimo 255 caratteri.");
    QTest::newRow("euro sign") << QString::fromUtf8("costa10€")
                               << QString::fromUtf8("Attenzione: la nuova password contiene caratteri che non possono essere "
                                                    "memorizzati (ad esempio il simbolo dell'euro o lettere di alfabeti non "
                                                    "latini). Scegliere una password diversa.");
}

void TestPassword::changeRefusesUnstorable()
{
    QFETCH(QString, newPw);
    QFETCH(QString, message);
    fillChange(QStringLiteral("sfarinolampido"), newPw, newPw);
    TestSupport::click(changeOK());
    QCOMPARE(fx->rec->messages.size(), 1);
    QCOMPARE(fx->rec->messages[0].kind, MsgKind::Plain);
    QCOMPARE(fx->rec->messages[0].text, message);
    // The store is unchanged and only the new-password field is emptied.
    QCOMPARE(fx->readFile(QStringLiteral("unins000.dll")), DefaultStore);  // nothing written
    QVERIFY(change->isVisible());
    QVERIFY(field("txtPasswordNew")->text().isEmpty());
}

void TestPassword::changeLongestAccepted()
{
    // 255 characters, accents included, are kept whole and open the gate afterwards.
    const QString longest = QString::fromUtf8("è") + QString(254, QLatin1Char('k'));
    fillChange(QStringLiteral("sfarinolampido"), longest, longest);
    TestSupport::click(changeOK());
    QCOMPARE(fx->rec->lastMessage().text, DoneMsg);
    QCOMPARE(TCrypt::Desencripta(storedValue()), QString::fromUtf8("è") + QString(254, QLatin1Char('K')));
    enterAtGate(longest);
    QVERIFY(menu->isVisible());
}

void TestPassword::changeFailedWrite()
{
    fillChange(QStringLiteral("sfarinolampido"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    {
        // The 8-byte limit is smaller than the current store, so writing the new store fails
        // partway while the limit is in force. The old limit comes back at the end of this block.
        FileSizeLimit full(8);  // the new store cannot be written whole
        TestSupport::click(changeOK());
    }
    QCOMPARE(fx->rec->messages.size(), 1);
    QCOMPARE(fx->rec->messages[0].kind, MsgKind::Plain);
    QCOMPARE(fx->rec->messages[0].text, ChangeErrorMsg);
    // After the failed write, the old store is intact and no other file is left in the folder.
    QCOMPARE(fx->readFile(QStringLiteral("unins000.dll")), DefaultStore);
    QCOMPARE(QDir(fx->dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("unins000.dll")});
    // The window stays open with its fields.
    QVERIFY(change->isVisible());
    QCOMPARE(field("txtPasswordOld")->text(), QStringLiteral("sfarinolampido"));
    QCOMPARE(field("txtConferma")->text(), QStringLiteral("nuova"));
}

void TestPassword::changeStoreUnreadable()
{
    // With a folder in place of the store, the change fails with the change error and the folder
    // is not replaced.
    QFile::remove(fx->path(QStringLiteral("unins000.dll")));
    QVERIFY(QDir(fx->dir.path()).mkdir(QStringLiteral("unins000.dll")));
    fillChange(QStringLiteral("sfarinolampido"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    TestSupport::click(changeOK());
    QCOMPARE(fx->rec->messages.size(), 1);
    QCOMPARE(fx->rec->messages[0].text, ChangeErrorMsg);
    QVERIFY(QFileInfo(fx->path(QStringLiteral("unins000.dll"))).isDir());
    QVERIFY(change->isVisible());
}

void TestPassword::changeClose()
{
    fillChange(QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"));
    // cmdEsci returns to the gate with its field emptied and records no message.
    TestSupport::click(TestSupport::child<QPushButton>(change, "cmdEsci"));
    QVERIFY(!change->isVisible());
    QVERIFY(gate->isVisible());
    QVERIFY(txtPassword()->text().isEmpty());
    QVERIFY(fx->rec->messages.isEmpty());
    // Shown again, the window starts empty.
    fillChange(QString(), QString(), QString());
    for (const char *n : {"txtPasswordOld", "txtPasswordNew", "txtConferma"})
        QVERIFY(field(n)->text().isEmpty());
}

// ---- store rules -----------------------------------------------------------------------

void TestPassword::storeRules_data()
{
    // The table shows the store's rules. Section and key match regardless of case and surrounding
    // blanks, lines starting with ';' are skipped, and a rewrite emits "Valore=AB" using the
    // file's own line ending. A missing key is inserted after the section's last key, before any
    // blank line, and a missing section is appended at the end with CR LF.
    QTest::addColumn<QString>("ini");
    QTest::addColumn<QString>("value");    // what is read
    QTest::addColumn<QString>("written");  // the text after setting the value to "AB"
    QTest::newRow("plain") << "[Accesso]\r\nValore=12\r\n" << "12" << "[Accesso]\r\nValore=AB\r\n";
    QTest::newRow("bare LF, blanks, case") << "[ ACCESSO ]\n valore = 12 \n" << "12" << "[ ACCESSO ]\nValore=AB\n";
    QTest::newRow("no final line end") << "[Accesso]\r\nValore=12" << "12" << "[Accesso]\r\nValore=AB";
    QTest::newRow("key in another section") << "[Altro]\r\nValore=12\r\n" << ""
                                            << "[Altro]\r\nValore=12\r\n[Accesso]\r\nValore=AB\r\n";
    QTest::newRow("section without key") << "[Accesso]\r\nUtente=x\r\n\r\n[Altro]\r\nY=1\r\n" << ""
                                         << "[Accesso]\r\nUtente=x\r\nValore=AB\r\n\r\n[Altro]\r\nY=1\r\n";
    QTest::newRow("commented key") << "[Accesso]\r\n;Valore=12\r\nValore=34\r\n" << "34"
                                   << "[Accesso]\r\n;Valore=12\r\nValore=AB\r\n";
    QTest::newRow("empty file") << "" << "" << "[Accesso]\r\nValore=AB\r\n";
}

void TestPassword::storeRules()
{
    QFETCH(QString, ini);
    QFETCH(QString, value);
    QFETCH(QString, written);
    const QString s = QStringLiteral("Accesso"), k = QStringLiteral("Valore");
    // Each row is read, rewritten, and read back, so the written text must also yield "AB" under
    // the same rules.
    QCOMPARE(PasswordStore::valueIn(ini, s, k), value);
    QCOMPARE(PasswordStore::withValue(ini, s, k, QStringLiteral("AB")), written);
    QCOMPARE(PasswordStore::valueIn(written, s, k), QStringLiteral("AB"));
}

// QTEST_MAIN creates the application and runs the private slots in order, calling init before and
// cleanup after each test slot.
QTEST_MAIN(TestPassword)
#include "tst_password.moc"
