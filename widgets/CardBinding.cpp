#include "widgets/CardBinding.h"

#include "widgets/FieldRules.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>
#include <QWidget>

namespace CardBinding {

namespace {

// Refuses a user edit that makes the text longer than the limit and longer than it was.
// A text set by the program arrives with the edit unmodified (setText clears the edit's
// modified state before validating), so it is always accepted whole.
class TypingLimit : public QValidator {
public:
    TypingLimit(QLineEdit *edit, int limit)
        : QValidator(edit), m_edit(edit), m_limit(limit), m_last(edit->text())
    {
        setObjectName(QStringLiteral("typingLimit"));
        connect(edit, &QLineEdit::textChanged, this, [this](const QString &t) { m_last = t; });
    }
    int limit() const { return m_limit; }

    State validate(QString &input, int &) const override
    {
        if (input.size() <= m_limit || !m_edit || !m_edit->isModified())
            return Acceptable;
        return input.size() <= m_last.size() ? Acceptable : Invalid;
    }

private:
    QPointer<QLineEdit> m_edit;
    int m_limit;
    QString m_last;  // the text before the edit being validated
};

QLineEdit *lineEditOf(const QWidget *w)
{
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return const_cast<QLineEdit *>(e);
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return c->lineEdit();
    return nullptr;
}

}  // namespace

void limitTyping(QWidget *field, int limit)
{
    QLineEdit *e = lineEditOf(field);
    if (!e)
        return;
    if (auto *old = dynamic_cast<TypingLimit *>(const_cast<QValidator *>(e->validator()))) {
        e->setValidator(nullptr);
        delete old;
    }
    if (limit > 0)
        e->setValidator(new TypingLimit(e, limit));
}

int typingLimit(const QWidget *field)
{
    const QLineEdit *e = lineEditOf(field);
    const auto *v = e ? dynamic_cast<const TypingLimit *>(e->validator()) : nullptr;
    return v ? v->limit() : 0;
}

int slotLimit(const CardField &f) { return f.kind == SlotKind::Chars ? f.capacity - 1 : f.capacity; }

QWidget *component(QWidget *window, const CardLayout &layout, int i)
{
    return window->findChild<QWidget *>(layout.field(i).component);
}

void fieldsToWindow(const CardView &card, QWidget *window, const QList<int> &fields)
{
    const CardLayout &l = card.layout();
    for (int i : fields) {
        QWidget *w = component(window, l, i);
        if (!w)
            continue;
        // A field shown by a check box is a yes/no flag, whatever its slot: ticked for "Sì",
        // cleared for "No", left as it was for any other text.
        if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            if (const std::optional<bool> f = card.flag(i))
                b->setChecked(*f);
            continue;
        }
        FieldRules::setTextOf(w, card.text(i));
    }
}

void toWindow(const CardView &card, QWidget *window)
{
    QList<int> all;
    for (int i = 0; i < card.layout().fieldCount(); ++i)
        all.append(i);
    fieldsToWindow(card, window, all);
}

void fromWindow(QWidget *window, Card &card)
{
    const CardLayout &l = card.layout();
    for (int i = 0; i < l.fieldCount(); ++i) {
        QWidget *w = component(window, l, i);
        if (!w)
            continue;
        if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            card.setFlag(i, b->isChecked());
            continue;
        }
        card.setText(i, FieldRules::textOf(w));
    }
}

}  // namespace CardBinding
