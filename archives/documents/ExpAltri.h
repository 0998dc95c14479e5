#pragma once
#include "patterns/ExportWindow.h"

// The documents export: every card in the grid, and Altri_Documenti.xls written from the grid.
class TfrmExpAltri : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpAltri(QWidget *parent = nullptr);
};

extern TfrmExpAltri *frmExpAltri;
