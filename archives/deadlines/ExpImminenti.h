#pragma once
#include "archives/deadlines/VistaScadenze.h"

// The imminent view: this year's entries that are imminent today, sorted by date and time.
class TfrmExpImminenti : public VistaScadenze {
    Q_OBJECT
public:
    explicit TfrmExpImminenti(QWidget *parent = nullptr);
};

extern TfrmExpImminenti *frmExpImminenti;
