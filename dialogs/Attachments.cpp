/*
 * Opens the attachments dialog for an archive window. It stores the caller tag in the hidden label
 * and fills the six fields, in order, from the values given.
 */
#include "dialogs/Attachments.h"

#include "core/TextRules.h"
#include "dialogs/AllegaCartella.h"
#include "platform/Platform.h"

#include <QLabel>
#include <QLineEdit>

namespace Attachments {

void edit(QWidget *owner, const QString &tag, const QStringList &values)
{
    Platform::runSecondary<TfrmAllegaCartella>(owner, [&](TfrmAllegaCartella &d) {
        d.lblMemory->setText(tag);
        // This order, path then description for each block, is the order that values must follow.
        QLineEdit *fields[] = {d.txtFile01, d.txtDesc01, d.txtFile02,
                               d.txtDesc02, d.txtFile03, d.txtDesc03};
        // QStringList::value gives an empty text past the end, so a short list leaves the
        // remaining fields empty.
        for (int i = 0; i < 6; ++i)
            fields[i]->setText(Text::trimCodes(values.value(i)));
    });
}

}  // namespace Attachments
