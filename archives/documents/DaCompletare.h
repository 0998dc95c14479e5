#pragma once
#include "patterns/ListWindow.h"

// The documents still to be completed (flag "Sì"), listed when the window is created; a double
// click loads the chosen card into the documents window.
class TfrmDaCompletare : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmDaCompletare(QWidget *parent = nullptr);
};

extern TfrmDaCompletare *frmDaCompletare;
