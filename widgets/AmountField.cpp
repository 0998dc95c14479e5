#include "widgets/AmountField.h"

#include "core/Amount.h"
#include "widgets/FieldRules.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

namespace {

// Every change of the edit's text by the user (typing, the context menu's paste, a drop, an input
// method) passes through the validator, and the edit takes back a change that turns a typable
// text into one that is not. Texts set by the program are not checked, and once the text is not
// typable (a stored value loaded as it is) the edit refuses nothing, so it can be corrected.
// Where the field stands for a card slot, a typable text must also settle into the slot.
class TypableText : public QValidator {
public:
    explicit TypableText(QObject *parent) : QValidator(parent) { setObjectName(QStringLiteral("amountRule")); }
    State validate(QString &input, int &) const override
    {
        if (!Amount::isTypable(input))
            return Invalid;
        return m_slot <= 0 || Amount::leave(input).size() <= m_slot ? Acceptable : Invalid;
    }
    void setSlot(int slot) { m_slot = slot; }

private:
    int m_slot = 0;
};

TypableText *ruleOf(QLineEdit *field)
{
    auto *v = field ? field->findChild<QValidator *>(QStringLiteral("amountRule"), Qt::FindDirectChildrenOnly)
                    : nullptr;
    return dynamic_cast<TypableText *>(v);
}

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

AmountField::AmountField(QLineEdit *field, Enter enter) : QObject(field), m_field(field), m_enter(enter) {}

void AmountField::install(QLineEdit *field, Enter enter)
{
    if (!field)
        return;
    field->setValidator(new TypableText(field));
    field->installEventFilter(new AmountField(field, enter));
    FieldRules::selectOnFocus(field);
}

void AmountField::fitSlot(QLineEdit *field, int slot)
{
    if (TypableText *rule = ruleOf(field))
        rule->setSlot(slot);
}

void AmountField::settleAll(QWidget *window)
{
    if (!window)
        return;
    for (QLineEdit *e : window->findChildren<QLineEdit *>())
        if (ruleOf(e))
            settle(e);
}

void AmountField::settle(QLineEdit *field)
{
    // A text the user has not edited since the program set it is kept as it is: setText clears
    // the edit's modified state, every change by the user sets it.
    if (!field || !field->isModified())
        return;
    const QString text = field->text();
    const QString left = Amount::leave(text);
    if (left != text)
        field->setText(left);
}

bool AmountField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_field)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *k = static_cast<QKeyEvent *>(event);
        if (isEnter(k->key()))
            return m_enter == Enter::Swallowed;
        const QString selected = m_field->selectedText();
        const Amount::Edit at{m_field->text(),
                              selected.isEmpty() ? m_field->cursorPosition() : m_field->selectionStart(),
                              int(selected.size())};
        return !Amount::keyPasses(k->key(), k->modifiers(), k->text(), at);
    }
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        settle(m_field);
        break;
    }
    default:
        break;
    }
    return false;
}
