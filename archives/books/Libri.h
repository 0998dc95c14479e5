#pragma once
// The books record window: one book card of Libri.pro at a time.

#include "patterns/RecordWindow.h"

class TfrmLibri : public RecordWindow {
    Q_OBJECT
public:
    explicit TfrmLibri(QWidget *parent = nullptr);

    // The genres offered by `txtGenere`, in the order of its list.
    static const QStringList &genres();

public slots:
    void cmdTrovaClick();
    void cmdDisponibiliClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void btnDeweyClick();
    void btnGoogleClick();

private:
    void FormCreate();
};

extern TfrmLibri *frmLibri;
