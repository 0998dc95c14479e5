#pragma once
#include "widgets/Picture.h"

#include <QWidget>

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
