#pragma once
#include "patterns/PrintWindow.h"

// The printed book card: the card shown in the books window, on one A4 page.
class TfrmStampaLibro : public PrintWindow {
    Q_OBJECT
public:
    explicit TfrmStampaLibro(QWidget *parent = nullptr);

    static PrintTable printTable();
};

extern TfrmStampaLibro *frmStampaLibro;
