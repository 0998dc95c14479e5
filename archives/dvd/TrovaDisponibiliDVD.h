#pragma once
#include "patterns/SearchWindow.h"

// The search among the DVDs available for loan: cards that are not void and have no loan date,
// whoever the borrower; otherwise the DVD search.
class TfrmTrovaDisponibiliDVD : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaDisponibiliDVD(QWidget *parent = nullptr);
};

extern TfrmTrovaDisponibiliDVD *frmTrovaDisponibiliDVD;
