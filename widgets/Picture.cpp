#include "widgets/Picture.h"

#include <QPainter>

Picture::Picture(const QSize &size, std::function<QPixmap()> draw)
    : d(std::make_shared<State>(State{size, std::move(draw), QPixmap(), false}))
{
}

Picture::Picture(const QPixmap &drawn)
    : d(std::make_shared<State>(State{drawn.deviceIndependentSize().toSize(), nullptr, drawn, true}))
{
}

const QPixmap &Picture::pixmap() const
{
    static const QPixmap none;
    if (!d)
        return none;
    if (!d->drawn) {
        d->pixels = d->draw ? d->draw() : QPixmap();
        d->draw = nullptr;
        d->drawn = true;
    }
    return d->pixels;
}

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
    if (s.width() > width() || s.height() > height())
        s.scale(size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), s);
    target.moveCenter(rect().center());
    painter.drawPixmap(target, m_picture.pixmap());
}
