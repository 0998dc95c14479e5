/*
 * Opens the contacts archive's secondary windows: the search through SearchWindow::run with the
 * caller's tag, and the call-back list and the export through Platform::runSecondary.
 */
#include "archives/contacts/ContactsWindows.h"

#include "archives/contacts/ExpClienti.h"
#include "archives/contacts/Ricontatta.h"
#include "archives/contacts/TrovaClienti.h"
#include "platform/Platform.h"

#include <QLabel>

namespace ContactsWindows {

void openSearch(QWidget *owner, const QString &tag)
{
    SearchWindow::run<TfrmTrovaClienti>(owner, tag);
}

void openCallBack(QWidget *owner) { Platform::runSecondary<TfrmRicontatta>(owner); }

void openExport(QWidget *owner) { Platform::runSecondary<TfrmExpClienti>(owner); }

}  // namespace ContactsWindows
