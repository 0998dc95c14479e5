/*
 * Defines the card layout of a deadline entry and the helpers that its readers share. One helper
 * picks which year's diary file to open, another applies the imminent rule to a stored entry, and
 * a third gives the sort key of the views. The helpers read each card through the FieldRefs
 * declared below.
 */
#include "archives/deadlines/ScadenzaCard.h"

#include "core/DateText.h"
#include "core/TextRules.h"

namespace Scadenza {

const CardLayout &layout()
{
    // Anno shows in the label lblAnno; Data and Ora are built on saving from the day, month,
    // year, hours and minutes and kept in the hidden labels lblData and lblOra.
    static const CardLayout l(QStringLiteral("TScadenzaRecord"), {
        {"txtGiorno", SlotKind::Text, 2},
        {"txtMese", SlotKind::Text, 10},
        {"lblAnno", SlotKind::Text, 4},
        {"lblData", SlotKind::Text, 10},
        {"txtOreApp", SlotKind::Text, 2},
        {"txtMinutiApp", SlotKind::Text, 2},
        {"lblOra", SlotKind::Text, 5},
        {"txtAvviso", SlotKind::Text, 3},
        {"txtPagatore", SlotKind::Text, 50},
        {"txtCodFisc", SlotKind::Text, 16},
        {"txtNumTessera", SlotKind::Text, 50},
        {"txtCarica", SlotKind::Text, 50},
        {"txtTelCel", SlotKind::Text, 30},
        {"txtRecapito", SlotKind::Text, 50},
        {"txtAnticipi", SlotKind::Text, 120},
        {"txtComplessivo", SlotKind::Text, 50},
        {"txtRateazione", SlotKind::Text, 120},
        {"txtBeneficiario", SlotKind::Text, 50},
        {"txtDettagli", SlotKind::Text, 250},
        {"txtOfficina", SlotKind::Text, 150},
        {"txtCosto", SlotKind::Text, 15},
        {"txtContatto", SlotKind::Text, 50},
        {"txtNote", SlotKind::Text, 250},
        {"chkDaConfermare", SlotKind::Flag, 2},
        {"chkEffettuata", SlotKind::Flag, 2},
    });
    return l;
}

// The year comes from the clock each time the lambda runs, not when the source is made.
ArchiveSource todaysFile()
{
    return ArchiveSource::beside([] { return fileName(DateText::today().year()); });
}

ArchiveSource fileOfDate(std::function<QDate()> date)
{
    return ArchiveSource::beside([date = std::move(date)] {
        // A missing date function or an invalid date gives an empty name instead of a year's file.
        const QDate d = date ? date() : QDate();
        return d.isValid() ? fileName(d.year()) : QString();
    });
}

namespace {
// The fields read on every card, looked up when the program starts (FieldRef).
const FieldRef kData(&layout, "Data");
const FieldRef kAvviso(&layout, "Avviso");
const FieldRef kGiorno(&layout, "Giorno");
const FieldRef kOreApp(&layout, "OreApp");
const FieldRef kMinutiApp(&layout, "MinutiApp");
}  // namespace

std::optional<bool> isImminent(const CardView &entry, const QDate &today)
{
    // Both parts must be readable. An unreadable Data or Avviso returns nothing rather than false,
    // so a caller can tell an unreadable entry from one that is not yet due.
    const QDate due = DateText::parseBytes(entry.trimmedSlot(kData));
    const std::optional<int> notice = DateText::noticeDays(entry.slot(kAvviso));
    if (!due.isValid() || !notice)
        return std::nullopt;
    return DateText::isImminent(due, *notice, today);
}

QString sortKey(const CardView &entry)
{
    // Take Data "15/03/2014", Giorno "15", OreApp "09" and MinutiApp "30": they give "03150930".
    // Keys then compare in date and time order within one year, as long as day, hours and minutes
    // have the two digits that the save requires.
    return Text::midStr(entry.text(kData), 4, 2) + entry.text(kGiorno) + entry.text(kOreApp) + entry.text(kMinutiApp);
}

}  // namespace Scadenza
