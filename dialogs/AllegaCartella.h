#pragma once
// The attachments dialog: the three attached file paths of the current card with their
// descriptions. "Applica e chiudi" writes them into the hidden labels lblFile01..lblDesc03 of
// the archive window named by the caller tag (dialogs/Attachments.h opens it).

#include <QDialog>

class ClickImage;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmAllegaCartella : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget *parent = nullptr);

    // The longest path or description a card's slot holds.
    static constexpr int kSlotLength = 250;
    // The warning that refuses a chosen path longer than that.
    static QString pathTooLongText();

    QLabel *lblRigo01, *lblRigo02, *lblRigo03;
    QFrame *shpFile01, *shpFile02, *shpFile03;
    QLabel *lblCampo01, *lblCampo03, *lblCampo05;  // path labels
    QLabel *lblCampo02, *lblCampo04, *lblCampo06;  // description labels
    QLineEdit *txtFile01, *txtFile02, *txtFile03;
    ClickImage *imgCancella01, *imgCancella02, *imgCancella03;
    QPushButton *btnSfoglia01, *btnSfoglia02, *btnSfoglia03;
    QPushButton *btnApri01, *btnApri02, *btnApri03;
    QLineEdit *txtDesc01, *txtDesc02, *txtDesc03;
    QPushButton *btnApplica;
    QPushButton *btnAnnulla;
    QLabel *lblMemory;  // hidden: the caller tag

public slots:
    void txtFile01Change();
    void txtFile02Change();
    void txtFile03Change();
    void btnSfoglia01Click();
    void btnSfoglia02Click();
    void btnSfoglia03Click();
    void btnApri01Click();
    void btnApri02Click();
    void btnApri03Click();
    void imgCancella01Click();
    void imgCancella02Click();
    void imgCancella03Click();
    void btnApplicaClick();
    void btnAnnullaClick();

private:
    // What each block's handlers act on.
    struct Block {
        QLineEdit *file;
        QLineEdit *desc;
        QPushButton *apri;
    };
    Block m_blocks[3];

    void fileChange(int n);
    void sfoglia(int n);
    void apri(int n);
    void cancella(int n);
};

extern TfrmAllegaCartella *frmAllegaCartella;
