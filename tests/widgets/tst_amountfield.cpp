// An amount field typed with real keys: what gets through, what is refused, what a paste may
// bring in, and the text the field takes when it is left.

#include "widgets/AmountField.h"
#include "core/Amount.h"
#include "widgets/FieldRules.h"

#include "support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace {

// A window with the amount field and a plain field after it, shown and active so that focus
// changes really happen.
struct Form {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QLineEdit *amount = new QLineEdit(window.get());
    QLineEdit *other = new QLineEdit(window.get());

    explicit Form(AmountField::Enter enter = AmountField::Enter::Passes, bool chain = false)
    {
        amount->setObjectName(QStringLiteral("txtImporto"));
        other->setObjectName(QStringLiteral("txtIntestatario"));
        auto *layout = new QVBoxLayout(window.get());
        layout->addWidget(amount);
        layout->addWidget(other);
        if (chain)
            FieldRules::enterMovesTo(amount, other);
        AmountField::install(amount, enter);
        window->show();
        QApplication::setActiveWindow(window.get());
    }
    bool ready()
    {
        if (!QTest::qWaitForWindowActive(window.get()))
            return false;
        amount->setFocus(Qt::MouseFocusReason);
        return amount->hasFocus();
    }
};

// Plays a script of keys into `w`: characters are typed as they are; a name in brackets is a key:
// [Backspace], [Delete], [Left], [Right], [Home], [End], [Tab], [Enter], [S-Left] (with Shift),
// [C-V] (Ctrl+V), [KP5] (the keypad's 5).
void play(QWidget *w, const QString &script)
{
    for (qsizetype i = 0; i < script.size(); ++i) {
        if (script.at(i) != QLatin1Char('[')) {
            TestSupport::typeInto(w, script.at(i));
            continue;
        }
        const qsizetype end = script.indexOf(QLatin1Char(']'), i);
        const QString name = script.mid(i + 1, end - i - 1);
        i = end;
        static const QHash<QString, Qt::Key> keys = {
            {"Backspace", Qt::Key_Backspace}, {"Delete", Qt::Key_Delete}, {"Left", Qt::Key_Left},
            {"Right", Qt::Key_Right},         {"Home", Qt::Key_Home},     {"End", Qt::Key_End},
            {"Tab", Qt::Key_Tab},             {"Enter", Qt::Key_Return},
        };
        if (name == QLatin1String("S-Left"))
            QTest::keyClick(w, Qt::Key_Left, Qt::ShiftModifier);
        else if (name == QLatin1String("C-V"))
            QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        else if (name == QLatin1String("KP5"))
            QTest::keyClick(w, Qt::Key_5, Qt::KeypadModifier);
        else if (keys.contains(name))
            QTest::keyClick(w, keys.value(name));
        else
            qFatal("unknown key %s", qPrintable(name));
    }
}

}  // namespace

class TstAmountField : public QObject {
    Q_OBJECT
private slots:
    void typing_data();
    void typing();
    void focusSelectsTheValue_data();
    void focusSelectsTheValue();
    void windowShownSelectsItsFocusedField();
    void settledTextFitsTheSlot_data();
    void settledTextFitsTheSlot();
    void tabStaysInTheField();
    void enterMovesOnAlongTheChain();
    void enterSwallowedWithoutChain();
    void paste_data();
    void paste();
    void inputMethod();
    void popupIsNotLeaving();
};

