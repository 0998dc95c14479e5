#pragma once
// The tax-code check: a 16-character codice fiscale, shown trimmed and upper-cased as it is typed.

#include "dialogs/CheckDialog.h"

class TfrmCodFisc : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget *parent = nullptr);

    QLineEdit *txtCodFisc;

protected:
    Validators::Verdict verdict(const QString &fieldText) const override;
};

extern TfrmCodFisc *frmCodFisc;
