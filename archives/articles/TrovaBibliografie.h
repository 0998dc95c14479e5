#pragma once
#include "patterns/SearchWindow.h"

// The articles search window: ten criteria, one over the whole article text; the tag
// "bibliografie" loads the chosen article into the article window.
class TfrmTrovaBibliografie : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaBibliografie(QWidget *parent = nullptr);
};

extern TfrmTrovaBibliografie *frmTrovaBibliografie;
