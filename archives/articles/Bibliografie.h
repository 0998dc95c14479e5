#pragma once
// The article window: one article card of the open year's file at a time, with the article's
// full text.

#include "patterns/RecordWindow.h"

class TfrmBibliografie : public RecordWindow {
    Q_OBJECT
public:
    explicit TfrmBibliografie(QWidget *parent = nullptr);

public slots:
    void cmdTrovaClick();
    void cmdWordClick();
    void cmdExcelClick();

private:
    void FormCreate();
};

extern TfrmBibliografie *frmBibliografie;
