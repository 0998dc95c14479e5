#pragma once
// The DVD record window: one DVD card of DVD.pro at a time.

#include "patterns/RecordWindow.h"

class TfrmDVD : public RecordWindow {
    Q_OBJECT
public:
    explicit TfrmDVD(QWidget *parent = nullptr);

public slots:
    void cmdTrovaClick();
    void cmdDisponibiliClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void btnGoogleClick();

private:
    void FormCreate();
};

extern TfrmDVD *frmDVD;
