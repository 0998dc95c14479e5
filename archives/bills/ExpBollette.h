#pragma once
// The bills export: every card of Bollette.pro in a grid, written to Bollette.xls.
#include "patterns/ExportWindow.h"

class TfrmExpBollette : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpBollette(QWidget *parent = nullptr);
};

extern TfrmExpBollette *frmExpBollette;
