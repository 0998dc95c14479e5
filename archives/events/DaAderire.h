#pragma once
#include "patterns/ListWindow.h"

// The events that can still be joined: the joining deadline not passed (today still counts) and
// the full flag "No". Built afresh at every showing, with today's date of that moment; a double
// click loads the chosen event into the events window.
class TfrmDaAderire : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmDaAderire(QWidget *parent = nullptr);
};

extern TfrmDaAderire *frmDaAderire;
