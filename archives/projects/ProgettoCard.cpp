#include "archives/projects/ProgettoCard.h"

namespace Progetto {

const CardLayout &layout()
{
    // Capacities count the terminating NUL: a field of 121 bytes holds 120 characters.
    //
    // Terminato is a yes/no flag held in a 3-byte character array: "Sì" + NUL (53 EC 00) or
    // "No" + NUL (4E 6F 00), with no length byte, between Fasi and Membri. Card::setFlag and
    // CardView::flag (trimmed) write and read exactly those bytes on a Chars slot, and
    // CardBinding treats any field shown by a check box as a flag, so chkTerminato needs no
    // kind of its own.
    //
    // A window shows the texts as they stand in the card, blanks around them included; the
    // six attachment paths and descriptions are shown trimmed (and the flag is read trimmed).
    static const CardLayout l(QStringLiteral("TProgettoRecord"), {
        {"txtNome", SlotKind::Chars, 121},
        {"txtCodice", SlotKind::Chars, 31},
        {"txtAmbito", SlotKind::Chars, 51},
        {"txtDescrizione", SlotKind::Chars, 251},
        {"txtDataInizio", SlotKind::Chars, 11},
        {"txtDataScade", SlotKind::Chars, 11},
        {"txtCostoPrev", SlotKind::Chars, 13},
        {"txtStato", SlotKind::Chars, 51},
        {"txtResponsabile", SlotKind::Chars, 51},
        {"txtRecapito", SlotKind::Chars, 51},
        {"txtObiettivi", SlotKind::Chars, 251},
        {"txtQuestioni", SlotKind::Chars, 251},
        {"txtFasi", SlotKind::Chars, 5001},
        {"chkTerminato", SlotKind::Chars, 3},
        {"txtMembri", SlotKind::Chars, 5001},
        {"txtTotMembri", SlotKind::Chars, 5},
        {"txtMateriali", SlotKind::Chars, 5001},
        {"txtTecniche", SlotKind::Chars, 5001},
        {"txtEspletate", SlotKind::Chars, 10001},
        {"txtSvolgere", SlotKind::Chars, 10001},
        {"txtCosti", SlotKind::Chars, 5001},
        {"txtEffettuati", SlotKind::Chars, 5001},
        {"txtEffettuare", SlotKind::Chars, 5001},
        {"txtTotCosti", SlotKind::Chars, 13},
        {"txtAnnotazioni", SlotKind::Chars, 5001},
    }, CardLayout::Attachments::Arrays, Shown::AsStored, Shown::Trimmed);
    return l;
}

}  // namespace Progetto
