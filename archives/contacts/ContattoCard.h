#pragma once
#include "core/CardLayout.h"

// The contact card, kept in Contatti.pro (3372 bytes).
namespace Contatto {
const CardLayout &layout();
inline const char *fileName() { return "Contatti.pro"; }
}  // namespace Contatto
