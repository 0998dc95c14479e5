#pragma once
// Our own pictures, drawn with QPainter when first shown (see Picture): the tiles of the
// commands and dialogs, and the shell's logos, titles and large pictures.

#include "widgets/Picture.h"

#include <QColor>
#include <QSize>
#include <QString>

namespace Pictures {
// A generated picture: a rounded tile in `colour` with `glyph` (a symbol or a few letters)
// drawn in white in its middle, drawn when first shown.
Picture tile(const QString &glyph, const QColor &colour, int size = 48);
// A wide tile `height` pixels high: `glyph` at its left and `text` beside it, both in white.
Picture wideTile(const QString &glyph, const QString &text, const QColor &colour, int height);
// A printer with a printed sheet coming out of it, drawn when first shown.
Picture printer(int size);
}  // namespace Pictures

// The shell's pictures.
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
