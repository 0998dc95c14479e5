#pragma once
// The bills due: the unpaid bills whose notice period has begun, overdue ones included.
#include "patterns/ListWindow.h"

class TfrmSospesi : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmSospesi(QWidget *parent = nullptr);
};

extern TfrmSospesi *frmSospesi;
