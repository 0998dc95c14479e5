#pragma once
// The about box: the product, a large picture and the maker's e-mail link.

#include "shell/LinkBox.h"

class TfrmInfo : public LinkBox {
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget *parent = nullptr);

    // The quoted mailto link the e-mail link opens: subject and body with their blanks as
    // they are.
    static QString mailLink();

public slots:
    void lnkWebClick() override;
};

extern TfrmInfo *frmInfo;
