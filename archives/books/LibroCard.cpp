#include "archives/books/LibroCard.h"

namespace Libro {

const CardLayout &layout()
{
    // Convalida lives in the hidden label txtConvalida and passes as plain text ("No" on every
    // card the window creates), so it is a text slot, not a check-box flag.
    static const CardLayout l(QStringLiteral("TLibroRecord"), {
        {"txtTitolo", SlotKind::Text, 250},
        {"txtCodice", SlotKind::Text, 24},
        {"txtConvalida", SlotKind::Text, 2},
        {"txtScaffale", SlotKind::Text, 50},
        {"txtAutore", SlotKind::Text, 50},
        {"txtNazione", SlotKind::Text, 50},
        {"txtCuratore", SlotKind::Text, 50},
        {"txtDewey", SlotKind::Text, 3},
        {"txtPagine", SlotKind::Text, 12},
        {"txtGenere", SlotKind::Text, 50},
        {"txtGiudizio", SlotKind::Text, 50},
        {"txtEditore", SlotKind::Text, 50},
        {"txtIsbn", SlotKind::Text, 50},
        {"txtCitta", SlotKind::Text, 50},
        {"txtAnno", SlotKind::Text, 30},
        {"txtVolumi", SlotKind::Text, 30},
        {"txtPrezzo", SlotKind::Text, 30},
        {"txtCollana", SlotKind::Text, 50},
        {"txtFormato", SlotKind::Text, 50},
        {"txtOriginale", SlotKind::Text, 250},
        {"txtLingua", SlotKind::Text, 30},
        {"txtPrima", SlotKind::Text, 30},
        {"txtTraduttore", SlotKind::Text, 50},
        {"txtVersione", SlotKind::Text, 30},
        {"txtPrestato", SlotKind::Text, 120},
        {"txtScadenza", SlotKind::Text, 10},
        {"txtNote", SlotKind::Text, 250},
        {"chkAnnullata", SlotKind::Flag, 2},
    }, CardLayout::Attachments::Slots);
    return l;
}

namespace {
// The fields read on every card, looked up when the program starts (FieldRef).
const FieldRef kAnnullata(&layout, "Annullata");
const FieldRef kPrestato(&layout, "Prestato");
const FieldRef kScadenza(&layout, "Scadenza");
}  // namespace

bool isSearchable(const CardView &card)
{
    // Exactly "No" (trimmed): an empty or unexpected flag leaves the card out.
    return card.flag(kAnnullata) == false;
}

bool isAvailable(const CardView &card)
{
    return isSearchable(card) && card.trimmedSlot(kPrestato).isEmpty() && card.trimmedSlot(kScadenza).isEmpty();
}

}  // namespace Libro
