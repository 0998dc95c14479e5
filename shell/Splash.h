#pragma once
// The credits box: a large picture and the maker's web link.

#include "shell/LinkBox.h"

class TfrmSplash : public LinkBox {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *parent = nullptr);

public slots:
    void lnkWebClick() override;
};

extern TfrmSplash *frmSplash;
