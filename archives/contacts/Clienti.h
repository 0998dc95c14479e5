#pragma once
// The contacts record window: one contact card of Contatti.pro at a time.

#include "patterns/RecordWindow.h"

class TfrmClienti : public RecordWindow {
    Q_OBJECT
public:
    explicit TfrmClienti(QWidget *parent = nullptr);

public slots:
    void cmdTrovaClick();
    void cmdRicontattaClick();
    void cmdEsportaClick();
    void cmdStampaClick();
    void cmdAnteprimaClick();
    void cmdPDFClick();
    void btnCodFiscClick();
    void btnPartitaIvaClick();
    void btnCartaClick();
    void btnIbanClick();
    void btnEmailClick();

private:
    void FormCreate();
    QString trimmedText(const char *component) const;
};

extern TfrmClienti *frmClienti;
