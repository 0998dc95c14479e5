#pragma once
// The filters of the file dialogs as the program writes them ("Tutti i file (*.*)") and as Qt's
// file dialog reads them.

#include <QString>

namespace Platform {

// The filter handed to Qt's file dialog for `filter`: within each entry's patterns, "*.*"
// becomes "*". To Qt "*.*" matches only names that contain a dot, while the program means every
// file by it, as its platform did; the rest of the filter is left as it is.
QString qtFileFilter(const QString &filter);

}  // namespace Platform
