#pragma once
// The documents record window: one document card of Archivio_Documenti.pro at a time, with the
// digital copy of the document and the boxed look of its fields.

#include "patterns/RecordWindow.h"

class TfrmAltri : public RecordWindow {
    Q_OBJECT
public:
    explicit TfrmAltri(QWidget *parent = nullptr);

public slots:
    void cmdTrovaClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdDaCompletareClick();

private:
    void FormCreate();
};

extern TfrmAltri *frmAltri;
