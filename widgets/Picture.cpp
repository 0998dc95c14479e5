/*
 * Copies of a Picture share one State, so the draw function runs at most once for all of them:
 * pixmap() calls it on first use, keeps the pixels and releases the function.
 */
#include "widgets/Picture.h"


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
    // A default Picture has no State and gets this one empty pixmap.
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
