#pragma once
// The read-only date fields of the archive windows, filled from the date picker.

#include <QString>

class QLineEdit;
class QWidget;

namespace DateField {

// Makes `field` read-only and installs its key rule: Backspace or Delete empties it; any other
// key (Enter included) opens the date picker tagged `tag`, owned by the field's window. Tab
// and Shift+Tab still move the focus, and a modifier key pressed alone does nothing. A mouse
// click only gives the field the focus.
void install(QLineEdit *field, const QString &tag);

// Runs the date picker owned by `owner`, tagged `tag`, and destroys it when it closes.
void pick(QWidget *owner, const QString &tag);

}  // namespace DateField
