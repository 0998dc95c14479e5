#pragma once
// The deadlines and appointments window: the start panel `panAvvio` (the year to open, the
// calendar with the day and month views, the notice of imminent entries with its sound) and
// the record panel `panContainer` (the entries of the opened year's diary file, with the
// record-window pattern). One of the two panels shows at a time.

#include "patterns/RecordWindow.h"

#include <optional>

class ClickImage;
class PictureView;
class QCalendarWidget;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;

class TfrmScadenzario : public RecordWindow {
    Q_OBJECT
public:
    explicit TfrmScadenzario(QWidget *parent = nullptr);

    // The texts of this window.
    static QString yearWarning();
    static QString insertedText();
    static QString dateMissingText(const QString &date);

public slots:
    void FormShow();
    void btnApriClick();
    void btnOKClick();
    void btnGiornoClick();
    void btnMeseClick();
    void imgGuidaClick();
    void imgEsciClick();
    void subNuovoRecord();
    void cmdTrovaClick();
    void cmdImportaClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdDaConfermareClick();
    void cmdDaEffettuareClick();
    void cmdEffettuateClick();
    void impPagClick();
    void btnCodFiscClick();

protected:
    void shown() override { FormShow(); }
    void closeEvent(QCloseEvent *e) override;
    bool beforeSave() override;
    void cardDuplicated() override;

private:
    void FormCreate();
    QWidget *buildStartPanel();
    // The start panel's box takes the record panel's size and place (see matchPanels()).
    void matchPanels();
    void showStartPanel(bool start);
    // Whether this year's diary holds an entry that is imminent today; nothing when the file
    // could not be opened or read.
    std::optional<bool> anyImminent() const;
    QString trimmedText(const char *component) const;
    bool refuse(const QString &warning, const char *focus);

    QWidget *panAvvio = nullptr;
    QWidget *m_recordPage = nullptr;
    QFrame *m_startBox = nullptr;  // the start panel's content
    QSpacerItem *m_stripRoom = nullptr;  // below it, the room of the record panel's status strip
    QLabel *lblFile = nullptr;
    QLineEdit *txtAnno = nullptr;
    QPushButton *btnApri = nullptr;
    QPushButton *btnOK = nullptr;
    QCalendarWidget *calAppuntamenti = nullptr;
    ClickImage *btnGiorno = nullptr;
    ClickImage *btnMese = nullptr;
    PictureView *imgPresenti = nullptr;
    PictureView *imgAssenti = nullptr;
    QList<QComboBox *> m_combos;
};

extern TfrmScadenzario *frmScadenzario;
