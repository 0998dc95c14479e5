#pragma once
#include "patterns/SearchWindow.h"

// The documents search: ten criteria; a double click with the tag "altri" loads the chosen card
// into the documents window.
class TfrmTrovaAltri : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaAltri(QWidget *parent = nullptr);
};

extern TfrmTrovaAltri *frmTrovaAltri;
