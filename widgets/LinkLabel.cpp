/*
 * Shows underlined dark-blue link text that turns orange while the left button is held on it; a
 * left release back inside the label emits clicked, and an attached picture's press, release and
 * click drive the same colours and signal.
 */
#include "widgets/LinkLabel.h"

#include "widgets/ClickImage.h"
#include "widgets/Look.h"

#include <QMouseEvent>

LinkLabel::LinkLabel(const QString &text, QWidget *parent, const QString &objectName)
    : QLabel(text, parent)
{
    setObjectName(objectName);
    QFont f = Look::tahoma(14);
    f.setUnderline(true);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    colour(Look::darkBlue());
}

void LinkLabel::attach(ClickImage *picture)
{
    connect(picture, &ClickImage::pressed, this, &LinkLabel::MouseDown);
    connect(picture, &ClickImage::released, this, &LinkLabel::MouseUp);
    connect(picture, &ClickImage::clicked, this, [this] {
        MouseUp();
        emit clicked();
    });
}

void LinkLabel::MouseDown() { colour(Look::orange()); }
void LinkLabel::MouseUp() { colour(Look::darkBlue()); }

void LinkLabel::colour(const QColor &c) { Look::textColour(this, c); }

void LinkLabel::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    m_down = true;
    MouseDown();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *e)
{
    // A release with no left press begun here is ignored, so a drag onto the link clicks nothing.
    if (e->button() != Qt::LeftButton || !m_down)
        return;
    m_down = false;
    MouseUp();
    if (rect().contains(e->position().toPoint()))
        emit clicked();
}
