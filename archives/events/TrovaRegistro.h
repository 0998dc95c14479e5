#pragma once
#include "patterns/SearchWindow.h"

// The events search: a double click with the tag "registro" loads the chosen event into the
// events window.
class TfrmTrovaRegistro : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaRegistro(QWidget *parent = nullptr);
};

extern TfrmTrovaRegistro *frmTrovaRegistro;
