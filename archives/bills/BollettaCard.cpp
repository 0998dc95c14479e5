#include "archives/bills/BollettaCard.h"

namespace Bolletta {

const CardLayout &layout()
{
    static const CardLayout l(QStringLiteral("TBollettaRecord"), {
        {"txtConto", SlotKind::Text, 30},
        {"txtImporto", SlotKind::Text, 12},
        {"txtIntestatario", SlotKind::Text, 120},
        {"txtCausale", SlotKind::Text, 250},
        {"txtCodContratto", SlotKind::Text, 50},
        {"txtCodPod", SlotKind::Text, 30},
        {"txtEsecutore", SlotKind::Text, 120},
        {"txtCodCliente", SlotKind::Text, 30},
        {"txtCodMigrazione", SlotKind::Text, 30},
        {"txtTipoBolletta", SlotKind::Text, 50},
        {"txtFattura", SlotKind::Text, 30},
        {"txtDataFat", SlotKind::Text, 10},
        {"txtUfficio", SlotKind::Text, 50},
        {"txtNote", SlotKind::Text, 250},
        {"txtDataSca", SlotKind::Text, 10},
        {"txtPreavviso", SlotKind::Text, 3},
        {"txtDataPag", SlotKind::Text, 10},
        {"txtTimbro", SlotKind::Text, 50},
        {"chkPagato", SlotKind::Flag, 2},
    }, CardLayout::Attachments::Slots);
    return l;
}

}  // namespace Bolletta
