/*
 * Sets up the IBAN check on the shared check dialog: a 27-character field tagged IBAN, upper-cased
 * and trimmed on key release. Enter moves to btnControlla, and the verdict comes from the IBAN
 * validator.
 */
#include "dialogs/Iban.h"

#include "widgets/FieldRules.h"
#include "platform/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

VELMORA_WINDOW(TfrmIban, frmIban)

TfrmIban::TfrmIban(QWidget *parent)
    : CheckDialog(parent, {"frmIban", QStringLiteral(" Controllo IBAN"),
                           QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo."),
                           "txtIban", 27, QStringLiteral("IBAN")})
{
    txtIban = field();
    FieldRules::onKeyRelease(txtIban, FieldRules::Upper | FieldRules::Trim);
    FieldRules::enterMovesTo(txtIban, btnControlla);
}

Validators::Verdict TfrmIban::verdict(const QString &fieldText) const
{
    return Validators::ibanVerdict(fieldText);
}
