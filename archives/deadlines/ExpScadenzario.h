#pragma once
#include "patterns/ExportWindow.h"

// The export of the open year's file: every entry in file order, Scadenze_e_Appuntamenti.xls written from the grid.
class TfrmExpScadenzario : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpScadenzario(QWidget *parent = nullptr);
};

extern TfrmExpScadenzario *frmExpScadenzario;
