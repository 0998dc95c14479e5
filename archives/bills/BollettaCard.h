#pragma once
#include "core/CardLayout.h"

#include <QDate>
#include <QString>

#include <optional>

// The bill card, kept in Bollette.pro (2662 bytes). The receipt photograph is a separate file,
// not part of the card.
namespace Bolletta {
const CardLayout &layout();
inline const char *fileName() { return "Bollette.pro"; }

// --- the lists of bills due and overdue -------------------------------------------------------
// A bill is unpaid when its paid flag, trimmed, is exactly "No" (not "Sì", nor an empty or
// damaged flag).
bool isUnpaid(const CardView &card);
// Due: unpaid, and its notice period has begun (due date − notice days is today or earlier),
// so also once overdue. A card whose due date ("dd/mm/yyyy") or notice days (a whole number)
// cannot be read is not due: the list goes on without it.
bool isDue(const CardView &card, const QDate &today);
// Overdue: unpaid, and today is later than its due date (a bill due today is not yet overdue).
// A card whose due date cannot be read is not overdue.
bool isOverdue(const CardView &card, const QDate &today);

// --- the payments summary -----------------------------------------------------------------------
struct SummaryFilter {
    QString payer;  // found, lower-cased (a-z) and as typed, in the payer (Esecutore)
    QString kind;   // the same in the kind of bill (TipoBolletta)
    QDate start;    // the payment date lies from start to end, both included
    QDate end;
};
// Whether a bill belongs in the summary: every filter that is not blank after trimming occurs
// in its field, the paid flag (trimmed) is exactly "Sì", and the payment date lies in the
// interval. A card whose payment date or amount cannot be read does not belong: the summary
// goes on without it.
bool inSummary(const CardView &card, const SummaryFilter &filter);
// The bill's amount when it belongs in the summary (read once, for the total); empty when not.
std::optional<qint64> summaryAmount(const CardView &card, const SummaryFilter &filter);

}  // namespace Bolletta
