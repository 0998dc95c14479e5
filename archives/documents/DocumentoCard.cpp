/*
 * Defines the document card's stored layout once, as a function-local static built on the first
 * call and shared by every caller after that. It gives the record name, then each slot in order
 * with its kind and size. The slots are named after the document window's components: twenty-two
 * text slots and one flag, and the card also keeps attachment slots.
 */
#include "archives/documents/DocumentoCard.h"

namespace Documento {

const CardLayout &layout()
{
    // The sizes set how much text each slot keeps. The two dates get 10 characters, exactly the
    // length of gg/mm/aaaa, for example "05/03/2019". The flag gets 2 characters, which is enough
    // for "Sì" or "No".
    static const CardLayout l(QStringLiteral("TDocumentoRecord"), {
        {"txtDocumento", SlotKind::Text, 120},
        {"txtProtocollo", SlotKind::Text, 30},
        {"txtProduttore", SlotKind::Text, 50},
        {"txtIndirizzoPro", SlotKind::Text, 120},
        {"txtDataPro", SlotKind::Text, 10},
        {"txtDestinatario", SlotKind::Text, 50},
        {"txtIndirizzoDes", SlotKind::Text, 120},
        {"txtDataDes", SlotKind::Text, 10},
        {"txtOggetto", SlotKind::Text, 250},
        {"txtTipo", SlotKind::Text, 50},
        {"txtClassificazione", SlotKind::Text, 50},
        {"txtFascicolo", SlotKind::Text, 120},
        {"txtFormato", SlotKind::Text, 50},
        {"txtPagine", SlotKind::Text, 30},
        {"txtAllegati", SlotKind::Text, 250},
        {"txtRiferimenti", SlotKind::Text, 250},
        {"txtLivello", SlotKind::Text, 50},
        {"txtSoftware", SlotKind::Text, 50},
        {"txtLuogo", SlotKind::Text, 50},
        {"txtSoggetti", SlotKind::Text, 250},
        {"txtNote", SlotKind::Text, 250},
        {"txtCopia", SlotKind::Text, 250},
        {"chkDaCompletare", SlotKind::Flag, 2},
    }, CardLayout::Attachments::Slots);
    return l;
}

}  // namespace Documento
