#pragma once
#include "patterns/SearchWindow.h"

// The search among the books available for loan: cards that are not void, with no borrower and
// no loan date; otherwise the books search.
class TfrmTrovaDisponibili : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaDisponibili(QWidget *parent = nullptr);
};

extern TfrmTrovaDisponibili *frmTrovaDisponibili;
