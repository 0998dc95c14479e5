#include "archives/deadlines/ScadenzaCard.h"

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

}  // namespace Scadenza
