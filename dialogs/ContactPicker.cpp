#include "dialogs/ContactPicker.h"

#include "platform/Platform.h"
#include "platform/WindowRegistry.h"

#include <QLabel>
#include <QWidget>

#include <memory>

namespace ContactPicker {

bool pick(QWidget *owner, const QString &tag)
{
    std::unique_ptr<QWidget> picker(WindowRegistry::createFresh(QStringLiteral("TfrmTrovaClienti"), owner));
    if (!picker)
        return false;
    if (auto *memory = picker->findChild<QLabel *>(QStringLiteral("lblMemory")))
        memory->setText(tag);
    Platform::runModal(picker.get());
    return true;
}

}  // namespace ContactPicker
