#pragma once
// The look shared by the windows: gradient backgrounds, fonts with fallbacks, colours.

#include <QColor>
#include <QFont>
#include <QString>

class QFrame;
class QWidget;

namespace Look {

// Paints a vertical gradient from `top` to `bottom` behind the widget's children.
void gradient(QWidget *w, const QColor &top, const QColor &bottom);
// Fills the widget's background with one colour.
void solid(QWidget *w, const QColor &c);

// A font by its family name. A missing family is replaced first by its metric-compatible
// substitute ("Arial", "Times New Roman" and "Courier New" by the Liberation families, so that
// texts keep their widths), then by a family of the same kind (sans-serif or monospace).
QFont font(const QString &family, int pointSize, bool bold = false);

// --- the program-wide set-up ----------------------------------------------------------------
// What every window relies on, done once by the program at start (app/main.cpp) and by the test
// support: Qt's own texts in Italian, the font substitutes and the keys of focused buttons.
// Safe to call more than once.
void setUpApplication();

// Qt's own texts (standard buttons, file, print and preview dialogs, context menus) in Italian,
// from Qt's translations; the default locale becomes Italian (Italy). False when Qt's Italian
// translation is not installed (the texts then stay as Qt has them).
bool installItalian();

// The metric-compatible substitutes, asked before any other family: "Arial" -> "Liberation
// Sans", "Times New Roman" -> "Liberation Serif", "Courier New" -> "Liberation Mono".
void substituteFonts();

// A focused push button answers Return and Enter as it answers Space: it is pressed. A button on
// which the window set its own Enter rule (FieldRules::enterMovesTo) keeps that rule instead.
// Return in a field never presses a button by itself: the program's buttons are never
// auto-default (DialogFrame::button makes them so).
void installButtonKeys();

// A focused button shows its focus however it got it, by the Tab key or by the program moving
// the focus onto it (Return in the field before it).
void showButtonFocus();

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

// The white panel `panContainer` in the middle of a full-screen window (the year windows, the
// bills menu), `width` wide, as tall as what is laid in it.
QFrame *centredPanel(QWidget *window, int width);

}  // namespace Look
