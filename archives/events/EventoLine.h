#pragma once
#include "core/ListLine.h"

// The line of an event in the search window and in the list of events open for joining: the
// title padded to 44, "  Da: ", the start date padded to 10, "  A: ", the end date padded to 10,
// "  Info: ", the contact person padded to 28, "  Tel. ", that person's telephone padded to 15,
// "  Quota: € ", then the fee as it is.
namespace Evento {
const ListLine &eventLine();
}  // namespace Evento
