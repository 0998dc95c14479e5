/*
 * Keeps the picture at full size and scales it only when painting: setImage stores it, repaints
 * and signals, and paintEvent draws it into the rectangle that pictureRect works out. A left press
 * followed by a left release inside the box emits clicked.
 */
#include "widgets/PhotoBox.h"

#include <QMouseEvent>
#include <QPainter>

PhotoBox::PhotoBox(QWidget *parent, const QString &objectName, const QSize &area)
    : QWidget(parent), m_area(area)
{
    setObjectName(objectName);
    if (area.isValid())
        setFixedSize(area);
}

void PhotoBox::setImage(const QImage &image)
{
    m_image = image;
    update();
    emit imageChanged();
}

QRect PhotoBox::pictureRect() const
{
    if (m_image.isNull())
        return {};
    // Fits the box while keeping the picture's proportions: a 400x300 picture in a 200x200 box
    // becomes 200x150 and is centred 25 pixels from the top.
    QRect target(QPoint(0, 0), m_image.size().scaled(size(), Qt::KeepAspectRatio));
    target.moveCenter(rect().center());
    return target;
}

void PhotoBox::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(pictureRect(), m_image);
}

void PhotoBox::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        m_down = true;
}

void PhotoBox::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton || !m_down)
        return;
    m_down = false;
    // A release outside the box, after the pointer was dragged off it, gives no click.
    if (rect().contains(e->position().toPoint()))
        emit clicked();
}
