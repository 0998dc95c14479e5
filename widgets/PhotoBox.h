#pragma once
// A photograph box: an area of fixed size that shows a picture scaled to fit, keeping its
// proportions, centred (larger pictures are reduced, smaller ones enlarged). It holds the
// picture itself, at its own size, so that copying a box or writing it to a file keeps every
// pixel. A click on it is reported.

#include <QImage>
#include <QWidget>

class PhotoBox : public QWidget {
    Q_OBJECT
public:
    explicit PhotoBox(QWidget *parent = nullptr, const QString &objectName = QString(),
                      const QSize &area = QSize());

    void setImage(const QImage &image);
    const QImage &image() const { return m_image; }
    // Copies the picture of another box.
    void assign(const PhotoBox &other) { setImage(other.image()); }

    // Where the picture lies inside the box (empty without a picture).
    QRect pictureRect() const;

    QSize sizeHint() const override { return m_area.isValid() ? m_area : QWidget::sizeHint(); }

signals:
    void clicked();
    void imageChanged();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QImage m_image;
    QSize m_area;
    bool m_down = false;
};
