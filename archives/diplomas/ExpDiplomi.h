#pragma once
#include "patterns/ExportWindow.h"

// The diplomas export: every card in the grid, and Diplomi.xls written from the grid.
class TfrmExpDiplomi : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpDiplomi(QWidget *parent = nullptr);
};

extern TfrmExpDiplomi *frmExpDiplomi;
