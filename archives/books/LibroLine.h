#pragma once
#include "core/ListLine.h"

// The line of a book in the two search windows: "Cod. ", the code padded to 24, two blanks, the
// title padded to 50, two blanks, the author padded to 30, two blanks, then the city, the
// publisher and the year as they are, one blank between them.
namespace Libro {
const ListLine &searchLine();
}  // namespace Libro
