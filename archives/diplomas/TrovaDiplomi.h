#pragma once
#include "patterns/SearchWindow.h"

// The diplomas search: ten criteria; a double click with the tag "diplomi" loads the chosen
// card into the diplomas window.
class TfrmTrovaDiplomi : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaDiplomi(QWidget *parent = nullptr);
};

extern TfrmTrovaDiplomi *frmTrovaDiplomi;
