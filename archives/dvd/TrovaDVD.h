#pragma once
#include "patterns/SearchWindow.h"

// The DVD search: every card that is not void; a double click with the tag "dvd" loads the
// chosen card into the DVD window.
class TfrmTrovaDVD : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaDVD(QWidget *parent = nullptr);

    // The two DVD searches differ only in their caption, the cards they take into account and
    // their print title.
    static SearchTable searchTable(const QString &caption, std::function<bool(const CardView &)> filter,
                                   const QString &printTitle);
};

extern TfrmTrovaDVD *frmTrovaDVD;
