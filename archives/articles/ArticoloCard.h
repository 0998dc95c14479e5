#pragma once
#include "core/CardLayout.h"

#include <QString>

// The article card (7706 bytes), kept in one file per calendar year: "2014.art". Every field
// is a NUL-terminated character array, stored untrimmed; there is no flag.
namespace Articolo {
const CardLayout &layout();
inline const char *extension() { return ".art"; }
// The year's file name from the year as typed on the year window ("2014" -> "2014.art").
inline QString fileName(const QString &year) { return year.trimmed() + QLatin1String(extension()); }
}  // namespace Articolo
