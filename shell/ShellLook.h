#pragma once
// The frame and the generated pictures of the shell's windows.

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

class QWidget;
class QLabel;

namespace ShellLook {

// A fixed border and no window buttons, `size` units large; the caption begins with a blank.
void fixedWindow(QWidget *w, const QSize &size, const QString &caption);
// Centres `w` on `over` (its owner) or, without one, on the screen.
void centre(QWidget *w, QWidget *over = nullptr);

// A label showing a generated picture, named `name`.
QLabel *picture(QWidget *parent, const QString &name, const QPixmap &pm, int x, int y);
// A plain rectangle of one colour, named `name`, lying behind its siblings.
QWidget *rectangle(QWidget *parent, const QString &name, const QColor &c, int x, int y, int w, int h);

}  // namespace ShellLook

// Our own pictures, drawn with QPainter.
namespace ShellPictures {
QPixmap logo(int size);                                    // the round "V" mark
QPixmap banner(const QString &text, const QSize &size, const QColor &colour, int pixelSize,
               bool shadow = true);                        // a title written as a picture
QPixmap padlock(int size);
QPixmap key(int size);
QPixmap nameButton(const QString &text, const QSize &size, const QColor &colour);
QPixmap archive(const QString &glyph, const QColor &colour, int size);
QPixmap pdf(int size);
QPixmap envelope(int size);
QPixmap globe(int size);
QPixmap roundCommand(const QString &glyph, const QColor &colour, int size);
QPixmap warning(const QSize &size);      // the about box's large picture
QPixmap splash(const QSize &size);       // the credits box's large picture
}  // namespace ShellPictures
