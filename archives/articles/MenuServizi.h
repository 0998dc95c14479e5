#pragma once
// The articles archive's year window: the year opened becomes the file of the article window.
#include "patterns/YearWindow.h"

class TfrmMenuServizi : public YearWindow {
    Q_OBJECT
public:
    explicit TfrmMenuServizi(QWidget *parent = nullptr);
};

extern TfrmMenuServizi *frmMenuServizi;
