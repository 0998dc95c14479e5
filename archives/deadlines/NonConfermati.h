/*
 * Declares the list window of the deadline entries marked as paid.
 */
#pragma once
#include "patterns/ListWindow.h"

// The payments made (Effettuati).
class TfrmNonConfermati : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmNonConfermati(QWidget *parent = nullptr);
};

extern TfrmNonConfermati *frmNonConfermati;
