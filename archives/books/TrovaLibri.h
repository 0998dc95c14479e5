#pragma once
#include "patterns/SearchWindow.h"

// The books search: every card that is not void; a double click with the tag "libri" loads the
// chosen card into the books window.
class TfrmTrovaLibri : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaLibri(QWidget *parent = nullptr);

    // The two books searches differ only in their caption, the cards they take into account and
    // their print title.
    static SearchTable searchTable(const QString &caption, std::function<bool(const CardView &)> filter,
                                   const QString &printTitle);
};

extern TfrmTrovaLibri *frmTrovaLibri;
