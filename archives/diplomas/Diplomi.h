#pragma once
// The diplomas record window: one diploma or certificate of Diplomi.pro at a time, with the
// candidate picked from the contacts, the digital copy of the diploma and the boxed look of its
// fields.

#include "patterns/RecordWindow.h"

class TfrmDiplomi : public RecordWindow {
    Q_OBJECT
public:
    explicit TfrmDiplomi(QWidget *parent = nullptr);

public slots:
    void cmdTrovaClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdConsegnatoClick();
    void impCandidatoClick();
    void btnCodFiscClick();

private:
    void FormCreate();
};

extern TfrmDiplomi *frmDiplomi;
