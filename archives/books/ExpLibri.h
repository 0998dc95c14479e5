#pragma once
#include "patterns/ExportWindow.h"

// The books export: every card in the grid, void cards included, and Libri.xls written from the
// grid.
class TfrmExpLibri : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpLibri(QWidget *parent = nullptr);
};

extern TfrmExpLibri *frmExpLibri;
