#pragma once
// The bills overdue: the unpaid bills whose due date has passed.
#include "patterns/ListWindow.h"

class TfrmScadute : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmScadute(QWidget *parent = nullptr);
};

extern TfrmScadute *frmScadute;
