#pragma once
#include "core/ListLine.h"

// The line of a diploma in the search window and in the list of originals not yet delivered:
// the name padded to 40, "  Data: ", the date padded to 10, two blanks, the candidate padded to
// 30, "  Istituto: ", the institute padded to 32, "  Voto: ", then the mark as it is.
namespace Diploma {
const ListLine &listLine();
}  // namespace Diploma
