// The pick-only combos: nothing typed reaches them, Enter goes on, a text that is not an item
// empties itself when the field is left, and clearing the selection keeps the text.
#include "widgets/FieldRules.h"
#include "widgets/PickCombo.h"
#include "support/TestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

// Each test gets a fresh window from init(): two exact-match combos for the day and the month, and
// a plain line edit to move the focus to. cleanup() destroys the window, so no text, index or
// focus carries over from one test to the next.
class TstPickCombo : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    QComboBox *day = nullptr;
    QComboBox *month = nullptr;
    QLineEdit *other = nullptr;

    // Builds an editable combo that inserts nothing and completes nothing, fills it, and leaves it
    // with no item selected. PickCombo::install is called last, so it gets a combo that already
    // holds its items. The combo is then added to the window's layout, so init() must create that
    // layout first.
    QComboBox *combo(const QString &name, const QStringList &items, PickCombo::Match match)
    {
        auto *c = new QComboBox(window.get());
        c->setObjectName(name);
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr);
        c->addItems(items);
        c->setCurrentIndex(-1);
        PickCombo::install(c, match);
        window->layout()->addWidget(c);
        return c;
    }
    // setFocus may not take effect at once, so QTRY_VERIFY polls until the focus arrives. If it
    // never does, the failure is recorded and only this helper returns early.
    void focusAndWait(QWidget *w)
    {
        w->setFocus();
        QTRY_VERIFY(w->hasFocus());
    }

private slots:
    void init();
    void cleanup() { window.reset(); }

    void lists();
    void keysAreSwallowed_data();
    void keysAreSwallowed();
    void enterGoesOnAlongTheChain();
    void wheelDoesNotTurn();
    void pickedItemStays();
    void leavingEmptiesWhatIsNotAnItem_data();
    void leavingEmptiesWhatIsNotAnItem();
    void foldedMonths();
    void activationIsNotLeaving();
    void deselectKeepsText();
};

void TstPickCombo::init()
{
    window = std::make_unique<QWidget>();
    // combo() adds to window->layout(), which is null until this layout exists.
    new QVBoxLayout(window.get());
    day = combo("txtGiorno", PickCombo::days(), PickCombo::Match::Exact);
    month = combo("txtMese", PickCombo::months(), PickCombo::Match::Exact);
    other = new QLineEdit(window.get());
    other->setObjectName("other");
    window->layout()->addWidget(other);
    // The Enter chain from the day to the month, which enterGoesOnAlongTheChain relies on.
    FieldRules::enterMovesTo(day, month);
    window->show();
    // Waits until the window is exposed, so focus and key events can reach its widgets.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TstPickCombo::lists()
{
    QCOMPARE(PickCombo::days().size(), 31);
    QCOMPARE(PickCombo::days().first(), QString("01"));
    QCOMPARE(PickCombo::days().last(), QString("31"));
    QCOMPARE(PickCombo::hours().first(), QString("00"));
    QCOMPARE(PickCombo::hours().last(), QString("23"));
    QCOMPARE(PickCombo::minutes().size(), 60);
    QCOMPARE(PickCombo::minutes().last(), QString("59"));
    QCOMPARE(PickCombo::months(), QStringList({"Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno",
                                               "Luglio", "Agosto", "Settembre", "Ottobre", "Novembre",
                                               "Dicembre"}));
}

void TstPickCombo::keysAreSwallowed_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    // Each row gives a key, its modifiers and the text that the second, direct send carries with
    // it.
    QTest::newRow("digit") << int(Qt::Key_5) << 0 << "5";
    QTest::newRow("letter") << int(Qt::Key_A) << 0 << "a";
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << "";
    QTest::newRow("delete") << int(Qt::Key_Delete) << 0 << "";
    QTest::newRow("down") << int(Qt::Key_Down) << 0 << "";
    QTest::newRow("up") << int(Qt::Key_Up) << 0 << "";
    QTest::newRow("page down") << int(Qt::Key_PageDown) << 0 << "";
    QTest::newRow("home") << int(Qt::Key_Home) << 0 << "";
    QTest::newRow("paste") << int(Qt::Key_V) << int(Qt::ControlModifier) << "";
    QTest::newRow("cut") << int(Qt::Key_X) << int(Qt::ControlModifier) << "";
    QTest::newRow("undo") << int(Qt::Key_Z) << int(Qt::ControlModifier) << "";
    QTest::newRow("blank") << int(Qt::Key_Space) << 0 << " ";
}

