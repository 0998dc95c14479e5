#include "core/Formats.h"

#include <QLocale>

namespace Formats {

namespace {
bool g_applied = false;
}

void apply()
{
    // Italian conventions: the decimal separator is a comma. Dates are formatted by shortDate.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    g_applied = true;
}

bool applied() { return g_applied; }

QString shortDate(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
QString longTime(const QTime &t) { return t.toString(QStringLiteral("HH:mm:ss")); }

}  // namespace Formats
