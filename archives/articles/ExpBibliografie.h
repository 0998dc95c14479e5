#pragma once
#include "patterns/ExportWindow.h"

// The grid of the open year's articles and its export to Articoli.xls.
class TfrmExpBibliografie : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpBibliografie(QWidget *parent = nullptr);
};

extern TfrmExpBibliografie *frmExpBibliografie;