void TstAmountField::typing_data()
{
    QTest::addColumn<QString>("start");    // the field's text before typing (set by the program)
    QTest::addColumn<QString>("keys");     // typed with the cursor at the end
    QTest::addColumn<QString>("typed");    // the text while the field has the focus
    QTest::addColumn<QString>("left");     // the text after leaving it
    QTest::newRow("digits") << "" << "125" << "125" << "125,00";
    QTest::newRow("keypad digit") << "1" << "[KP5]" << "15" << "15,00";
    QTest::newRow("letters refused") << "" << "1a2B" << "12" << "12,00";
    QTest::newRow("accented letter refused") << "" << QStringLiteral("1\u00e82") << "12" << "12,00";
    QTest::newRow("point, minus and blank refused") << "" << "-1. 5" << "15" << "15,00";
    QTest::newRow("comma") << "" << "12,5" << "12,5" << "12,50";
    QTest::newRow("second comma refused") << "" << "1,2,3" << "1,23" << "1,23";
    QTest::newRow("leading comma") << "" << ",5" << ",5" << "0,50";
    QTest::newRow("trailing comma") << "" << "12," << "12," << "12,00";
    QTest::newRow("rounded half up on leaving") << "" << "1,23455" << "1,23455" << "1,2346";
    QTest::newRow("leading zeros dropped on leaving") << "" << "007,5" << "007,5" << "7,50";
    QTest::newRow("backspace") << "" << "123[Backspace]" << "12" << "12,00";
    QTest::newRow("backspace over the comma, then a comma again") << "" << "1,5[Left][Backspace],"
                                                                   << "1,5" << "1,50";
    QTest::newRow("left arrow and insert") << "" << "15[Left][Left]," << ",15" << "0,15";
    QTest::newRow("right arrow") << "12" << "[Left][Left][Right]3" << "132" << "132,00";
    QTest::newRow("delete") << "0,00" << "[Left][Left][Left][Left][Delete]" << ",00" << "0,00";
    QTest::newRow("home and end swallowed") << "12" << "[Home]3[End]4" << "1234" << "1234,00";
    QTest::newRow("comma over a selection holding the comma") << "1,25" << "[S-Left][S-Left][S-Left],"
                                                              << "1," << "1,00";
    QTest::newRow("emptied") << "0,00" << "[Backspace][Backspace][Backspace][Backspace]" << "" << "0,00";
    // A text the user has not edited since the program set it is left as it is.
    QTest::newRow("ctrl v swallowed") << "12" << "[C-V]" << "12" << "12";
    QTest::newRow("ctrl v swallowed after an edit") << "12" << "3[C-V]" << "123" << "123,00";
    QTest::newRow("not a number loaded, left as is") << "abc" << "" << "abc" << "abc";
    QTest::newRow("not a number loaded, then edited") << "abc" << "[Backspace]" << "ab" << "0,00";
    QTest::newRow("loaded sign can be edited") << "-5" << "[Backspace]7" << "-7" << "-7,00";
    QTest::newRow("loaded amount unchanged") << "12,50" << "" << "12,50" << "12,50";
}

void TstAmountField::typing()
{
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    QFETCH(QString, left);
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    Form f;
    f.amount->setText(start);
    QVERIFY(f.ready());
    f.amount->end(false);
    play(f.amount, keys);
    QCOMPARE(f.amount->text(), typed);
    QVERIFY(f.amount->hasFocus());
    TestSupport::click(f.other);
    QVERIFY(f.other->hasFocus());
    QCOMPARE(f.amount->text(), left);
}

void TstAmountField::focusSelectsTheValue_data()
{
    QTest::addColumn<QString>("how");    // how the focus arrives, or what the user does after
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    QTest::newRow("click") << "click" << "1234,5" << "1234,5" << "1234,50";
    QTest::newRow("tab") << "tab" << "75" << "75" << "75,00";
    QTest::newRow("shift tab") << "backtab" << "75" << "75" << "75,00";
    QTest::newRow("enter chain") << "enter" << "75" << "75" << "75,00";
    QTest::newRow("program") << "program" << "75" << "75" << "75,00";
    QTest::newRow("a further click places the cursor") << "click twice" << "9" << "90,00" << "90,00";
    QTest::newRow("the arrows still move") << "program" << "[Left]5" << "0,050" << "0,05";
}

