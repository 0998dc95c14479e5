#pragma once
#include "core/ListLine.h"

// The line of a deadline entry in the search window and in the three lists: the reason padded
// to 35, "  Data: ", the date padded to 10, "  Ora: ", the time padded to 5, "  Contatto: ", the
// contact padded to 24, "  Agente:  ", the agent padded to 24, "  € ", then the amount as it is.
namespace Scadenza {
const ListLine &entryLine();
}  // namespace Scadenza
