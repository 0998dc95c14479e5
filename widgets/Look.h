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

// The families the windows use.
inline QFont verdana(int pointSize, bool bold = false) { return font(QStringLiteral("Verdana"), pointSize, bold); }
inline QFont arial(int pointSize, bool bold = false) { return font(QStringLiteral("Arial"), pointSize, bold); }
inline QFont courierNew(int pointSize, bool bold = false) { return font(QStringLiteral("Courier New"), pointSize, bold); }
inline QFont tahoma(int pointSize, bool bold = false) { return font(QStringLiteral("Tahoma"), pointSize, bold); }
inline QFont dejaVuSans(int pointSize, bool bold = false) { return font(QStringLiteral("DejaVu Sans"), pointSize, bold); }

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

// The named colours the windows use (constant expressions, so that tables of them are
// constant too, whatever order the program initialises its files in).
constexpr QColor crimson() { return QColor(0xDC, 0x14, 0x3C); }
constexpr QColor darkBlue() { return QColor(0x00, 0x00, 0x8B); }
constexpr QColor orange() { return QColor(0xFF, 0xA5, 0x00); }
constexpr QColor darkCyan() { return QColor(0x00, 0x8B, 0x8B); }
constexpr QColor slateBlue() { return QColor(0x6A, 0x5A, 0xCD); }
constexpr QColor midnightBlue() { return QColor(0x19, 0x19, 0x70); }
constexpr QColor slateGrey() { return QColor(0x70, 0x80, 0x90); }
constexpr QColor aliceBlue() { return QColor(0xF0, 0xF8, 0xFF); }
constexpr QColor blueViolet() { return QColor(0x8A, 0x2B, 0xE2); }
constexpr QColor brown() { return QColor(0xA5, 0x2A, 0x2A); }
constexpr QColor buttonFace() { return QColor(0xF0, 0xF0, 0xF0); }  // the face of the classic push buttons and panels
constexpr QColor charcoal() { return QColor(0x30, 0x30, 0x30); }
constexpr QColor cobalt() { return QColor(0x1F, 0x4E, 0x9A); }  // the contacts and documents windows
constexpr QColor cornsilk() { return QColor(0xFF, 0xF8, 0xDC); }
constexpr QColor darkBronze() { return QColor(0x40, 0x30, 0x10); }
constexpr QColor darkGoldenrod() { return QColor(0xB8, 0x86, 0x0B); }
constexpr QColor darkGoldenrod4() { return QColor(0x8B, 0x65, 0x08); }
constexpr QColor darkOliveGreen() { return QColor(0x55, 0x6B, 0x2F); }
constexpr QColor darkOrange() { return QColor(0xFF, 0x8C, 0x00); }
constexpr QColor darkSlateGrey() { return QColor(0x2F, 0x4F, 0x4F); }
constexpr QColor deepNavy() { return QColor(0x12, 0x2E, 0x4A); }
constexpr QColor deepRed() { return QColor(0xC0, 0x10, 0x10); }
constexpr QColor dialogShade() { return QColor(0xD6, 0xDC, 0xE1); }  // the lower end of the dialogs' white gradient
constexpr QColor dodgerBlue() { return QColor(0x1E, 0x90, 0xFF); }
constexpr QColor firebrick() { return QColor(0xB2, 0x22, 0x22); }
constexpr QColor firebrick4() { return QColor(0x8B, 0x1A, 0x1A); }
constexpr QColor floralWhite() { return QColor(0xFF, 0xFA, 0xF0); }
constexpr QColor forestGreen() { return QColor(0x22, 0x8B, 0x22); }
constexpr QColor gold() { return QColor(0xFF, 0xD7, 0x00); }
constexpr QColor goldenrod() { return QColor(0xDA, 0xA5, 0x20); }
constexpr QColor goldenrod4() { return QColor(0x8B, 0x69, 0x14); }
constexpr QColor grey() { return QColor(0x80, 0x80, 0x80); }
constexpr QColor greyBlue() { return QColor(0x7C, 0x98, 0xAE); }  // the shell's gradient
constexpr QColor indigo() { return QColor(0x4B, 0x00, 0x82); }
constexpr QColor leafGreen() { return QColor(0x2E, 0x7D, 0x32); }  // the export command
constexpr QColor lightBlue() { return QColor(0xAD, 0xD8, 0xE6); }
constexpr QColor lightGold() { return QColor(0xFF, 0xE0, 0x66); }
constexpr QColor lightGrey() { return QColor(0xD3, 0xD3, 0xD3); }
constexpr QColor lightSteelBlue() { return QColor(0xB0, 0xC4, 0xDE); }
constexpr QColor maroon4() { return QColor(0x8B, 0x1C, 0x62); }
constexpr QColor mediumVioletRed() { return QColor(0xC7, 0x15, 0x85); }
constexpr QColor midnightNavy() { return QColor(0x0B, 0x1E, 0x33); }
constexpr QColor nearBlack() { return QColor(0x20, 0x20, 0x20); }
constexpr QColor paleBlue() { return QColor(0xBF, 0xD8, 0xEF); }  // the help's gradient
constexpr QColor paleCream() { return QColor(0xFF, 0xFA, 0xE6); }  // paper in the generated pictures
constexpr QColor productBlue() { return QColor(0x1F, 0x4E, 0x79); }  // banners, the help's heading
constexpr QColor royalBlue() { return QColor(0x41, 0x69, 0xE1); }
constexpr QColor saddleBrown() { return QColor(0x8B, 0x45, 0x13); }
constexpr QColor seaGreen() { return QColor(0x2E, 0x8B, 0x57); }
constexpr QColor sectionBlue() { return QColor(0xD6, 0xE2, 0xEE); }  // the record windows' shaded sections
constexpr QColor signalBlue() { return QColor(0x00, 0x33, 0xCC); }
constexpr QColor signalRed() { return QColor(0xCC, 0x00, 0x00); }
constexpr QColor skyBlue() { return QColor(0x87, 0xCE, 0xEB); }
constexpr QColor softBlue() { return QColor(0x9F, 0xC5, 0xE8); }
constexpr QColor spreadsheetGreen() { return QColor(0x1D, 0x6F, 0x42); }  // the export windows' spreadsheet
constexpr QColor steelBlue() { return QColor(0x46, 0x82, 0xB4); }
constexpr QColor umber() { return QColor(0x35, 0x25, 0x25); }  // the dark brown of the splash and the calendar
constexpr QColor walnut() { return QColor(0x5C, 0x3A, 0x21); }  // the books window
constexpr QColor whiteSmoke() { return QColor(0xF5, 0xF5, 0xF5); }
constexpr QColor yellow() { return QColor(0xFF, 0xFF, 0x00); }
// The grey of read-only paths (the attachments' files, the digital copy's path).
constexpr QColor pathGrey() { return QColor(0xA0, 0xA0, 0xA4); }
// Translucent colours laid over others: the shadow under a generated picture's text, the shadow
// a generated card casts, and the white veil of the search windows' panels over their gradient.
constexpr QColor textShadow() { return QColor(0, 0, 0, 70); }
constexpr QColor cardShadow() { return QColor(0, 0, 0, 40); }
constexpr QColor whiteVeil() { return QColor(255, 255, 255, 140); }

// Opens the window maximised, with the usual window buttons. The window also takes the size of
// the screen's available area, so that it fills the screen where no window manager maximises it.
void maximised(QWidget *w);

// Sets a label's or button's text colour.
void textColour(QWidget *w, const QColor &c);

// The white panel `panContainer` in the middle of a full-screen window (the year windows, the
// bills menu), `width` wide, as tall as what is laid in it.
QFrame *centredPanel(QWidget *window, int width);

}  // namespace Look
