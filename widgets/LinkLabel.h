#pragma once
// The link texts of the help viewer, the about box and the credits box: underlined dark-blue
// text with the hand cursor that turns orange while the mouse is pressed on it and dark blue
// again on release. A picture beside the link can carry the same three handlers (attach).

#include <QLabel>

class ClickImage;

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString &text, QWidget *parent, const QString &objectName);

    // The picture beside the link: pressing, releasing and clicking it act as on the link.
    void attach(ClickImage *picture);

public slots:
    void MouseDown();  // orange
    void MouseUp();    // dark blue

signals:
    // A click: the text has turned dark blue again, the window opens its target.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void colour(const QColor &c);
    bool m_down = false;
};
