#pragma once
#include "core/CardLayout.h"

// The diploma card, kept in Diplomi.pro (4157 bytes).
namespace Diploma {
const CardLayout &layout();
inline const char *fileName() { return "Diplomi.pro"; }
}  // namespace Diploma
