/*
 * Declares the IBAN dialog; its field, length and verdict are configured through CheckDialog and
 * Validators.
 */
#pragma once
// The IBAN check: 27 characters, remainder 1 modulo 97.

#include "dialogs/CheckDialog.h"

class TfrmIban : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmIban(QWidget *parent = nullptr);

    QLineEdit *txtIban;

protected:
    Validators::Verdict verdict(const QString &fieldText) const override;
};

extern TfrmIban *frmIban;
