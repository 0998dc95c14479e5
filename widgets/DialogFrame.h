#pragma once
// The frame shared by the program's small dialogs: a fixed border without window buttons,
// the caption, and where the dialog appears.

#include <QRect>
#include <QString>
#include <Qt>

class QDialog;
class QPushButton;
class QWidget;

namespace DialogFrame {

// Where a window opens: centred on the window that opens it (its owner), or on the screen.
enum class Place { OverOwner, ScreenCentre };

// Fixed size (from the layout), no window button, the caption as given, and the window placed
// (below) at every showing.
void fixed(QDialog *d, const QString &caption, Place place);

// Places the window each time the program shows it: its frame (title bar and borders included)
// centred on its owner's frame (OverOwner; on the screen where the owner is hidden or there is
// none) or on the screen's available area (ScreenCentre, the area the desktop's own panels leave
// free), and moved into that area where it would leave it, its title bar first. The frame is the
// one the window manager gave the last window placed (a window shown before keeps its own); once
// the window is on screen with a frame of another size, it is placed again with that frame.
void place(QWidget *w, Place place);

// The rectangle of a frame of `frame` size centred on `over` and moved inside `screen` where it
// would leave it (its top left corner kept inside where the frame is larger than the screen).
QRect centred(const QSize &frame, const QRect &over, const QRect &screen);

// The flags of a window of the given type with a title bar and no window button: the window
// closes through its own commands (and Escape where it has it). A window that names none of its
// buttons gets every button from the window manager, hence the title bar customised to the title
// alone.
Qt::WindowFlags withoutWindowButtons(Qt::WindowType type = Qt::Dialog);

// A push button with its object name and text, never auto-default: Return in a field of the
// dialog presses nothing.
QPushButton *button(QWidget *parent, const QString &name, const QString &text);

}  // namespace DialogFrame
