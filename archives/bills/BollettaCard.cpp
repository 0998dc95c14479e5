/*
 * Decides, for each bill card, whether it belongs in the lists of bills due and overdue and in the
 * payments summary, reading its slots through the layout built by layout(). isDue and isOverdue
 * both start from isUnpaid, and inSummary is summaryAmount with the amount dropped. A slot that
 * cannot be read leaves the card out rather than stopping the scan.
 */
#include "archives/bills/BollettaCard.h"

#include "core/Amount.h"
#include "core/DateText.h"
#include "core/TextRules.h"

namespace Bolletta {

// Built on the first call and kept for the program's life. The field references below are given
// this function itself as their source, not its result.
const CardLayout &layout()
{
    static const CardLayout l(QStringLiteral("TBollettaRecord"), {
        {"txtConto", SlotKind::Text, 30},
        {"txtImporto", SlotKind::Text, 12},
        {"txtIntestatario", SlotKind::Text, 120},
        {"txtCausale", SlotKind::Text, 250},
        {"txtCodContratto", SlotKind::Text, 50},
        {"txtCodPod", SlotKind::Text, 30},
        {"txtEsecutore", SlotKind::Text, 120},
        {"txtCodCliente", SlotKind::Text, 30},
        {"txtCodMigrazione", SlotKind::Text, 30},
        {"txtTipoBolletta", SlotKind::Text, 50},
        {"txtFattura", SlotKind::Text, 30},
        {"txtDataFat", SlotKind::Text, 10},
        {"txtUfficio", SlotKind::Text, 50},
        {"txtNote", SlotKind::Text, 250},
        {"txtDataSca", SlotKind::Text, 10},
        {"txtPreavviso", SlotKind::Text, 3},
        {"txtDataPag", SlotKind::Text, 10},
        {"txtTimbro", SlotKind::Text, 50},
        {"chkPagato", SlotKind::Flag, 2},
    }, CardLayout::Attachments::Slots);
    return l;
}

namespace {
// The fields the filters read on every card of a scan, looked up when the program starts
// (FieldRef).
const FieldRef kEsecutore(&layout, "Esecutore");
const FieldRef kTipoBolletta(&layout, "TipoBolletta");
const FieldRef kPagato(&layout, "Pagato");
const FieldRef kDataSca(&layout, "DataSca");
const FieldRef kPreavviso(&layout, "Preavviso");
const FieldRef kDataPag(&layout, "DataPag");
const FieldRef kImporto(&layout, "Importo");

// A filter that counts (not blank once trimmed) and does not occur in the field: the filter is
// lower-cased and taken as typed, blanks included.
bool misses(const QString &filter, const CardView &card, int field)
{
    if (Text::trimCodes(filter).isEmpty())
        return false;  // the field is not even read
    return !Text::lowerAZ(card.text(field)).contains(Text::lowerAZ(filter));
}
}  // namespace

bool isUnpaid(const CardView &card)
{
    // An unreadable flag gives no value, so the card counts as unpaid nowhere and as paid nowhere.
    const std::optional<bool> paid = card.flag(kPagato);
    return paid.has_value() && !*paid;
}

bool isDue(const CardView &card, const QDate &today)
{
    // Checked first, so a paid bill's due date and notice days are never parsed.
    if (!isUnpaid(card))
        return false;
    const QDate due = DateText::parseBytes(card.trimmedSlot(kDataSca));
    const std::optional<int> notice = DateText::noticeDays(card.slot(kPreavviso));
    if (!due.isValid() || !notice)
        return false;
    return DateText::noticeBegun(due, *notice, today);
}

bool isOverdue(const CardView &card, const QDate &today)
{
    if (!isUnpaid(card))
        return false;
    const QDate due = DateText::parseBytes(card.trimmedSlot(kDataSca));
    return due.isValid() && DateText::isOver(due, today);
}

// A card whose amount cannot be parsed gets no amount, so it is left out of the summary as well.
bool inSummary(const CardView &card, const SummaryFilter &filter) { return summaryAmount(card, filter).has_value(); }

std::optional<qint64> summaryAmount(const CardView &card, const SummaryFilter &filter)
{
    if (misses(filter.payer, card, kEsecutore) || misses(filter.kind, card, kTipoBolletta))
        return std::nullopt;
    const std::optional<bool> paid = card.flag(kPagato);
    // Only a flag that reads as paid passes; a missing or unreadable flag is treated as unpaid.
    if (!paid.value_or(false))
        return std::nullopt;
    const QDate when = DateText::parseBytes(card.trimmedSlot(kDataPag));
    // Both ends are included: with an interval from 01/01 to 31/01, a payment on 31/01 counts and
    // one on 01/02 does not.
    if (!when.isValid() || when < filter.start || when > filter.end)
        return std::nullopt;
    return Amount::parse(card.slot(kImporto));
}

}  // namespace Bolletta
