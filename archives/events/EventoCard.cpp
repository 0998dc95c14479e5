/*
 * Defines the event card's slot layout and the one rule the joining list needs: isOpenForJoining
 * reads the deadline and the full flag through FieldRefs resolved against that layout.
 */
#include "archives/events/EventoCard.h"

#include "core/DateText.h"

namespace Evento {

const CardLayout &layout()
{
    static const CardLayout l(QStringLiteral("TEventoRecord"), {
        {"txtTitolo", SlotKind::Text, 50},
        {"txtTipologia", SlotKind::Text, 50},
        {"txtMaterie", SlotKind::Text, 250},
        {"txtRelatori", SlotKind::Text, 250},
        {"txtDataInizio", SlotKind::Text, 10},
        {"txtOraInizio", SlotKind::Text, 5},
        {"txtDataFine", SlotKind::Text, 10},
        {"txtOraFine", SlotKind::Text, 5},
        {"txtSede", SlotKind::Text, 120},
        {"txtIndirizzo", SlotKind::Text, 120},
        {"txtOrganizzatore", SlotKind::Text, 50},
        {"txtRecapitoOrg", SlotKind::Text, 50},
        {"txtContatto", SlotKind::Text, 50},
        {"txtRecapitoCon", SlotKind::Text, 50},
        {"txtCollaboratori", SlotKind::Text, 250},
        {"txtCriteri", SlotKind::Text, 250},
        {"txtPagamento", SlotKind::Text, 120},
        {"txtQuota", SlotKind::Text, 15},
        {"txtIntestatario", SlotKind::Text, 50},
        {"txtIban", SlotKind::Text, 27},
        {"txtBanca", SlotKind::Text, 50},
        {"txtAnticipo", SlotKind::Text, 15},
        {"txtNote", SlotKind::Text, 250},
        {"txtDataSca", SlotKind::Text, 10},
        {"txtPosti", SlotKind::Text, 4},
        {"chkCompleto", SlotKind::Flag, 2},
    }, CardLayout::Attachments::Slots);
    return l;
}

namespace {
// The fields read on every card, looked up when the program starts (FieldRef).
const FieldRef kDataSca(&layout, "DataSca");
const FieldRef kCompleto(&layout, "Completo");
}  // namespace

bool isOpenForJoining(const CardView &card, const QDate &today)
{
    // The deadline is trimmed before parsing, so a padded slot still reads; text that parseBytes
    // cannot read gives a date that is not valid and the event is dropped.
    const QDate date = DateText::parseBytes(card.trimmedSlot(kDataSca));
    // Date first, flag second: with the deadline equal to today isOver is false and the flag
    // decides; with the deadline the day before today the event is dropped whatever its flag.
    if (!date.isValid() || DateText::isOver(date, today))
        return false;
    return card.flag(kCompleto) == false;
}

}  // namespace Evento
