#pragma once
#include "core/ListLine.h"

// The line of a DVD in the two search windows: "Cod. ", the code padded to 24, two blanks, the
// title padded to 46, "  Regia: ", the director padded to 28, "  Anno: ", the year padded to 4,
// "  Prot. " and the leading actor as it is (from column 135).
namespace DVD {
const ListLine &searchLine();
}  // namespace DVD
