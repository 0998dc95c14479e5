#pragma once
// Input rules of the edit fields, installed on existing widgets:
// the Enter chain, digit-only fields, upper-casing and trimming after every key release,
// trimming on leaving, and the yellow focus highlight.

#include <QList>
#include <QPair>
#include <QString>
#include <functional>

class QWidget;
class QLineEdit;
class QComboBox;
class QFrame;

namespace FieldRules {

// Enter (Return or the keypad's Enter) in `from` moves the focus to `to`; other keys are not
// affected. `from` may be an edit, an editable combo box, a memo or a button.
void enterMovesTo(QWidget *from, QWidget *to);
// True when `w` has an Enter rule of its own (enterMovesTo): a focused button with one follows
// it instead of being pressed by Enter.
bool hasEnterRule(const QWidget *w);
// A whole chain: Enter in chain[i] moves to chain[i + 1]; `closed` makes the last go to the first.
void enterChain(const QList<QWidget *> &chain, bool closed = true);

// What the digits of a digits-only field stand for; it decides what the focus arriving does, so
// every digits-only field names one of the two.
enum class Digits {
    // A count that the window fills in ("0" on a new card: places, members, notice days): the
    // focus arriving selects it whole (selectOnFocus), so that typing replaces it.
    Quantity,
    // An identifier the user typed (a card number, a VAT number, any other code): a click puts
    // the cursor where the user clicked, and the text is never selected for him.
    Code,
};

// Lets through the digits 0-9, Backspace, Delete, the left and right arrows (and Enter, for the
// chain); swallows every other key, Tab, Home and End included. Text that arrives another way (the
// context menu's paste, a drop, an input method) is refused whole unless it is digits alone; the
// field's typing limit, if it has one, stays in force. What the focus arriving does follows from
// `holds`.
void digitsOnly(QWidget *field, Digits holds);

// The four-digit year field (year windows, the deadlines' start panel, the payments summary):
// at most four characters, and digits only whether typed or pasted. A paste holding anything but
// digits is refused whole; the keys are those of digitsOnly, plus the paste shortcut. The year
// is selected whole when the focus arrives (selectOnFocus).
void yearOnly(QLineEdit *field);

// Focus arriving in the field by a click, Tab, Shift+Tab, an Enter chain or the program selects
// its whole text, so that the first key typed replaces the value instead of adding to it. A click
// selects when the button is released, unless the press dragged a selection of its own; a further
// click in the focused field places the cursor, and the arrows move it as ever. Focus coming back
// with the window's activation or from a popup menu leaves the text as it was.
// (The fields that hold a value the window sets: the amounts, the quantities, the years; never an
// identifier, where a click must put the cursor where the user clicked.)
void selectOnFocus(QLineEdit *field);

// A read-only field filled by choosing (a date from the picker, a file from the file dialog):
// Backspace and Delete empty it; Tab, Shift+Tab and a modifier pressed alone pass, so the
// keyboard can still move on; any other key, Enter included, runs `choose`.
void chooserField(QLineEdit *field, std::function<void()> choose);

// After every key release the text becomes itself upper-cased (a-z only) and/or trimmed.
enum Rule { Upper = 1, Trim = 2 };
void onKeyRelease(QWidget *field, int rules);
// On leaving the field the text becomes itself upper-cased and/or trimmed.
void onLeave(QWidget *field, int rules);

// The text of an edit, editable combo box, memo or label.
QString textOf(const QWidget *w);
// Setting the text of an edit or combo edit puts its cursor at the start, so that a long value
// shows its beginning.
void setTextOf(QWidget *w, const QString &text);

// The yellow rectangle `eff` + name that lies behind a field, 4 units larger on every side,
// shown while the field has the focus. The rectangle is created as a sibling of the field, named
// `effName`, and follows the field's geometry.
QFrame *focusHighlight(QWidget *field, const QString &effName);

}  // namespace FieldRules
