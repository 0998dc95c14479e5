#pragma once
#include "patterns/ExportWindow.h"

// The DVD export: every card in the grid, void cards included, and DVD.xls written from the
// grid.
class TfrmExpDVD : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpDVD(QWidget *parent = nullptr);
};

extern TfrmExpDVD *frmExpDVD;
