#pragma once
// The projects archive's year window: the year opened becomes the file of the projects window.
#include "patterns/YearWindow.h"

class TfrmMenuReferti : public YearWindow {
    Q_OBJECT
public:
    explicit TfrmMenuReferti(QWidget *parent = nullptr);
};

extern TfrmMenuReferti *frmMenuReferti;
