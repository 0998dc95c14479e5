#include "dialogs/Attachments.h"

// Placeholder until the attachments dialog is in place.
namespace Attachments {
void edit(QWidget *, const QString &, const QStringList &) {}
}
