#pragma once
#include "core/CardLayout.h"

// The DVD card, kept in DVD.pro (3634 bytes).
namespace DVD {
const CardLayout &layout();
inline const char *fileName() { return "DVD.pro"; }

// A card that the searches take into account: its void flag, trimmed, is exactly "No" (a void
// card, and one whose flag is empty or holds anything else, is left out).
bool isSearchable(const CardView &card);
// A DVD that can be lent now: searchable, with no loan date (trimmed). The borrower is not
// looked at: a DVD with a borrower but no loan date counts as at home.
bool isAvailable(const CardView &card);
}  // namespace DVD
