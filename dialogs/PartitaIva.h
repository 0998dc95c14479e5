#pragma once
// The VAT-number check: 11 digits, and the VAT office that issued the number.

#include "dialogs/CheckDialog.h"

class TfrmPartitaIva : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget *parent = nullptr);

    QLineEdit *txtPartitaIva;

protected:
    Validators::Verdict verdict(const QString &fieldText) const override;
};

extern TfrmPartitaIva *frmPartitaIva;
