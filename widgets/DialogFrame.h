#pragma once
// The frame shared by the program's small dialogs: a fixed border without window buttons,
// the caption, and where the dialog appears.

#include <QString>
#include <Qt>

class QDialog;
class QPushButton;
class QWidget;

namespace DialogFrame {

enum class Place { OverOwner, ScreenCentre };

// Fixed size (from the layout), no minimise or maximise button, the caption as given.
void fixed(QDialog *d, const QString &caption, Place place);

// The flags of a window of the given type with a title and no minimise or maximise button.
// The close command stays: a window that names none of its buttons gets every command from the
// window manager, minimising and maximising included, while one that names the close button
// alone gets that one only.
Qt::WindowFlags withoutWindowButtons(Qt::WindowType type = Qt::Dialog);

// A push button with its object name and text, never auto-default: Return in a field of the
// dialog presses nothing.
QPushButton *button(QWidget *parent, const QString &name, const QString &text);

}  // namespace DialogFrame
