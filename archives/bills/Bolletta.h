#pragma once
// The bills record window: one bill card of Bollette.pro at a time, with the photograph of its
// receipt. Built on the record-window pattern; this window adds its own save checks, the amount
// and date fields, the photograph and its commands, and the bills' secondary windows.

#include "patterns/RecordWindow.h"

class PhotoBox;

class TfrmBolletta : public RecordWindow {
    Q_OBJECT
public:
    explicit TfrmBolletta(QWidget *parent = nullptr);

    PhotoBox *imgFoto;    // the photograph of the shown card
    PhotoBox *imgBianco;  // hidden: the blank photograph

    // The messages of the checks that are this window's own.
    static QString dueDateMissing(const QString &date);
    static QString paymentDateNeeded();
    static QString paidFlagNeeded();

public slots:
    void btnTrovaClick();
    void btnAnteprimaClick();
    void btnStampaClick();
    void btnScadenzeClick();
    void btnScaduteClick();
    void btnEsportaClick();
    void delDataScaClick();
    void delDataPagClick();
    // The photograph.
    void btnCaricaFotoClick();
    void btnAcquisisciFotoClick();
    void btnSalvaFotoClick();
    void btnZoomFotoClick();
    void btnCancFotoClick();
    void subApriFoto();
    bool subSalvaFoto();

protected:
    bool beforeSave() override;
    void cardShown(int position) override;
    void blankCard() override;
    void cardDuplicated() override;
    void cardSaved(int position) override;
    void saveReported(int position) override;

private:
    void FormCreate();
    QWidget *photoPanel(QWidget *parent);
    void putBlankPhoto();
    void photoChanged();
    bool m_photoNotSaved = false;
    // The photograph's file at its own size, when the box's picture came from one (the box shows
    // it reduced); empty when the box's picture is the photograph itself.
    QByteArray m_photoFile;
    // The box shows the card's own photograph file, untouched since it was loaded or saved (or a
    // file there that holds no picture): saving leaves that file as it is.
    bool m_photoKept = false;
};

extern TfrmBolletta *frmBolletta;
