#pragma once
// A clickable picture: the toolbar commands, the arrows, the small check buttons and the start
// menu's pictures. It shows a picture with an optional caption drawn under it and the hand
// cursor, and reports presses, releases and clicks.

#include "widgets/Picture.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

class ClickImage : public QWidget {
    Q_OBJECT
public:
    explicit ClickImage(QWidget *parent = nullptr, const QString &objectName = QString(),
                        const QString &caption = QString(), const Picture &picture = Picture());

    void setPicture(const Picture &p);
    void setCaption(const QString &c);
    QString caption() const { return m_caption; }
    QSize sizeHint() const override;

signals:
    void clicked();
    void pressed();
    void released();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    Picture m_picture;
    QString m_caption;
    bool m_down = false;
};
