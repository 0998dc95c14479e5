/*
 * Opens the contacts search window by its class name, writes the caller tag into that window's
 * lblMemory label and runs it modally. kTies notes that label as a tie, so a test can check that
 * the name exists.
 */
#include "dialogs/ContactPicker.h"

#include "core/Names.h"
#include "platform/Platform.h"
#include "platform/WindowRegistry.h"

#include <QLabel>
#include <QWidget>

#include <memory>

namespace ContactPicker {

namespace {
// The contacts search window's caller tag.
const bool kTies =
    Names::tie(QStringLiteral("ContactPicker"), QStringLiteral("frmTrovaClienti"), QStringLiteral("lblMemory"));
}  // namespace

bool pick(QWidget *owner, const QString &tag)
{
    // The unique_ptr destroys the search window when pick returns, which is after the modal run
    // has ended.
    std::unique_ptr<QWidget> picker(WindowRegistry::createFresh(QStringLiteral("TfrmTrovaClienti"), owner));
    if (!picker)
        return false;
    Names::child<QLabel>(picker.get(), QStringLiteral("lblMemory"))->setText(tag);
    Platform::runModal(picker.get());
    return true;
}

}  // namespace ContactPicker
