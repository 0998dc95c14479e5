#pragma once
// The bills menu: the way into the bills window and into the payments summary. Its hidden
// `lblMemory` tells which window its closing shows: "avvio" (the start menu, from every
// showing), "bolletta" (the bills window) or "riepilogo" (the summary's criteria window).

#include "widgets/Showing.h"

#include <QWidget>

class ClickImage;
class PictureView;
class QLabel;
class QPushButton;

class TfrmMenuBollette : public Showing<QWidget> {
    Q_OBJECT
public:
    explicit TfrmMenuBollette(QWidget *parent = nullptr);

    QLabel *lblInformazioni;
    QPushButton *btnApriBolletta;
    QPushButton *btnApriRiepilogo;
    PictureView *icoBollette;
    PictureView *icoRiepilogo;
    ClickImage *imgGuida;
    ClickImage *imgEsci;
    QLabel *lblMemory;

public slots:
    void FormCreate();
    void FormShow();
    void FormClose();
    void btnApriBollettaClick();
    void btnApriRiepilogoClick();
    void imgGuidaClick();
    void imgEsciClick();

protected:
    void shown() override { FormShow(); }
    void closeEvent(QCloseEvent *e) override;
};

extern TfrmMenuBollette *frmMenuBollette;
