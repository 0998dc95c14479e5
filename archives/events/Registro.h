#pragma once
// The events record window: one event card of Eventi.pro at a time.

#include "patterns/RecordWindow.h"

class TfrmRegistro : public RecordWindow {
    Q_OBJECT
public:
    explicit TfrmRegistro(QWidget *parent = nullptr);

public slots:
    void cmdTrovaClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdDisponibiliClick();
    void impContatto01Click();
    void impContatto02Click();
    void btnIbanClick();

private:
    void FormCreate();
};

extern TfrmRegistro *frmRegistro;
