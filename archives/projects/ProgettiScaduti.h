#pragma once
#include "patterns/ListWindow.h"

// The projects of the open year whose deadline is over and that are not marked finished.
class TfrmProgettiScaduti : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmProgettiScaduti(QWidget *parent = nullptr);
};

extern TfrmProgettiScaduti *frmProgettiScaduti;
