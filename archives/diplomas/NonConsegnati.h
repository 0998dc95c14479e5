#pragma once
#include "patterns/ListWindow.h"

// The diplomas and certificates whose paper copy has not been handed to the candidate (flag
// "No"), listed when the window is created; a double click loads the chosen card into the
// diplomas window.
class TfrmNonConsegnati : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmNonConsegnati(QWidget *parent = nullptr);
};

extern TfrmNonConsegnati *frmNonConsegnati;
