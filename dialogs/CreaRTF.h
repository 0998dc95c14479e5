#pragma once
// The RTF record sheet dialog: its one command writes the current card of the archive window
// registered for its caller tag (dialogs/Targets.h) as an RTF sheet beside the program and
// offers to open it.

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

namespace CreaRTF {
// The sheet command of an archive window: the dialog owned by `owner`, tagged `tag` (the
// caller tag of a sheet the archive registered), run modally and destroyed when it closes.
void run(QWidget *owner, const QString &tag);
}  // namespace CreaRTF
