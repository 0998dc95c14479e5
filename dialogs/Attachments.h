#pragma once
// The attach command of an archive window: runs the attachments dialog modally, owned by
// `owner`, tagged `tag`, its six fields filled with `values` (file 1, description 1, file 2,
// description 2, file 3, description 3, trimmed by the dialog). The dialog writes back into the
// tagged window's hidden labels when the user applies.
#include <QString>
#include <QStringList>
class QWidget;

namespace Attachments {
void edit(QWidget *owner, const QString &tag, const QStringList &values);
}
