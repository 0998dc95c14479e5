#pragma once
#include "archives/deadlines/VistaScadenze.h"

// The month view: the entries of the month chosen on the calendar, sorted by date and time.
class TfrmExpMensili : public VistaScadenze {
    Q_OBJECT
public:
    explicit TfrmExpMensili(QWidget *parent = nullptr);
};

extern TfrmExpMensili *frmExpMensili;
