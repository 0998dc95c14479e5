#pragma once
// The bill sheet in the preview, with or without the photograph.
#include "archives/bills/BollettaStampa.h"

class TfrmAnteprimaPrev : public BollettaStampa {
    Q_OBJECT
public:
    explicit TfrmAnteprimaPrev(QWidget *parent = nullptr);
};

extern TfrmAnteprimaPrev *frmAnteprimaPrev;
