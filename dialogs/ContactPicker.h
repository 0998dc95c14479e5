#pragma once
// The contact picker of the archive windows: the contacts search window, created afresh, owned
// by `owner`, tagged `tag`, run modally and destroyed when it closes. The tag tells the search
// window which fields of which window a double click fills with the chosen contact
// ("organizzatore", "contatto", "referti", "diplomi", "scadenzario"); nothing comes back to the
// caller. The search window is reached by its class name, so that no archive needs the
// contacts archive's headers.
#include <QString>
class QWidget;

namespace ContactPicker {
// False when the contacts search window is not part of the program (nothing is opened).
bool pick(QWidget *owner, const QString &tag);
}  // namespace ContactPicker
