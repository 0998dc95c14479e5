#pragma once
// What the about box and the credits box share: a fixed box with a gradient, a "Chiudi" button
// and a link text with its picture, whose click opens the box's own target.

#include "widgets/DialogFrame.h"
#include "widgets/Picture.h"
#include "widgets/Showing.h"

#include <QDialog>

class QPushButton;
class ClickImage;
class LinkLabel;

class LinkBox : public Showing<QDialog> {
    Q_OBJECT
public:
    QPushButton *btnChiudi = nullptr;
    LinkLabel *lnkWeb = nullptr;

public slots:
    void btnChiudiClick();
    virtual void lnkWebClick() = 0;

protected:
    LinkBox(QWidget *parent, const QString &name, const QString &caption, const QSize &size,
            const QColor &top, const QColor &bottom, DialogFrame::Place place);
    // The link text at (x, y) with its picture `pictureName` just left of it, and the
    // "Chiudi" button in the bottom right corner.
    void addLinkAndClose(const QString &linkText, const QString &pictureName, const Picture &picture,
                         int x, int y);
};
