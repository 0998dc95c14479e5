#pragma once
#include "core/CardLayout.h"

// The bill card, kept in Bollette.pro (2662 bytes). The receipt photograph is a separate file,
// not part of the card.
namespace Bolletta {
const CardLayout &layout();
inline const char *fileName() { return "Bollette.pro"; }
}  // namespace Bolletta
