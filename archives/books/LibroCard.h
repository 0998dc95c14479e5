#pragma once
#include "core/CardLayout.h"

// The book card, kept in Libri.pro (3237 bytes).
namespace Libro {
const CardLayout &layout();
inline const char *fileName() { return "Libri.pro"; }
}  // namespace Libro
