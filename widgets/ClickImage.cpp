/*
 * Draws a picture, scaled to keep its proportions and centred, over an optional caption line, and
 * turns left-button presses into pressed, released and clicked signals. The pressed state set by a
 * press is read by painting and by the release; changing the picture or caption asks for a new
 * size and a repaint.
 */
#include "widgets/ClickImage.h"

#include "widgets/Look.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

ClickImage::ClickImage(QWidget *parent, const QString &objectName, const QString &caption,
                       const Picture &picture)
    : QWidget(parent), m_picture(picture), m_caption(caption)
{
    setObjectName(objectName);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    if (!caption.isEmpty())
        setToolTip(QString());
}

void ClickImage::setPicture(const Picture &p)
{
    m_picture = p;
    updateGeometry();
    update();
}

void ClickImage::setCaption(const QString &c)
{
    m_caption = c;
    updateGeometry();
    update();
}

QSize ClickImage::sizeHint() const
{
    // A null picture asks for 32×32. A caption widens this to its text plus 8 and adds a line plus
    // 2: a 32×32 picture with a 50-pixel caption in a 14-pixel font gives 58×48.
    QSize s = m_picture.isNull() ? QSize(32, 32) : m_picture.size();
    if (!m_caption.isEmpty()) {
        QFontMetrics fm(font());
        s.setWidth(qMax(s.width(), fm.horizontalAdvance(m_caption) + 8));
        s.setHeight(s.height() + fm.height() + 2);
    }
    return s;
}

void ClickImage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QRect area = rect();
    // The bottom band of a line's height plus 2 is kept for the caption, so the picture scales
    // into what is left.
    if (!m_caption.isEmpty())
        area.setBottom(area.bottom() - fontMetrics().height() - 2);
    if (!m_picture.isNull()) {
        QSize ps = m_picture.size().scaled(area.size(), Qt::KeepAspectRatio);
        QRect target(QPoint(0, 0), ps);
        target.moveCenter(area.center());
        // The one-pixel shift while the button is held is the only pressed look.
        if (m_down)
            target.translate(1, 1);
        p.drawPixmap(target, m_picture.pixmap());
    }
    if (!m_caption.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        QRect cap(0, area.bottom() + 2, width(), fontMetrics().height());
        p.drawText(cap, Qt::AlignHCenter | Qt::AlignVCenter, m_caption);
    }
}

void ClickImage::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    m_down = true;
    update();
    emit pressed();
}

void ClickImage::mouseReleaseEvent(QMouseEvent *e)
{
    // A release counts only after a left press on this widget.
    if (e->button() != Qt::LeftButton || !m_down)
        return;
    m_down = false;
    update();
    emit released();
    // Released is always sent, but clicked only when the release is inside the widget, so dragging
    // out cancels the click.
    if (rect().contains(e->position().toPoint()))
        emit clicked();
}
