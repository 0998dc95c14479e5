#include "widgets/DialogFrame.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPushButton>
#include <QScreen>

namespace DialogFrame {

namespace {
// Moves the dialog to the middle of its screen each time it is shown.
class ScreenCentre : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show) {
            auto *w = static_cast<QWidget *>(o);
            QScreen *s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
            if (s) {
                QRect r = w->frameGeometry();
                r.moveCenter(s->availableGeometry().center());
                w->move(r.topLeft());
            }
        }
        return false;
    }
};
}  // namespace

void fixed(QDialog *d, const QString &caption, Place place)
{
    d->setWindowTitle(caption);
    d->setWindowFlags(withoutWindowButtons());
    if (d->layout())
        d->layout()->setSizeConstraint(QLayout::SetFixedSize);
    if (place == Place::ScreenCentre)
        d->installEventFilter(new ScreenCentre(d));
    // A dialog with an owner appears over it (the dialog's own placement).
}

Qt::WindowFlags withoutWindowButtons(Qt::WindowType type)
{
    return type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Return in a field of the dialog never presses a button by itself; a focused button
    // answers Return (Look::installButtonKeys).
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

}  // namespace DialogFrame
