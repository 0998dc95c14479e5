#pragma once
#include "patterns/PrintWindow.h"

// The printed document card: the card shown in the documents window, on one A4 page.
class TfrmStampaAltri : public PrintWindow {
    Q_OBJECT
public:
    explicit TfrmStampaAltri(QWidget *parent = nullptr);

    static PrintTable printTable();
};

extern TfrmStampaAltri *frmStampaAltri;
