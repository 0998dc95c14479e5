#pragma once
#include "patterns/SearchWindow.h"

// The deadlines search: the entries of the open year that match every criterion; with the tag
// "Scadenzario" a double click loads the entry into the deadlines window.
class TfrmTrovaScadenzario : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaScadenzario(QWidget *parent = nullptr);
};

extern TfrmTrovaScadenzario *frmTrovaScadenzario;
