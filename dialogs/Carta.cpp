/*
 * The payment-card check dialog. It builds on CheckDialog, which supplies the look, the field
 * (txtNumero, 30 characters as typed, logo "CC") and the command flow. The dialog adds the field's
 * input rules and hands the check to Validators::cardVerdict.
 */
#include "dialogs/Carta.h"

#include "widgets/FieldRules.h"
#include "platform/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

VELMORA_WINDOW(TfrmCarta, frmCarta)

TfrmCarta::TfrmCarta(QWidget *parent)
    : CheckDialog(parent, {"frmCarta", QStringLiteral(" Controllo carta di credito"),
                           QStringLiteral("Immettere il numero di carta di credito e premere il pulsante di controllo."),
                           "txtNumero", 30, QStringLiteral("CC")})
{
    // field() is the line edit that CheckDialog has already built, so it exists before the rules
    // below are applied to it.
    txtNumero = field();
    FieldRules::digitsOnly(txtNumero, FieldRules::Digits::Code);
    FieldRules::onKeyRelease(txtNumero, FieldRules::Upper | FieldRules::Trim);
    // Enter in the number field moves to the "Controlla" button.
    FieldRules::enterMovesTo(txtNumero, btnControlla);
}

Validators::Verdict TfrmCarta::verdict(const QString &fieldText) const
{
    // The verdict comes from Validators::cardVerdict, which uses Vc and cardType on the field's
    // text as it stands.
    return Validators::cardVerdict(fieldText);
}
