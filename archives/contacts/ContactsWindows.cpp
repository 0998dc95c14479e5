#include "archives/contacts/ContactsWindows.h"

#include "archives/contacts/ExpClienti.h"
#include "archives/contacts/Ricontatta.h"
#include "archives/contacts/TrovaClienti.h"
#include "platform/Platform.h"

#include <QLabel>

namespace ContactsWindows {

void openSearch(QWidget *owner, const QString &tag)
{
    Platform::runSecondary<TfrmTrovaClienti>(owner, [&tag](TfrmTrovaClienti &w) {
        if (auto *memory = w.findChild<QLabel *>(QStringLiteral("lblMemory")))
            memory->setText(tag);
    });
}

void openCallBack(QWidget *owner) { Platform::runSecondary<TfrmRicontatta>(owner); }

void openExport(QWidget *owner) { Platform::runSecondary<TfrmExpClienti>(owner); }

}  // namespace ContactsWindows
