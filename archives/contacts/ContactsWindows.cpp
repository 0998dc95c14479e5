#include "archives/contacts/ContactsWindows.h"

#include "archives/contacts/ExpClienti.h"
#include "archives/contacts/Ricontatta.h"
#include "archives/contacts/TrovaClienti.h"
#include "platform/Platform.h"

#include <QLabel>

namespace ContactsWindows {

namespace {
// Each secondary window lives for one modal run, owned by the caller.
template <typename W, typename Prepare>
void runOnce(QWidget *owner, Prepare prepare)
{
    auto *w = new W(owner);
    prepare(w);
    Platform::runModal(w);
    delete w;
}
}  // namespace

void openSearch(QWidget *owner, const QString &tag)
{
    runOnce<TfrmTrovaClienti>(owner, [&tag](QWidget *w) {
        if (auto *memory = w->findChild<QLabel *>(QStringLiteral("lblMemory")))
            memory->setText(tag);
    });
}

void openCallBack(QWidget *owner)
{
    runOnce<TfrmRicontatta>(owner, [](QWidget *) {});
}

void openExport(QWidget *owner)
{
    runOnce<TfrmExpClienti>(owner, [](QWidget *) {});
}

}  // namespace ContactsWindows
