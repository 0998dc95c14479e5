#pragma once
#include "patterns/ListWindow.h"

// The call-back list: the contacts flagged "Da ricontattare"; a double click loads the chosen
// contact into the contacts window.
class TfrmRicontatta : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmRicontatta(QWidget *parent = nullptr);
};

extern TfrmRicontatta *frmRicontatta;
