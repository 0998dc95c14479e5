#pragma once
// What the password gate and the change-password window share: the same frame (a fixed window
// with a gradient, the white band with logo and title, a picture on the left), the same texts,
// masked fields and buttons, the hidden memory label, and an OK button that stays disabled until
// every field holds something besides blanks.

#include "widgets/Picture.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

class QWidget;
class QLabel;
class QLineEdit;
class QPushButton;

namespace PasswordFrame {

// The dark blue of the windows' texts.
QColor textColour();

// The frame: `w` becomes a fixed 640 x 390 window with `caption`, and shows `picture` (named
// `pictureName`) on the left at height `pictureY`.
void build(QWidget *w, const QString &caption, const QString &pictureName, const Picture &picture, int pictureY);
// A line of text in bold Verdana.
QLabel *text(QWidget *parent, const char *name, const QString &text, const QRect &geometry,
             const QColor &colour = textColour());
// A masked field in large bold Verdana.
QLineEdit *passwordField(QWidget *parent, const char *name, const QRect &geometry);
// A button on the bottom row; Return on a field never presses it by itself.
QPushButton *button(QWidget *parent, const char *name, const QString &text, int x, int width = 100);
// The hidden label `lblMemory`, which holds the typed value while it is checked.
QLabel *memory(QWidget *parent);

// True when every field holds something besides blanks and control characters.
bool filled(const QList<QLineEdit *> &fields);
// Keeps `ok` enabled only while the fields are filled: checked as their text changes and as
// each key is released. `ok` starts disabled.
void enableWhenFilled(QPushButton *ok, const QList<QLineEdit *> &fields);

}  // namespace PasswordFrame
