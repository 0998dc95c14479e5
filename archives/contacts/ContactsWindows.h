#pragma once
// The contacts archive's secondary windows, each created afresh, owned by `owner`, run
// modally and destroyed when it closes.
#include <QString>
class QWidget;

namespace ContactsWindows {
// The search window; `tag` says what a double click writes, and where ("clienti" loads the
// whole card into the contacts window; the other archives' tags copy some fields).
void openSearch(QWidget *owner, const QString &tag);
void openCallBack(QWidget *owner);
void openExport(QWidget *owner);
}  // namespace ContactsWindows
