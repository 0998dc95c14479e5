#pragma once
// The bill sheet on paper, with or without the photograph.
#include "archives/bills/BollettaStampa.h"

class TfrmStampaBol : public BollettaStampa {
    Q_OBJECT
public:
    explicit TfrmStampaBol(QWidget *parent = nullptr);
};

extern TfrmStampaBol *frmStampaBol;
