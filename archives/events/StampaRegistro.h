#pragma once
#include "patterns/PrintWindow.h"

// The printed event card: the card shown in the events window, saved or not, on one A4 page.
class TfrmStampaRegistro : public PrintWindow {
    Q_OBJECT
public:
    explicit TfrmStampaRegistro(QWidget *parent = nullptr);

    static PrintTable printTable();
};

extern TfrmStampaRegistro *frmStampaRegistro;
