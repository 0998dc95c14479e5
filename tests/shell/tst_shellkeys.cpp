// The buttons of the password gate and of the change-password window answer Return and Enter
// when they have the focus, as they answer Space.
#include "support/TestSupport.h"

#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {
// Before each test, init writes this content to the fixture as the file unins000.dll; the gate
// accepts the password "sfarinolampido" against it, as gateOkByKey shows.
const QByteArray DefaultStore = "[Accesso]\r\nValore=E7DABE2A6097A1A56DB43F919795\r\n";

void showActive(QWidget *w)
{
    w->show();
    QApplication::setActiveWindow(w);
    // Key clicks and setFocus only reach a window that is really active, so each test waits here
    // until the window manager has activated the gate.
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// Focuses `b` and presses `key` on it.
void pressOn(QPushButton *b, int key)
{
    QVERIFY(b);
    QVERIFY(b->isEnabled());
    b->setFocus();
    // Focus only takes hold in the active window, so this check fails if the caller has not
    // activated the button's window first.
    QCOMPARE(QApplication::focusWidget(), b);
    // Keypad Enter arrives as Key_Enter with the keypad modifier, and Return arrives without it;
    // the test sends each the way a keyboard does.
    QTest::keyClick(b, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
}
}  // namespace

class TstShellKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void gateOkByKey_data();
    void gateOkByKey();
    void changeWindowByKeys_data();
    void changeWindowByKeys();
    void gateEsciByKey();

private:
    // All three windows are created once and shared by every test, so init hides the menu and the
    // change window, clears the password field and shows the gate again.
    QWidget *gate = nullptr, *change = nullptr, *menu = nullptr;
    std::unique_ptr<TestSupport::Fixture> fx;
    QPushButton *button(QWidget *w, const char *name) { return TestSupport::child<QPushButton>(w, name); }
    QLineEdit *field(QWidget *w, const char *name) { return TestSupport::child<QLineEdit>(w, name); }
};

void TstShellKeys::initTestCase()
{
    gate = WindowRegistry::create(QStringLiteral("TfrmPassword"));
    menu = WindowRegistry::create(QStringLiteral("TfrmAvvio"));
    change = WindowRegistry::create(QStringLiteral("TfrmCambiaPassword"));
    QVERIFY(gate && menu && change);
}

void TstShellKeys::init()
{
    fx = std::make_unique<TestSupport::Fixture>();
    // The store is written again for each test, so a password changed by changeWindowByKeys does
    // not carry over into the next row or test.
    fx->writeFile(QStringLiteral("unins000.dll"), DefaultStore);
    menu->hide();
    change->hide();
    field(gate, "txtPassword")->clear();
    showActive(gate);
}

// The fixture lives from init to cleanup, so messages and terminations are counted for one test
// row at a time.
void TstShellKeys::cleanup() { fx.reset(); }

void TstShellKeys::gateOkByKey_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

void TstShellKeys::gateOkByKey()
{
    QFETCH(int, key);
    QTest::keyClicks(field(gate, "txtPassword"), QStringLiteral("sfarinolampido"));
    pressOn(button(gate, "cmdOK"), key);
    QVERIFY(fx->rec->messages.isEmpty());
    QVERIFY(menu->isVisible());
    QVERIFY(!gate->isVisible());
}

void TstShellKeys::changeWindowByKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

void TstShellKeys::changeWindowByKeys()
{
    QFETCH(int, key);
    // "Cambia Password" by the key opens the window in place of the gate.
    pressOn(button(gate, "btnCambiaPassword"), key);
    QVERIFY(change->isVisible());
    QVERIFY(!gate->isVisible());
    // The change window opens in place of the gate but is not made active by the click; without
    // this, pressOn's focus check on its buttons fails.
    QApplication::setActiveWindow(change);
    QVERIFY(QTest::qWaitForWindowActive(change));
    // "Chiudi" by the key closes it and brings the gate back.
    pressOn(button(change, "cmdEsci"), key);
    QVERIFY(!change->isVisible());
    QVERIFY(gate->isVisible());
    // Again, and this time "OK" by the key changes the password.
    QApplication::setActiveWindow(gate);
    QVERIFY(QTest::qWaitForWindowActive(gate));
    pressOn(button(gate, "btnCambiaPassword"), key);
    QApplication::setActiveWindow(change);
    QVERIFY(QTest::qWaitForWindowActive(change));
    TestSupport::typeInto(field(change, "txtPasswordOld"), QStringLiteral("sfarinolampido"));
    TestSupport::typeInto(field(change, "txtPasswordNew"), QStringLiteral("nuova"));
    TestSupport::typeInto(field(change, "txtConferma"), QStringLiteral("nuova"));
    pressOn(button(change, "cmdOK"), key);
    // Exactly one message means the change gave no error first: only the success text was shown.
    QCOMPARE(fx->rec->messages.size(), 1);
    QCOMPARE(fx->rec->messages.at(0).text, QStringLiteral("Modifica della password completata con successo."));
    QVERIFY(!change->isVisible());
    QVERIFY(gate->isVisible());
}

void TstShellKeys::gateEsciByKey()
{
    // Esci asks the program to end; the fixture's recorder counts the request instead of letting
    // the process exit.
    pressOn(button(gate, "cmdEsci"), Qt::Key_Return);
    QCOMPARE(fx->rec->terminations, 1);
}

QTEST_MAIN(TstShellKeys)
#include "tst_shellkeys.moc"
