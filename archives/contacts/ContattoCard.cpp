/*
 * Declares the contact card layout once, as a function-local static shared by every caller of
 * Contatto::layout().
 */
#include "archives/contacts/ContattoCard.h"

namespace Contatto {

const CardLayout &layout()
{
    // One slot per record-window component, under the same name, with its kind and size. The sizes
    // follow the fields: 2 for the two province fields, whose codes in the combo list are two
    // letters, 16 for the tax code and 11 for the VAT number. The check box is the only Flag slot,
    // and the attachments are kept in slots as well.
    static const CardLayout l(QStringLiteral("TContattoRecord"), {
        {"txtCliente", SlotKind::Text, 50},
        {"txtDataNasc", SlotKind::Text, 30},
        {"txtComuneNasc", SlotKind::Text, 50},
        {"txtProvNasc", SlotKind::Text, 2},
        {"txtSesso", SlotKind::Text, 1},
        {"txtRecapito", SlotKind::Text, 50},
        {"txtIndirizzoRes", SlotKind::Text, 50},
        {"txtProvRes", SlotKind::Text, 2},
        {"txtComuneRes", SlotKind::Text, 50},
        {"txtCapRes", SlotKind::Text, 5},
        {"txtEstremi", SlotKind::Text, 250},
        {"txtTelCasa", SlotKind::Text, 30},
        {"txtTelUff", SlotKind::Text, 30},
        {"txtTelCel", SlotKind::Text, 30},
        {"txtFax", SlotKind::Text, 30},
        {"txtEmail", SlotKind::Text, 50},
        {"txtCodFisc", SlotKind::Text, 16},
        {"txtCarta", SlotKind::Text, 30},
        {"txtScadeCarta", SlotKind::Text, 30},
        {"txtPartitaIva", SlotKind::Text, 11},
        {"txtIban", SlotKind::Text, 27},
        {"txtDocumento", SlotKind::Text, 120},
        {"txtOccupazione", SlotKind::Text, 50},
        {"txtCivile", SlotKind::Text, 50},
        {"txtTitoli", SlotKind::Text, 120},
        {"txtProdotti", SlotKind::Text, 120},
        {"txtZona", SlotKind::Text, 50},
        {"txtQuestioni", SlotKind::Text, 250},
        {"txtNote", SlotKind::Text, 250},
        {"chkRicontatta", SlotKind::Flag, 2},
    }, CardLayout::Attachments::Slots);
    return l;
}

}  // namespace Contatto
