#include "common/ListPrint.h"

// Placeholder until the report layer is in place.
namespace ListPrint {
void print(QWidget *, const QString &, const QStringList &) {}
}
