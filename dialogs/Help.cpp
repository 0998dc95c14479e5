/*
 * show builds the text with join and hands it, with the title, to the viewer's setHelp. join adds
 * nothing after the last paragraph.
 */
#include "dialogs/Help.h"

#include "platform/Platform.h"
#include "dialogs/Guida.h"

namespace Help {

void show(QWidget *owner, const QString &title, const QStringList &paragraphs)
{
    Platform::runSecondary<TfrmGuida>(owner, [&](TfrmGuida &viewer) { viewer.setHelp(title, join(paragraphs)); });
}

QString join(const QStringList &paragraphs) { return paragraphs.join(QStringLiteral("\r\n\r\n")); }

}  // namespace Help
