/*
 * Sets up the shell's fixed windows and builds their decorations as child widgets: a picture view
 * sized to its picture, and a one-colour rectangle placed beneath its siblings.
 */
#include "widgets/ShellLook.h"

#include "widgets/DialogFrame.h"
#include "widgets/Look.h"

#include <QWidget>

namespace ShellLook {

void fixedWindow(QWidget *w, const QSize &size, const QString &caption, DialogFrame::Place place)
{
    // The flags set below include the window type, so a dialog stays a dialog and any other type
    // becomes a plain window.
    const Qt::WindowType base = w->windowType() == Qt::Dialog ? Qt::Dialog : Qt::Window;
    w->setWindowFlags(DialogFrame::withoutWindowButtons(base) | Qt::MSWindowsFixedSizeDialogHint);
    w->setFixedSize(size);
    w->setWindowTitle(caption);
    DialogFrame::place(w, place);
}

PictureView *picture(QWidget *parent, const QString &name, const Picture &pm, int x, int y)
{
    auto *l = new PictureView(parent, name, pm);
    l->setGeometry(QRect(QPoint(x, y), pm.size()));
    return l;
}

QWidget *rectangle(QWidget *parent, const QString &name, const QColor &c, int x, int y, int w, int h)
{
    auto *r = new QWidget(parent);
    r->setObjectName(name);
    Look::solid(r, c);
    r->setGeometry(x, y, w, h);
    r->lower();
    return r;
}

}  // namespace ShellLook
