#pragma once
#include "core/ListLine.h"

// The line of a project in the search window and in the expired-projects list: the name padded
// to 40, "  Cod. ", the code padded to 26, "  Inizio: ", the start date padded to 10, "  Scad. ",
// the deadline padded to 10, two blanks, the manager, "  Tel. " and the manager's telephone.
namespace Progetto {
const ListLine &line();
}  // namespace Progetto
