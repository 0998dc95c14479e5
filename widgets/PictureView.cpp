/*
 * Holds a Picture and takes its size as its first size and its size hint. It asks for the pixels
 * only in paintEvent, so the Picture is drawn the first time the view is painted.
 */
#include "widgets/PictureView.h"

#include <QPainter>

PictureView::PictureView(QWidget *parent, const QString &objectName, const Picture &picture)
    : QWidget(parent), m_picture(picture)
{
    setObjectName(objectName);
    if (!picture.isNull())
        resize(picture.size());
}

void PictureView::setPicture(const Picture &p)
{
    m_picture = p;
    updateGeometry();
    update();
}

void PictureView::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // At its own size, centred; smaller only where the view is smaller than the picture.
    QSize s = m_picture.size();
    // A 200x100 picture in a 100x100 view is drawn at 100x50; a picture smaller than the view is
    // never enlarged.
    if (s.width() > width() || s.height() > height())
        s.scale(size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), s);
    target.moveCenter(rect().center());
    painter.drawPixmap(target, m_picture.pixmap());
}
