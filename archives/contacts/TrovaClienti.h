#pragma once
#include "patterns/SearchWindow.h"

// The contacts search window, also the contact picker of the other archives: the caller's tag
// in `lblMemory` decides what the double click writes, and where.
class TfrmTrovaClienti : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget *parent = nullptr);
};

extern TfrmTrovaClienti *frmTrovaClienti;
