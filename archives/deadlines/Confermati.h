#pragma once
#include "patterns/ListWindow.h"

// The payments still to make (Da effettuare), past due or not.
class TfrmConfermati : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmConfermati(QWidget *parent = nullptr);
};

extern TfrmConfermati *frmConfermati;
