#include "archives/contacts/ContactsWindows.h"

// Placeholder until the search, list and export windows are in place.
namespace ContactsWindows {
void openSearch(QWidget *, const QString &) {}
void openCallBack(QWidget *) {}
void openExport(QWidget *) {}
}  // namespace ContactsWindows
