#pragma once
#include "core/CardLayout.h"

#include <QString>

// The deadline entry (1368 bytes), kept in one diary file per calendar year: "2014.sca".
namespace Scadenza {
const CardLayout &layout();
inline const char *extension() { return ".sca"; }
// The year's file name from the year as typed on the start panel ("2014" -> "2014.sca").
inline QString fileName(const QString &year) { return year.trimmed() + QLatin1String(extension()); }
// The year's file name from a calendar year (today's, or a selected date's): four digits.
inline QString fileName(int year)
{
    return QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0')) + QLatin1String(extension());
}
}  // namespace Scadenza
