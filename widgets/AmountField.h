#pragma once
// An amount field: an edit that holds an amount text (core/Amount.h).
//  - Keys: the digits, the comma (one), Backspace, Delete and the left and right arrows go
//    through; every other key is swallowed (Tab, Home, End, blanks, letters, Ctrl+V ...).
//    Enter goes through for the window's Enter chain, or is swallowed where a window has none.
//  - Text that arrives another way (the context menu's paste, a drop, an input method) is
//    refused whole when it would leave more than digits and one comma; a text loaded into the
//    field by the program is never refused, and can be edited down from there.
//  - Leaving the field rewrites its text by the amount rule ("" → "0,00", "12" → "12,00",
//    "1,23456" → "1,2346", "abc" → "0,00"), once the user has edited it since the program last
//    set it: a stored value that the user did not touch ("1.500,00", "circa 500") stays as it
//    was loaded, and is saved back byte for byte. The window losing the activation (a modal
//    window, another application) or a popup menu opening over the field is not leaving it.
//  - Where the field stands for a card slot (fitSlot), what the user types never settles into a
//    longer text than the slot holds: a key or a paste whose settled text would not fit is
//    refused, as a key typed at a typing limit is, so the field shows what is stored.
//  - The focus arriving selects the whole text (FieldRules::selectOnFocus): typing replaces it.

#include <QObject>

class QEvent;
class QLineEdit;
class QWidget;

class AmountField : public QObject {
public:
    enum class Enter { Passes, Swallowed };

    // Makes `field` an amount field; the filter lives as long as the field.
    static void install(QLineEdit *field, Enter enter = Enter::Passes);
    // Rewrites the field's text by the leaving rule now, as leaving it would (only when the user
    // edited it since the program last set it): saving calls it on each amount field, since a
    // click on a command does not take the focus from the field being typed.
    static void settle(QLineEdit *field);
    // settle on every amount field of `window`.
    static void settleAll(QWidget *window);
    // Bounds what the user can type in an amount field to what settles into `slot` characters;
    // does nothing to a field that is not an amount field.
    static void fitSlot(QLineEdit *field, int slot);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AmountField(QLineEdit *field, Enter enter);

    QLineEdit *m_field;
    Enter m_enter;
};
