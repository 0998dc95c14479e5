// Return and Enter on a focused button press it, in the windows of the contacts archive as the
// user meets them: "Cerca" and "Chiudi" of the search window, "Trova" after Enter in the find
// box, "Stampa" of the list.
#include "ContactsFixture.h"
#include "archives/contacts/ContactsWindows.h"
#include "core/TextRules.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace ContactsFixture;
using TestSupport::Fixture;

namespace {

QList<Card> someContacts()
{
    return {
        contact({{"Cliente", "Rossi Mario"}, {"ComuneRes", "Bologna"}}),
        contact({{"Cliente", "Bianchi Luca"}, {"ComuneRes", "Bologna"}}),
        contact({{"Cliente", "Rossi Anna"}, {"ComuneRes", "Milano"}}),
    };
}

void runSearch(Fixture &fx, std::function<void(QWidget *)> script)
{
    fx.rec->modalScripts.enqueue([script = std::move(script)](QWidget *w) {
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        script(w);
    });
    ContactsWindows::openSearch(nullptr, QStringLiteral("clienti"));
}

QPushButton *button(QWidget *w, const char *name) { return w->findChild<QPushButton *>(QLatin1String(name)); }

// The key on the focused widget, as the keyboard sends it.
void press(int key)
{
    QWidget *f = QApplication::focusWidget();
    QVERIFY(f);
    QTest::keyClick(f, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
}

}  // namespace

class TstButtonKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void searchFindAndPrintByKeys_data();
    void searchFindAndPrintByKeys();
    void chiudiByKeys_data();
    void chiudiByKeys();
};

void TstButtonKeys::initTestCase() { QVERIFY(contactsWindow()); }

void TstButtonKeys::searchFindAndPrintByKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

void TstButtonKeys::searchFindAndPrintByKeys()
{
    QFETCH(int, key);
    Fixture fx;
    writeContacts(fx, someContacts());
    runSearch(fx, [&](QWidget *w) {
        auto *lst = w->findChild<QListView *>("lstRecords");
        // "Cerca" reached with Tab from the last criterion, pressed with the key.
        button(w, "btnCerca")->setFocus();
        press(key);
        QVERIFY(w->findChild<QWidget *>("panContainer")->isVisible());
        QCOMPARE(lst->model()->rowCount(), 3);
        // The find box: Enter moves to "Trova" without searching, a second Enter searches.
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("txtTrova"));
        QTest::keyClicks(QApplication::focusWidget(), "ROSSI");
        press(key);
        QCOMPARE(QApplication::focusWidget(), button(w, "btnTrova"));
        QVERIFY(lst->selectionModel()->selectedRows().isEmpty());
        press(key);
        const int first = lst->selectionModel()->selectedRows().value(0, QModelIndex()).row();
        QVERIFY(first >= 0);
        QVERIFY(lst->model()->index(first, 0).data().toString().startsWith("Rossi"));
        QVERIFY(fx.rec->messages.isEmpty());
        // Again on "Trova": the next line with the same words.
        press(key);
        const int second = lst->selectionModel()->selectedRows().value(0, QModelIndex()).row();
        QVERIFY(second >= 0 && second != first);
        // "Stampa", focused, prints the list.
        button(w, "btnStampa")->setFocus();
        press(key);
        QCOMPARE(fx.rec->printed.size(), 1);
    });
}

void TstButtonKeys::chiudiByKeys_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("criteria panel") << "btnAnnulla";
    QTest::newRow("results panel") << "btnChiudi";
}

void TstButtonKeys::chiudiByKeys()
{
    QFETCH(QString, which);
    Fixture fx;
    writeContacts(fx, someContacts());
    bool closed = false;
    runSearch(fx, [&](QWidget *w) {
        if (which == "btnChiudi") {
            TestSupport::click(button(w, "btnCerca"));
            QVERIFY(w->findChild<QWidget *>("panContainer")->isVisible());
        }
        auto *b = w->findChild<QPushButton *>(which);
        QCOMPARE(b->text(), QString("Chiudi"));
        b->setFocus();
        press(Qt::Key_Return);
        closed = !w->isVisible();
    });
    QVERIFY(closed);
}

QTEST_MAIN(TstButtonKeys)
#include "tst_buttonkeys.moc"
