#pragma once
#include "patterns/ExportWindow.h"

// The events export: every event in the grid, with its start and its end each in one column
// ("Data: ... - Ora: ..."), and Riepilogo_Eventi.xls written from the grid.
class TfrmExpRegistro : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpRegistro(QWidget *parent = nullptr);
};

extern TfrmExpRegistro *frmExpRegistro;
