#pragma once
#include "core/CardLayout.h"

// The DVD card, kept in DVD.pro (3634 bytes).
namespace DVD {
const CardLayout &layout();
inline const char *fileName() { return "DVD.pro"; }
}  // namespace DVD
