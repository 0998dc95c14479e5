#pragma once
// The frame and the generated pictures of the shell's windows.

#include "widgets/Picture.h"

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

// A decoration showing a generated picture at its size, named `name`.
PictureView *picture(QWidget *parent, const QString &name, const Picture &pm, int x, int y);
// A plain rectangle of one colour, named `name`, lying behind its siblings.
QWidget *rectangle(QWidget *parent, const QString &name, const QColor &c, int x, int y, int w, int h);

}  // namespace ShellLook

// Our own pictures, drawn with QPainter when first shown.
namespace ShellPictures {
Picture logo(int size);                                    // the round "V" mark
Picture banner(const QString &text, const QSize &size, const QColor &colour, int pixelSize,
               bool shadow = true);                        // a title written as a picture
Picture padlock(int size);
Picture key(int size);
Picture nameButton(const QString &text, const QSize &size, const QColor &colour);
Picture archive(const QString &glyph, const QColor &colour, int size);
Picture pdf(int size);
Picture envelope(int size);
Picture globe(int size);
Picture roundCommand(const QString &glyph, const QColor &colour, int size);
Picture warning(const QSize &size);      // the about box's large picture
Picture splash(const QSize &size);       // the credits box's large picture
}  // namespace ShellPictures
