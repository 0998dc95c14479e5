#pragma once
#include "core/ListLine.h"

// The line of a contact in the search window and in the call-back list: the name padded to 26,
// "  Tel. ", the preferred telephone padded to 15, two blanks, the occupation padded to 25,
// "  Prod. ", the products padded to 30, two blanks, then the last column as it is.
namespace Contatto {
const ListLine &searchLine();    // last column: the notes
const ListLine &callBackLine();  // last column: the pending matters
}  // namespace Contatto
