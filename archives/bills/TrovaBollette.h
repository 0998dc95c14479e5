#pragma once
// The bills search: ten criteria over the bill cards; with the tag "bolletta" the double click
// loads the chosen bill and its photograph into the bills window.
#include "patterns/SearchWindow.h"

class TfrmTrovaBollette : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaBollette(QWidget *parent = nullptr);
};

extern TfrmTrovaBollette *frmTrovaBollette;
