#include "archives/dvd/DVDCard.h"

namespace DVD {

const CardLayout &layout()
{
    // As on the book card, Convalida is the hidden label txtConvalida's text, not a check box.
    // The notes come before the loan fields.
    static const CardLayout l(QStringLiteral("TDVDRecord"), {
        {"txtTitolo", SlotKind::Text, 250},
        {"txtCodice", SlotKind::Text, 24},
        {"txtConvalida", SlotKind::Text, 2},
        {"txtScaffale", SlotKind::Text, 50},
        {"txtRegia", SlotKind::Text, 50},
        {"txtNazione", SlotKind::Text, 50},
        {"txtProtagonista", SlotKind::Text, 50},
        {"txtAnno", SlotKind::Text, 4},
        {"txtDurata", SlotKind::Text, 30},
        {"txtGenere", SlotKind::Text, 50},
        {"txtGiudizio", SlotKind::Text, 50},
        {"txtDistribuzione", SlotKind::Text, 50},
        {"txtSceneggiatura", SlotKind::Text, 50},
        {"txtCollana", SlotKind::Text, 50},
        {"txtPrezzo", SlotKind::Text, 30},
        {"txtCast", SlotKind::Text, 250},
        {"txtContenuti", SlotKind::Text, 250},
        {"txtOriginale", SlotKind::Text, 250},
        {"txtLingua", SlotKind::Text, 30},
        {"txtAltreLingue", SlotKind::Text, 50},
        {"txtSottotitoli", SlotKind::Text, 50},
        {"txtPremi", SlotKind::Text, 50},
        {"txtNote", SlotKind::Text, 250},
        {"txtPrestato", SlotKind::Text, 120},
        {"txtScadenza", SlotKind::Text, 10},
        {"chkAnnullata", SlotKind::Flag, 2},
    }, CardLayout::Attachments::Slots);
    return l;
}

namespace {
// The fields read on every card, looked up when the program starts (FieldRef).
const FieldRef kAnnullata(&layout, "Annullata");
const FieldRef kScadenza(&layout, "Scadenza");
}  // namespace

bool isSearchable(const CardView &card)
{
    return card.flag(kAnnullata) == false;
}

bool isAvailable(const CardView &card)
{
    return isSearchable(card) && card.trimmedSlot(kScadenza).isEmpty();
}

}  // namespace DVD
