#pragma once
// The RTF record sheet dialog of the projects ("referti") and articles ("bibliografie")
// archives: its one command writes the current card of the tagged archive window as an RTF
// sheet beside the program and offers to open it.

#include <QDialog>

class PictureView;
class QFrame;
class QLabel;
class QPushButton;

class TfrmCreaRTF : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCreaRTF(QWidget *parent = nullptr);

    PictureView *imgEsporta01, *imgEsporta02, *imgEsporta03;
    QLabel *lblInfo01, *lblInfo02, *lblInfo03, *lblInfo04, *lblInfo05, *lblInfo06;
    QPushButton *btnAnnulla;
    QPushButton *btnStampa;
    QLabel *lblMemory;  // hidden: the caller tag

public slots:
    void btnStampaClick();
    void btnAnnullaClick();
};

extern TfrmCreaRTF *frmCreaRTF;

// The project sheet Scheda_Progetto.rtf from frmReferti, and the article sheet
// Scheda_Articolo.rtf from frmBibliografie: each asks first, writes the sheet, then offers to
// open it. `parent` owns the message boxes.
void subRiepilogo(QWidget *parent = nullptr);
void subBibliografia(QWidget *parent = nullptr);

namespace CreaRTF {
// The sheet command of the projects and articles windows: the dialog owned by `owner`, tagged
// `tag` ("referti" or "bibliografie"), run modally and destroyed when it closes.
void run(QWidget *owner, const QString &tag);
}  // namespace CreaRTF
