#pragma once
// The attachments dialog: the three attached file paths of the current card with their
// descriptions. "Applica e chiudi" writes them into the hidden labels lblFile01..lblDesc03 of
// the archive window named by the caller tag (dialogs/Attachments.h opens it).

#include "widgets/Showing.h"

#include <QDialog>

class ClickImage;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmAllegaCartella : public Showing<QDialog> {
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget *parent = nullptr);

    // The longest path or description a card's slot holds.
    static constexpr int kSlotLength = 250;
    // The warning that refuses a chosen path longer than that.
    static QString pathTooLongText();
    // The warning that refuses a chosen path holding a character that the card's code page
    // (Windows-1252) has not: stored, it would point nowhere.
    static QString pathNotStorableText();
    // Why a chosen path cannot go into a card (one of the two warnings above), or an empty text
    // when it can. Every place where a chosen file's path goes into a card asks it.
    static QString pathRefusal(const QString &path);

    QLabel *lblRigo01 = nullptr, *lblRigo02 = nullptr, *lblRigo03 = nullptr;
    QFrame *shpFile01 = nullptr, *shpFile02 = nullptr, *shpFile03 = nullptr;
    QLabel *lblCampo01 = nullptr, *lblCampo03 = nullptr, *lblCampo05 = nullptr;  // path labels
    QLabel *lblCampo02 = nullptr, *lblCampo04 = nullptr, *lblCampo06 = nullptr;  // description labels
    QLineEdit *txtFile01 = nullptr, *txtFile02 = nullptr, *txtFile03 = nullptr;
    ClickImage *imgCancella01 = nullptr, *imgCancella02 = nullptr, *imgCancella03 = nullptr;
    QPushButton *btnSfoglia01 = nullptr, *btnSfoglia02 = nullptr, *btnSfoglia03 = nullptr;
    QPushButton *btnApri01 = nullptr, *btnApri02 = nullptr, *btnApri03 = nullptr;
    QLineEdit *txtDesc01 = nullptr, *txtDesc02 = nullptr, *txtDesc03 = nullptr;
    QPushButton *btnApplica = nullptr;
    QPushButton *btnAnnulla = nullptr;
    QLabel *lblMemory = nullptr;  // hidden: the caller tag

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
    // The window's contents, built when first needed.
    void buildWindow();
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
