#pragma once
#include "patterns/ListWindow.h"

// The appointments waiting for confirmation (Da confermare), paid or not. (The names of the three
// lists' classes do not say what they show: TfrmConfermati lists the payments still to make,
// TfrmNonConfermati the payments made.)
class TfrmDaConfermare : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmDaConfermare(QWidget *parent = nullptr);
};

extern TfrmDaConfermare *frmDaConfermare;
