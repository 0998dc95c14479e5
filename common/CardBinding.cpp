/*
 * Copies a card's fields to and from the widgets of a window, finding each field's widget as the
 * window's child named by the layout's `component` for that field. Flag fields go through a
 * checkable button, and every other field goes through `FieldRules` text. `toWindow` lists every
 * field index and passes it to `fieldsToWindow`, while `fromWindow` writes every field back into
 * the card. A field with no widget is skipped.
 */
#include "common/CardBinding.h"

#include "common/FieldRules.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QWidget>

namespace CardBinding {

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
        if (l.field(i).kind == SlotKind::Flag) {
            if (auto *b = qobject_cast<QAbstractButton *>(w)) {
                const std::optional<bool> f = card.flag(i);
                // A flag with no value leaves the button as it stands.
                if (f)
                    b->setChecked(*f);
            }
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
        if (l.field(i).kind == SlotKind::Flag) {
            // A flag field whose widget is not a button is left unchanged on the card.
            if (auto *b = qobject_cast<QAbstractButton *>(w))
                card.setFlag(i, b->isChecked());
            continue;
        }
        card.setText(i, FieldRules::textOf(w));
    }
}

}  // namespace CardBinding
