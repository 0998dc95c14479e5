/*
 * Sets up the tax-code check on the shared check dialog. Its field takes 16 characters under the
 * tag CF, and its verdict comes from the tax-code validator.
 */
#include "dialogs/CodFisc.h"

#include "widgets/FieldRules.h"
#include "platform/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

VELMORA_WINDOW(TfrmCodFisc, frmCodFisc)

TfrmCodFisc::TfrmCodFisc(QWidget *parent)
    : CheckDialog(parent, {"frmCodFisc", QStringLiteral(" Controllo codice fiscale"),
                           QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."),
                           "txtCodFisc", 16, QStringLiteral("CF")})
{
    // field() is the line edit the base built from the name and length above, so the key rules can
    // only be installed after the base constructor.
    txtCodFisc = field();
    FieldRules::onKeyRelease(txtCodFisc, FieldRules::Upper | FieldRules::Trim);
    FieldRules::enterMovesTo(txtCodFisc, btnControlla);
}

Validators::Verdict TfrmCodFisc::verdict(const QString &fieldText) const
{
    return Validators::taxCodeVerdict(fieldText);
}
