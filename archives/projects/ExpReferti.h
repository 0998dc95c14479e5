#pragma once
#include "patterns/ExportWindow.h"

// The grid of the open year's projects and its export to Progetti.xls.
class TfrmExpReferti : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpReferti(QWidget *parent = nullptr);
};

extern TfrmExpReferti *frmExpReferti;
