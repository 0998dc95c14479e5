#include "archives/bills/BollettaCard.h"

#include "core/Amount.h"
#include "core/DateText.h"
#include "core/TextRules.h"

namespace Bolletta {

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
int field(const char *name)
{
    return layout().at(QLatin1String(name));
}

// The fields the filters read on every card of a scan, looked up by name once.
struct Fields {
    int esecutore = field("Esecutore");
    int tipo = field("TipoBolletta");
    int pagato = field("Pagato");
    int dataSca = field("DataSca");
    int preavviso = field("Preavviso");
    int dataPag = field("DataPag");
    int importo = field("Importo");
};

const Fields &fields()
{
    static const Fields f;
    return f;
}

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
    const std::optional<bool> paid = card.flag(fields().pagato);
    return paid.has_value() && !*paid;
}

bool isDue(const CardView &card, const QDate &today)
{
    if (!isUnpaid(card))
        return false;
    const QDate due = DateText::parseBytes(card.trimmedSlot(fields().dataSca));
    const std::optional<int> notice = DateText::noticeDays(card.slot(fields().preavviso));
    if (!due.isValid() || !notice)
        return false;
    return DateText::noticeBegun(due, *notice, today);
}

bool isOverdue(const CardView &card, const QDate &today)
{
    if (!isUnpaid(card))
        return false;
    const QDate due = DateText::parseBytes(card.trimmedSlot(fields().dataSca));
    return due.isValid() && DateText::isOver(due, today);
}

bool inSummary(const CardView &card, const SummaryFilter &filter) { return summaryAmount(card, filter).has_value(); }

std::optional<qint64> summaryAmount(const CardView &card, const SummaryFilter &filter)
{
    if (misses(filter.payer, card, fields().esecutore) || misses(filter.kind, card, fields().tipo))
        return std::nullopt;
    const std::optional<bool> paid = card.flag(fields().pagato);
    if (!paid.value_or(false))
        return std::nullopt;
    const QDate when = DateText::parseBytes(card.trimmedSlot(fields().dataPag));
    if (!when.isValid() || when < filter.start || when > filter.end)
        return std::nullopt;
    return Amount::parse(card.slot(fields().importo));
}

}  // namespace Bolletta
