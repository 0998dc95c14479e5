#pragma once
#include "patterns/PrintWindow.h"

// The printed diploma card: the card shown in the diplomas window, on one A4 page.
class TfrmStampaDiploma : public PrintWindow {
    Q_OBJECT
public:
    explicit TfrmStampaDiploma(QWidget *parent = nullptr);

    static PrintTable printTable();
};

extern TfrmStampaDiploma *frmStampaDiploma;
