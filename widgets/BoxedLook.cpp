#include "widgets/BoxedLook.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>

namespace BoxedLook {

namespace {

const char kBoxed[] = "velmoraBoxedLook";

// Paints the box before the edit paints its text over it: the edit's own background is
// transparent and it draws no frame, so the box is all the user sees of it. The colour is read
// from the field's focus at each repaint; a focus change only asks for one.
class BoxPainter : public QObject {
public:
    explicit BoxPainter(QLineEdit *field) : QObject(field), m_field(field) {}

    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::Paint: {
            QPainter p(m_field);
            const QRect r = m_field->rect();
            p.fillRect(r, m_field->hasFocus() ? focusFill() : fill());
            p.setPen(border());
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(0, 0, -1, -1));
            break;
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            m_field->update();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QLineEdit *m_field;
};

}  // namespace

void install(QLineEdit *field)
{
    if (!field || has(field))
        return;
    field->setProperty(kBoxed, true);
    field->setFrame(false);
    QPalette pal = field->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(g, QPalette::Base, Qt::transparent);
    field->setPalette(pal);
    field->setAutoFillBackground(false);
    // Room between the border and the text, as the frame left it.
    field->setTextMargins(4, 2, 4, 2);
    field->installEventFilter(new BoxPainter(field));
}

bool has(const QWidget *field) { return field && field->property(kBoxed).toBool(); }

}  // namespace BoxedLook
