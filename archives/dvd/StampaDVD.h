#pragma once
#include "patterns/PrintWindow.h"

// The printed DVD card: the card shown in the DVD window, on one A4 page.
class TfrmStampaDVD : public PrintWindow {
    Q_OBJECT
public:
    explicit TfrmStampaDVD(QWidget *parent = nullptr);

    static PrintTable printTable();
};

extern TfrmStampaDVD *frmStampaDVD;