void TstPickCombo::keysAreSwallowed()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    // Index 6 is the seventh day, "07".
    day->setCurrentIndex(6);  // "07"
    focusAndWait(day);
    // With the whole text selected and "12" on the clipboard, any typed character, deletion or
    // paste that got through would change the text.
    day->lineEdit()->selectAll();
    QApplication::clipboard()->setText("12");
    // The key goes once to the combo and once straight to its line edit, carrying its text, so
    // neither path may change the text, the index or the focus.
    QTest::keyClick(day, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTest::sendKeyEvent(QTest::Click, day->lineEdit(), Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(day->currentText(), QString("07"));
    QCOMPARE(day->currentIndex(), 6);
    QVERIFY(day->hasFocus());
}

void TstPickCombo::enterGoesOnAlongTheChain()
{
    focusAndWait(day);
    QTest::keyClick(day, Qt::Key_Return);
    QTRY_VERIFY(month->hasFocus());
}

void TstPickCombo::wheelDoesNotTurn()
{
    day->setCurrentIndex(3);
    const QPointF at = day->rect().center();
    // An angle delta of (0, -120) is one notch of the wheel downwards. Index 3, which is "04",
    // must survive it.
    QWheelEvent wheel(at, day->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(day, &wheel);
    QCOMPARE(day->currentIndex(), 3);
    QCOMPARE(day->currentText(), QString("04"));
}

void TstPickCombo::pickedItemStays()
{
    focusAndWait(day);
    day->showPopup();
    QAbstractItemView *list = day->view();
    QTRY_VERIFY(list->isVisible());
    // Row 14 holds "15". scrollTo brings it into view, so the click at the centre of its rect
    // lands on it.
    const QModelIndex item = list->model()->index(14, 0);
    list->scrollTo(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(item).center());
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(day->currentText(), QString("15"));
    // Leaving the field must not undo an item that was picked from the list.
    focusAndWait(other);
    QCOMPARE(day->currentText(), QString("15"));
}

void TstPickCombo::leavingEmptiesWhatIsNotAnItem_data()
{
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("afterLeaving");
    QTest::newRow("item") << "07" << "07";
    // Blanks around an item are kept. A one-digit "7" is emptied, because the items are the
    // two-digit days "01" to "31".
    QTest::newRow("item with blanks") << " 07 " << " 07 ";
    QTest::newRow("one-digit day") << "7" << "";
    QTest::newRow("beyond the list") << "32" << "";
    QTest::newRow("letters") << "ab" << "";
    QTest::newRow("empty") << "" << "";
}

void TstPickCombo::leavingEmptiesWhatIsNotAnItem()
{
    QFETCH(QString, loaded);
    QFETCH(QString, afterLeaving);
    // setEditText puts the text in without going through the swallowed keys.
    day->setEditText(loaded);  // as a loaded card sets it
    focusAndWait(day);
    // Focus goes in and then out, because the check happens on leaving the field.
    focusAndWait(other);
    QCOMPARE(day->currentText(), afterLeaving);
}

void TstPickCombo::foldedMonths()
{
    // The deadlines window compares exactly: a month written otherwise is emptied.
    month->setEditText("marzo");
    focusAndWait(month);
    focusAndWait(other);
    QCOMPARE(month->currentText(), QString());
    QVERIFY(PickCombo::isItem(month, "Marzo"));
    QVERIFY(!PickCombo::isItem(month, "MARZO"));

    // The payments summary recognises a month by its folded text.
    QComboBox *folded = combo("txtMeseInizio", PickCombo::months(), PickCombo::Match::Folded);
    folded->setEditText("MARZO");
    focusAndWait(folded);
    focusAndWait(other);
    // Kept (Qt may write it as the item it matches).
    QCOMPARE(folded->currentText().toLower(), QString("marzo"));
    QVERIFY(PickCombo::isItem(folded, " marzo "));
    QVERIFY(!PickCombo::isItem(folded, "mar"));
}

void TstPickCombo::activationIsNotLeaving()
{
    day->setEditText("7");
    focusAndWait(day);
    // Another window takes the activation while the day combo has the focus. This must not count
    // as leaving the field, so the "7" that is not an item stays.
    QWidget modal;
    modal.show();
    modal.activateWindow();
    QApplication::setActiveWindow(&modal);
    QTRY_VERIFY(!window->isActiveWindow());
    QCOMPARE(day->currentText(), QString("7"));
}

void TstPickCombo::deselectKeepsText()
{
    // Index 20 is "21". After deselecting, the index is -1 but the text stays, and the same holds
    // for a text that is no item at all.
    day->setCurrentIndex(20);
    PickCombo::deselectKeepingText(day);
    QCOMPARE(day->currentIndex(), -1);
    QCOMPARE(day->currentText(), QString("21"));
    month->setEditText("Sconosciuto");
    PickCombo::deselectKeepingText(month);
    QCOMPARE(month->currentText(), QString("Sconosciuto"));
}

QTEST_MAIN(TstPickCombo)
#include "tst_pickcombo.moc"
