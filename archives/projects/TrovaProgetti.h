#pragma once
#include "patterns/SearchWindow.h"

// The projects search window: ten criteria over the open year's cards; the tag "referti" loads
// the chosen card into the projects window.
class TfrmTrovaProgetti : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaProgetti(QWidget *parent = nullptr);
};

extern TfrmTrovaProgetti *frmTrovaProgetti;
