#pragma once
// The frame shared by the program's small dialogs: a fixed border without window buttons,
// the caption, and where the dialog appears.

#include <QString>

class QDialog;
class QPushButton;
class QWidget;

namespace DialogFrame {

enum class Place { OverOwner, ScreenCentre };

// Fixed size (from the layout), no minimise, maximise or close button, the caption as given.
void fixed(QDialog *d, const QString &caption, Place place);

// A push button with its object name and text, never auto-default: Return in a field of the
// dialog presses nothing.
QPushButton *button(QWidget *parent, const QString &name, const QString &text);

}  // namespace DialogFrame
