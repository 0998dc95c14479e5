#pragma once
#include "core/CardLayout.h"

// The book card, kept in Libri.pro (3237 bytes).
namespace Libro {
const CardLayout &layout();
inline const char *fileName() { return "Libri.pro"; }

// A card that the searches take into account: its void flag, trimmed, is exactly "No" (a void
// card, and one whose flag is empty or holds anything else, is left out).
bool isSearchable(const CardView &card);
// A book that can be lent now: searchable, with no borrower and no loan date (both trimmed).
bool isAvailable(const CardView &card);
}  // namespace Libro
