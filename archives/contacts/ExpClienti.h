#pragma once
#include "patterns/ExportWindow.h"

// The contacts export: every contact in the grid, and Contatti.xls written from the grid.
class TfrmExpClienti : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpClienti(QWidget *parent = nullptr);
};

extern TfrmExpClienti *frmExpClienti;
