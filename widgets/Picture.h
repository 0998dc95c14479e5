#pragma once
// A picture of the program's own, drawn when it is first needed: its size is known at once, its
// pixels only when a window that shows it is painted. The windows are all created at start-up
// and most are never shown, so they do not pay for drawing their pictures.

#include <QPixmap>
#include <QSize>
#include <QWidget>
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

// A decoration that shows a picture at its size (logos, titles, the large pictures of the boxes).
class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(QWidget *parent = nullptr, const QString &objectName = QString(),
                         const Picture &picture = Picture());
    void setPicture(const Picture &p);
    const Picture &picture() const { return m_picture; }
    QSize sizeHint() const override { return m_picture.size(); }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Picture m_picture;
};
