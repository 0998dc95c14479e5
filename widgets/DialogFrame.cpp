#include "widgets/DialogFrame.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace DialogFrame {

namespace {

// The frame the window manager gave the last window placed: the best guess for the next one,
// whose own frame is known only once it is on screen.
QMargins g_lastFrame;

// Whether `m` is a frame the window manager has finished putting around a window: while it does,
// the frame measured can be a passing one (a frame window not yet sized gives negative borders),
// and before it, none.
bool framed(const QMargins &m)
{
    return !m.isNull() && m.left() >= 0 && m.top() >= 0 && m.right() >= 0 && m.bottom() >= 0;
}

// The frame of a window as the window manager has it now.
QRect frameOf(QWidget *w) { return w->windowHandle() ? w->windowHandle()->frameGeometry() : w->frameGeometry(); }

// Places its window at every showing by the program (see place()).
class Placer : public QObject {
public:
    Placer(QWidget *w, Place place) : QObject(w), m_window(w), m_place(place) { w->installEventFilter(this); }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == m_window && e->type() == QEvent::Show && !e->spontaneous()) {
            // The show event comes before the window is mapped: placed now, it appears in place.
            QWindow *handle = m_window->windowHandle();
            if (handle && handle != m_handle) {
                m_handle = handle;
                handle->installEventFilter(this);
            }
            const QMargins own = handle ? handle->frameMargins() : QMargins();
            m_frame = framed(own) ? own : g_lastFrame;
            moveTo(m_frame);
        } else if (o == m_handle && (e->type() == QEvent::Expose || e->type() == QEvent::Move) &&
                   m_handle->isVisible()) {
            // The frame is known once the window manager has framed the window (seen when the
            // window shows or moves, and not before); a window manager can build it in steps.
            // Each time it turns out other than the frame the window was placed with, the window
            // is placed again; a move by the user keeps the frame, and the window stays where
            // the user put it.
            const QMargins real = m_handle->frameMargins();
            if (framed(real)) {
                g_lastFrame = real;
                if (real != m_frame) {
                    m_frame = real;
                    moveTo(real);
                }
            }
        }
        return false;
    }

private:
    void moveTo(const QMargins &frame)
    {
        QWidget *owner = m_window->parentWidget() ? m_window->parentWidget()->window() : nullptr;
        const bool overOwner = m_place == Place::OverOwner && owner && owner->isVisible() && !owner->isMinimized();
        QScreen *s = overOwner && owner->screen() ? owner->screen() : m_window->screen();
        if (!s)
            s = QGuiApplication::primaryScreen();
        if (!s)
            return;
        const QRect screen = s->availableGeometry();
        const QRect target = centred(m_window->size().grownBy(frame), overOwner ? frameOf(owner) : screen, screen);
        // The window's own top left corner, inside the frame; move() offsets it by the frame
        // that Qt knows for the window (none before the window manager has framed it).
        const QPoint inside = target.topLeft() + QPoint(frame.left(), frame.top());
        const QPoint known = m_window->geometry().topLeft() - m_window->pos();
        m_window->move(inside - known);
    }

    QWidget *m_window;
    Place m_place;
    QPointer<QWindow> m_handle;
    QMargins m_frame;  // the frame the window was placed with
};

}  // namespace

void fixed(QDialog *d, const QString &caption, Place where)
{
    d->setWindowTitle(caption);
    d->setWindowFlags(withoutWindowButtons());
    if (d->layout())
        d->layout()->setSizeConstraint(QLayout::SetFixedSize);
    place(d, where);
}

void place(QWidget *w, Place where) { new Placer(w, where); }

QRect centred(const QSize &frame, const QRect &over, const QRect &screen)
{
    QRect r(QPoint(0, 0), frame);
    r.moveCenter(over.center());
    // Into the screen: the right and bottom edges first, then the left and top ones, so that
    // the title bar stays on screen where the frame is larger than the screen.
    if (r.right() > screen.right())
        r.moveRight(screen.right());
    if (r.bottom() > screen.bottom())
        r.moveBottom(screen.bottom());
    if (r.left() < screen.left())
        r.moveLeft(screen.left());
    if (r.top() < screen.top())
        r.moveTop(screen.top());
    return r;
}

Qt::WindowFlags withoutWindowButtons(Qt::WindowType type)
{
    return type | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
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
