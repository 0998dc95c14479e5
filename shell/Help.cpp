/*
 * Shows help in a modal viewer, with paragraphs separated by blank lines; the viewer is deleted
 * once runModal returns.
 */
#include "shell/Help.h"

#include "platform/Platform.h"
#include "shell/Guida.h"

namespace Help {

void show(QWidget *owner, const QString &title, const QStringList &paragraphs)
{
    auto *viewer = new TfrmGuida(owner);
    viewer->setHelp(title, join(paragraphs));
    Platform::runModal(viewer);
    delete viewer;
}

QString join(const QStringList &paragraphs) { return paragraphs.join(QStringLiteral("\r\n\r\n")); }

}  // namespace Help