void TstAmountField::focusSelectsTheValue()
{
    QFETCH(QString, how);
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    QFETCH(QString, left);
    Form f;
    FieldRules::enterMovesTo(f.other, f.amount);
    f.amount->setText(QStringLiteral("0,00"));
    QVERIFY(f.ready());
    TestSupport::click(f.other);
    QVERIFY(f.other->hasFocus());
    const QPoint start(f.amount->rect().left() + 3, f.amount->rect().center().y());
    if (how == QLatin1String("click")) {
        TestSupport::click(f.amount);
    } else if (how == QLatin1String("click twice")) {
        TestSupport::click(f.amount);
        QCOMPARE(f.amount->selectedText(), QStringLiteral("0,00"));
        // Right-aligned or not, the text starts at the left edge here: the cursor goes before it.
        QTest::mouseClick(f.amount, Qt::LeftButton, Qt::NoModifier, start);
        QVERIFY(!f.amount->hasSelectedText());
    } else if (how == QLatin1String("tab")) {
        QTest::keyClick(f.other, Qt::Key_Tab);
    } else if (how == QLatin1String("backtab")) {
        QTest::keyClick(f.other, Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (how == QLatin1String("enter")) {
        QTest::keyClick(f.other, Qt::Key_Return);
    } else {
        f.amount->setFocus(Qt::OtherFocusReason);
    }
    QVERIFY(f.amount->hasFocus());
    play(f.amount, keys);
    QCOMPARE(f.amount->text(), typed);
    TestSupport::click(f.other);
    QCOMPARE(f.amount->text(), left);
}

// A window shown with the focus given to the field (a year window's year, a record window's first
// field) selects its value as Tab does; the window coming back after another one keeps the field
// as the user left it; the window shown again selects again.
void TstAmountField::windowShownSelectsItsFocusedField()
{
    QWidget window;
    auto *amount = new QLineEdit(&window);
    auto *other = new QLineEdit(&window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(amount);
    layout->addWidget(other);
    AmountField::install(amount, AmountField::Enter::Passes);
    amount->setText(QStringLiteral("0,00"));
    amount->setFocus(Qt::OtherFocusReason);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(amount->hasFocus());
    QCOMPARE(amount->selectedText(), QStringLiteral("0,00"));

    // The cursor placed by hand survives another window taking the focus and giving it back.
    amount->deselect();
    amount->setCursorPosition(1);
    QWidget another;
    another.show();
    QApplication::setActiveWindow(&another);
    QVERIFY(QTest::qWaitForWindowActive(&another));
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(amount->hasFocus());
    QVERIFY(!amount->hasSelectedText());
    QCOMPARE(amount->cursorPosition(), 1);

    window.hide();
    another.hide();
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(amount->hasFocus());
    QCOMPARE(amount->selectedText(), QStringLiteral("0,00"));
}

void TstAmountField::settledTextFitsTheSlot_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("typed");
    // A slot of 12 characters, as the bills' amount: "123456789,00" is the longest whole number.
    QTest::newRow("nine digits and the decimals fit") << "123456789" << "123456789";
    QTest::newRow("a tenth digit would settle into 13") << "1234567890" << "123456789";
    QTest::newRow("eleven digits") << "12345678901" << "123456789";
    QTest::newRow("decimals up to the slot") << "123456789,1234" << "123456789,12";
    QTest::newRow("four decimals of a shorter number") << "1234567,1234" << "1234567,1234";
    QTest::newRow("the comma taken away would not fit") << "123456789,5[Left][Backspace]" << "123456789,5";
}

void TstAmountField::settledTextFitsTheSlot()
{
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    Form f;
    AmountField::fitSlot(f.amount, 12);
    QVERIFY(f.ready());
    play(f.amount, keys);
    QCOMPARE(f.amount->text(), typed);
    TestSupport::click(f.other);
    QVERIFY(f.amount->text().size() <= 12);
    QCOMPARE(f.amount->text(), Amount::leave(typed));
    // A paste whose settled text would not fit is refused whole.
    f.amount->setText(QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("12345678901"));
    f.amount->paste();
    QCOMPARE(f.amount->text(), QString());
    // A longer text set by the program is shown whole.
    f.amount->setText(QStringLiteral("12345678901,00"));
    QCOMPARE(f.amount->text(), QStringLiteral("12345678901,00"));
}

void TstAmountField::tabStaysInTheField()
{
    Form f;
    QVERIFY(f.ready());
    play(f.amount, QStringLiteral("12[Tab]3"));
    QVERIFY(f.amount->hasFocus());
    QCOMPARE(f.amount->text(), QStringLiteral("123"));
}

void TstAmountField::enterMovesOnAlongTheChain()
{
    Form f(AmountField::Enter::Passes, /*chain*/ true);
    QVERIFY(f.ready());
    play(f.amount, QStringLiteral("12[Enter]"));
    QVERIFY(f.other->hasFocus());
    QCOMPARE(f.amount->text(), QStringLiteral("12,00"));
}

void TstAmountField::enterSwallowedWithoutChain()
{
    Form f(AmountField::Enter::Swallowed);
    QVERIFY(f.ready());
    bool returned = false;
    QObject::connect(f.amount, &QLineEdit::returnPressed, [&] { returned = true; });
    play(f.amount, QStringLiteral("12[Enter]"));
    QVERIFY(f.amount->hasFocus());
    QVERIFY(!returned);
    QCOMPARE(f.amount->text(), QStringLiteral("12"));
}

void TstAmountField::paste_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("selectAll");  // else the cursor is at the end
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QString>("after");
    QTest::newRow("digits") << "" << false << "1250" << "1250";
    QTest::newRow("amount") << "" << false << "12,50" << "12,50";
    QTest::newRow("decimals after a whole number") << "15" << false << ",25" << "15,25";
    QTest::newRow("over the whole text") << "1,5" << true << ",25" << ",25";
    QTest::newRow("letters refused") << "12" << false << "abc" << "12";
    QTest::newRow("digits with a letter refused") << "" << false << "12a" << "";
    QTest::newRow("thousands point refused") << "" << false << "1.000,50" << "";
    QTest::newRow("second comma refused") << "1,5" << false << ",25" << "1,5";
    QTest::newRow("blanks refused") << "" << false << " 12 " << "";
    QTest::newRow("minus refused") << "" << false << "-5" << "";
    QTest::newRow("euro refused") << "" << false << QStringLiteral("12\u20ac") << "";
}

void TstAmountField::paste()
{
    QFETCH(QString, start);
    QFETCH(bool, selectAll);
    QFETCH(QString, clip);
    QFETCH(QString, after);
    Form f;
    f.amount->setText(start);
    QVERIFY(f.ready());
    if (selectAll)
        f.amount->selectAll();
    else
        f.amount->end(false);
    // The context menu's "Paste".
    QGuiApplication::clipboard()->setText(clip);
    QCOMPARE(QGuiApplication::clipboard()->text(), clip);
    f.amount->paste();
    QCOMPARE(f.amount->text(), after);
    // A drop or a program's insert goes the same way.
    f.amount->setText(start);
    if (selectAll)
        f.amount->selectAll();
    else
        f.amount->end(false);
    f.amount->insert(clip);
    QCOMPARE(f.amount->text(), after);
}

void TstAmountField::inputMethod()
{
    Form f;
    f.amount->setText(QStringLiteral("12"));
    QVERIFY(f.ready());
    f.amount->end(false);
    QInputMethodEvent letter;
    letter.setCommitString(QStringLiteral("a"));
    QApplication::sendEvent(f.amount, &letter);
    QCOMPARE(f.amount->text(), QStringLiteral("12"));
    QInputMethodEvent digit;
    digit.setCommitString(QStringLiteral("3"));
    QApplication::sendEvent(f.amount, &digit);
    QCOMPARE(f.amount->text(), QStringLiteral("123"));
}

void TstAmountField::popupIsNotLeaving()
{
    Form f;
    QVERIFY(f.ready());
    play(f.amount, QStringLiteral("12"));
    // A context menu opening over the field takes the focus for a moment: the text stays as typed.
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(f.amount, &popup);
    QCOMPARE(f.amount->text(), QStringLiteral("12"));
    QFocusEvent deactivated(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(f.amount, &deactivated);
    QCOMPARE(f.amount->text(), QStringLiteral("12"));
    // Leaving for another field applies the rule.
    TestSupport::click(f.other);
    QCOMPARE(f.amount->text(), QStringLiteral("12,00"));
}

QTEST_MAIN(TstAmountField)
#include "tst_amountfield.moc"
