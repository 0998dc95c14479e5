#pragma once
#include "core/CardLayout.h"

#include <QString>

// The project card (62681 bytes), kept in one file per calendar year: "2014.prg". Every field
// is a NUL-terminated character array, stored untrimmed.
namespace Progetto {
const CardLayout &layout();
inline const char *extension() { return ".prg"; }
// The year's file name from the year as typed on the year window ("2014" -> "2014.prg").
inline QString fileName(const QString &year) { return year.trimmed() + QLatin1String(extension()); }
}  // namespace Progetto
