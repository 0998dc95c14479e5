#include "widgets/CardBinding.h"

#include "widgets/FieldRules.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QValidator>
#include <QWidget>

namespace CardBinding {

namespace {

// Keeps a user edit within the limit: what the user inserts (typed, pasted or dropped) is cut
// to the room left, as typing it key by key would stop at the limit. A text that was already
// longer than the limit may be shortened but not lengthened.
// A text set by the program arrives with the edit unmodified (setText clears the edit's
// modified state before validating), so it is always accepted whole.
//
// A rule of its own that the field already had (an amount field's typable text) keeps working:
// the limit asks it first, and what it refuses stays refused.
class TypingLimit : public QValidator {
public:
    TypingLimit(QLineEdit *edit, int limit, const QValidator *inner)
        : QValidator(edit), m_edit(edit), m_limit(limit), m_last(edit->text()), m_inner(inner)
    {
        setObjectName(QStringLiteral("typingLimit"));
        connect(edit, &QLineEdit::textChanged, this, [this](const QString &t) { m_last = t; });
    }
    int limit() const { return m_limit; }
    const QValidator *inner() const { return m_inner; }

    State validate(QString &input, int &pos) const override
    {
        if (m_inner && m_inner->validate(input, pos) == Invalid)
            return Invalid;
        const qsizetype room = qMax<qsizetype>(m_limit, m_last.size());
        if (input.size() <= room || !m_edit || !m_edit->isModified())
            return Acceptable;
        // The edit replaced the middle of the old text with new characters: the common start
        // and end of the old and new texts are what it kept.
        qsizetype head = 0;
        const qsizetype shortest = qMin(input.size(), m_last.size());
        while (head < shortest && input.at(head) == m_last.at(head))
            ++head;
        qsizetype tail = 0;
        while (tail < shortest - head && input.at(input.size() - 1 - tail) == m_last.at(m_last.size() - 1 - tail))
            ++tail;
        const qsizetype inserted = input.size() - head - tail;
        const qsizetype excess = input.size() - room;
        if (inserted < excess)
            return Invalid;  // cannot happen: an edit grows the text by at most what it inserts
        qsizetype keep = inserted - excess;
        // A surrogate pair is kept whole or not at all.
        if (keep > 0 && input.at(head + keep - 1).isHighSurrogate())
            --keep;
        if (keep == 0)
            return Invalid;  // nothing fits: the edit is undone, as a key typed at the limit is
        input.remove(head + keep, inserted - keep);
        pos = int(head + keep);
        return input.size() <= room ? Acceptable : Invalid;
    }

private:
    QPointer<QLineEdit> m_edit;
    int m_limit;
    QString m_last;  // the text before the edit being validated
    QPointer<const QValidator> m_inner;
};

// A memo's text as the card keeps it: its lines joined by CR LF, as the memos of the program's
// earlier versions stored them. (Reading takes CR LF, LF or CR alike.)
QString storedText(const QWidget *w)
{
    QString t = FieldRules::textOf(w);
    if (qobject_cast<const QPlainTextEdit *>(w))
        t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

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
    const QValidator *inner = e->validator();
    if (auto *old = dynamic_cast<TypingLimit *>(const_cast<QValidator *>(e->validator()))) {
        inner = old->inner();
        e->setValidator(nullptr);
        delete old;
    }
    e->setValidator(limit > 0 ? new TypingLimit(e, limit, inner) : inner);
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
        FieldRules::setTextOf(w, card.shown(i));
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
        card.setText(i, storedText(w));
    }
}

}  // namespace CardBinding
