#pragma once
#include "core/ListLine.h"

// The line of a bill in the lists of bills due and overdue, in the search window and in the
// payments summary: the kind padded to 25, "  € ", the amount padded to 12, "  Scad. ", the due
// date padded to 10, two blanks, the reason padded to 30, "  A: ", the payee padded to 30,
// " Da: ", then the payer as it is.
namespace Bolletta {
const ListLine &line();
}  // namespace Bolletta
