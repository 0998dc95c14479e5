#pragma once
#include "core/CardLayout.h"

#include <QDate>

// The event card, kept in Eventi.pro (3645 bytes).
namespace Evento {
const CardLayout &layout();
inline const char *fileName() { return "Eventi.pro"; }

// Whether an event can still be joined on `today`: its joining deadline DataSca, trimmed, reads
// as a "dd/mm/yyyy" date that is not over (a deadline of today still counts), and its full flag,
// trimmed, is exactly "No" (a flag that is "Sì", empty or anything else is not open). An event
// whose deadline cannot be read is not open: the list leaves it out and goes on with the others.
bool isOpenForJoining(const CardView &card, const QDate &today);
}  // namespace Evento
