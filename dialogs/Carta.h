#pragma once
// The payment-card check: the check digit of the number and the card type.

#include "dialogs/CheckDialog.h"

class TfrmCarta : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget *parent = nullptr);

    QLineEdit *txtNumero;

protected:
    Validators::Verdict verdict(const QString &fieldText) const override;
};

extern TfrmCarta *frmCarta;
