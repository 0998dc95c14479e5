#pragma once
#include "core/CardLayout.h"

// The event card, kept in Eventi.pro (3645 bytes).
namespace Evento {
const CardLayout &layout();
inline const char *fileName() { return "Eventi.pro"; }
}  // namespace Evento
