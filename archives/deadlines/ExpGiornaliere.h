#pragma once
#include "archives/deadlines/VistaScadenze.h"

// The day view: the entries dated on the day chosen on the calendar, sorted by time.
class TfrmExpGiornaliere : public VistaScadenze {
    Q_OBJECT
public:
    explicit TfrmExpGiornaliere(QWidget *parent = nullptr);
};

extern TfrmExpGiornaliere *frmExpGiornaliere;
