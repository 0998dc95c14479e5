#pragma once
// A picture of the program's own, drawn when it is first needed: its size is known at once, its
// pixels only when a window that shows it is painted. The windows are all created at start-up
// and most are never shown, so they do not pay for drawing their pictures.

#include <QPixmap>
#include <QSize>
#include <functional>
#include <memory>

class Picture {
public:
    Picture() = default;
    Picture(const QSize &size, std::function<QPixmap()> draw);
    Picture(const QPixmap &drawn);  // NOLINT: a drawn pixmap is a picture too

    bool isNull() const { return !d || d->size.isEmpty(); }
    QSize size() const { return d ? d->size : QSize(); }
    // The pixels, drawn on the first call.
    const QPixmap &pixmap() const;

private:
    struct State {
        QSize size;
        std::function<QPixmap()> draw;
        QPixmap pixels;
        bool drawn = false;
    };
    std::shared_ptr<State> d;
};
