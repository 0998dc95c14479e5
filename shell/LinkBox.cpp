/*
 * Base of the about and credits boxes. The constructor names the dialog, fixes its size, caption
 * and placement, and paints the gradient. A subclass then calls addLinkAndClose, which makes the
 * picture, lnkWeb and btnChiudi. A click on the link or its picture goes to the subclass's own
 * lnkWebClick.
 */
#include "shell/LinkBox.h"

#include "widgets/ClickImage.h"
#include "widgets/Look.h"
#include "widgets/LinkLabel.h"
#include "widgets/ShellLook.h"

#include <QPushButton>

LinkBox::LinkBox(QWidget *parent, const QString &name, const QString &caption, const QSize &size,
                 const QColor &top, const QColor &bottom, DialogFrame::Place place)
    : Showing<QDialog>(parent)
{
    setObjectName(name);
    ShellLook::fixedWindow(this, size, caption, place);
    Look::gradient(this, top, bottom);
}

void LinkBox::addLinkAndClose(const QString &linkText, const QString &pictureName,
                              const Picture &picture, int x, int y)
{
    auto *img = new ClickImage(this, pictureName, QString(), picture);
    img->setGeometry(QRect(QPoint(x, y), picture.size()));
    lnkWeb = new LinkLabel(linkText, this, QStringLiteral("lnkWeb"));
    lnkWeb->adjustSize();
    // The label sits 8 units right of the picture, centred on its height. With a 36-unit picture
    // at (20, 336) and a label 20 high, it lands at (64, 344).
    lnkWeb->move(x + picture.size().width() + 8, y + (picture.size().height() - lnkWeb->height()) / 2);
    lnkWeb->attach(img);
    connect(lnkWeb, &LinkLabel::clicked, this, &LinkBox::lnkWebClick);

    btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    btnChiudi->setAutoDefault(false);  // only a focused "Chiudi" answers Return
    // Placed from width() and height(), so the size fixed in the constructor must already hold: 20
    // units from the right edge and 18 from the bottom.
    btnChiudi->setGeometry(width() - 130, height() - 50, 110, 32);
    connect(btnChiudi, &QPushButton::clicked, this, &LinkBox::btnChiudiClick);
}

void LinkBox::btnChiudiClick() { close(); }
