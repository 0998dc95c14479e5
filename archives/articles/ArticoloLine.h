#pragma once
#include "core/ListLine.h"

// The line of an article in the search window: the title padded to 50, "  Data: ", the
// publication date padded to 10, "  Autore: ", the author padded to 30, "  Testata: " and the
// newspaper's name.
namespace Articolo {
const ListLine &line();
}  // namespace Articolo
