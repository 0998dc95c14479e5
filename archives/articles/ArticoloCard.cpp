#include "archives/articles/ArticoloCard.h"

namespace Articolo {

const CardLayout &layout()
{
    // Capacities count the terminating NUL: a field of 251 bytes holds 250 characters.
    // A window shows every field as it stands in the card, the attachments included.
    static const CardLayout l(QStringLiteral("TArticoloRecord"), {
        {"txtTitolo", SlotKind::Chars, 251},
        {"txtDataPub", SlotKind::Chars, 11},
        {"txtGenere", SlotKind::Chars, 51},
        {"txtAutore", SlotKind::Chars, 51},
        {"txtTestata", SlotKind::Chars, 51},
        {"txtNumTestata", SlotKind::Chars, 31},
        {"txtTesto", SlotKind::Chars, 5001},
        {"txtSintesi", SlotKind::Chars, 251},
        {"txtValutazione", SlotKind::Chars, 251},
        {"txtNote", SlotKind::Chars, 251},
    }, CardLayout::Attachments::Arrays, Shown::AsStored, Shown::AsStored);
    return l;
}

}  // namespace Articolo
