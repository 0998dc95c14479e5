/*
 * Defines the diploma card: the record name TDiplomaRecord, then each slot in order with its
 * component, its kind and its fixed width, plus the slots added by Attachments::Slots. The layout
 * is built once and shared by reference by the record window, the export, the list and the list
 * line.
 */
#include "archives/diplomas/DiplomaCard.h"

namespace Diploma {

const CardLayout &layout()
{
    // The slots' order and widths are the card's shape, so a slot inserted or resized moves every
    // later slot; the tax code's width of 16 matches the 16 characters its field shows.
    static const CardLayout l(QStringLiteral("TDiplomaRecord"), {
        {"txtDiploma", SlotKind::Text, 120},
        {"txtData", SlotKind::Text, 10},
        {"txtIstituto", SlotKind::Text, 120},
        {"txtCitta", SlotKind::Text, 50},
        {"txtVoto", SlotKind::Text, 30},
        {"txtCandidato", SlotKind::Text, 50},
        {"txtCodFisc", SlotKind::Text, 16},
        {"txtRecapito", SlotKind::Text, 30},
        {"txtMaterie", SlotKind::Text, 250},
        {"txtInsegnanti", SlotKind::Text, 250},
        {"txtDataInizio", SlotKind::Text, 10},
        {"txtDataFine", SlotKind::Text, 10},
        {"txtDurata", SlotKind::Text, 30},
        {"txtModalita", SlotKind::Text, 250},
        {"txtTesi", SlotKind::Text, 250},
        {"txtRelatore", SlotKind::Text, 50},
        {"txtCorrelatore", SlotKind::Text, 50},
        {"txtPresidente", SlotKind::Text, 50},
        {"txtMembri", SlotKind::Text, 250},
        {"txtSegreteria", SlotKind::Text, 250},
        {"txtNote", SlotKind::Text, 250},
        {"txtCopia", SlotKind::Text, 250},
        {"chkConsegnato", SlotKind::Flag, 2},
    }, CardLayout::Attachments::Slots);
    // The returned reference stays valid for the whole run, which lets other objects keep a
    // pointer to it.
    return l;
}

}  // namespace Diploma
