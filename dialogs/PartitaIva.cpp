/*
 * Sets up the VAT-number check on the shared check dialog: an 11-character field tagged IVA that
 * accepts digits only. Enter moves to btnControlla.
 */
#include "dialogs/PartitaIva.h"

#include "widgets/FieldRules.h"
#include "platform/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

VELMORA_WINDOW(TfrmPartitaIva, frmPartitaIva)

TfrmPartitaIva::TfrmPartitaIva(QWidget *parent)
    : CheckDialog(parent, {"frmPartitaIva", QStringLiteral(" Controllo partita IVA"),
                           QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."),
                           "txtPartitaIva", 11, QStringLiteral("IVA")})
{
    txtPartitaIva = field();
    FieldRules::digitsOnly(txtPartitaIva, FieldRules::Digits::Code);
    FieldRules::enterMovesTo(txtPartitaIva, btnControlla);
}

Validators::Verdict TfrmPartitaIva::verdict(const QString &fieldText) const
{
    // The verdict is the validator's own; the dialog adds no rule beyond the digit filter on
    // input.
    return Validators::vatVerdict(fieldText);
}
