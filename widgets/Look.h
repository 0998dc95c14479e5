#pragma once
// The look shared by the windows: gradient backgrounds, fonts with fallbacks, colours.

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace Look {

// Paints a vertical gradient from `top` to `bottom` behind the widget's children.
void gradient(QWidget *w, const QColor &top, const QColor &bottom);
// Fills the widget's background with one colour.
void solid(QWidget *w, const QColor &c);

// A font by its family name, with a sensible fallback where the family is missing
// ("Verdana", "Tahoma" and "Arial" fall back to a sans-serif, "Courier New" to a monospace).
QFont font(const QString &family, int pointSize, bool bold = false);

// The named colours the windows use.
inline QColor crimson() { return QColor(0xDC, 0x14, 0x3C); }
inline QColor darkBlue() { return QColor(0x00, 0x00, 0x8B); }
inline QColor orange() { return QColor(0xFF, 0xA5, 0x00); }
inline QColor darkCyan() { return QColor(0x00, 0x8B, 0x8B); }
inline QColor slateBlue() { return QColor(0x6A, 0x5A, 0xCD); }
inline QColor midnightBlue() { return QColor(0x19, 0x19, 0x70); }
inline QColor slateGrey() { return QColor(0x70, 0x80, 0x90); }

// Opens the window maximised, with the usual window buttons. The window also takes the size of
// the screen's available area, so that it fills the screen where no window manager maximises it.
void maximised(QWidget *w);

// Sets a label's or button's text colour.
void textColour(QWidget *w, const QColor &c);

}  // namespace Look
