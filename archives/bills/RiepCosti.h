#pragma once
// The payments summary: the paid bills whose payment date lies in the interval chosen in the
// criteria window (TfrmMenuRiepCosti), optionally of one payer and one kind, one bill line each
// in a sorted list, with the interval and the total of their amounts; the find box of the list
// windows; and the printout of the statement.

#include "patterns/ListBox.h"
#include "widgets/Showing.h"

#include <QDialog>
#include <QString>

class CardListModel;
class ClickImage;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

class TfrmRiepCosti : public Showing<QDialog> {
    Q_OBJECT
public:
    explicit TfrmRiepCosti(QWidget *parent = nullptr);

    QLabel *lblTipologia;
    QLabel *titTipologia;
    QLineEdit *txtTrova;
    QPushButton *btnTrova;
    QListView *lstRecords;
    QLabel *lblIntervallo;
    QLabel *lblTotCosti;
    QPushButton *btnStampa;
    QPushButton *btnEsci;
    ClickImage *imgGuida;
    QLabel *lblConta;

    CardListModel *model() const { return m_model; }

    // Builds the summary from the criteria window. False when the archive could not be read;
    // the bills read before the failure stay listed. Showing the window builds it unless it
    // was built already.
    bool build();

    static QString emptyPrintText();
    static QString printQuestion();

public slots:
    void FormShow();
    void FormClose();
    void btnTrovaClick();
    void btnStampaClick();
    void btnEsciClick();
    void imgGuidaClick();

protected:
    void shown() override { FormShow(); }
    void hidden() override { FormClose(); }

private:
    CardListModel *m_model;
    ListBox::Find m_find;  // forgets its key on every showing, as the list windows do
    bool m_built = false;
};

extern TfrmRiepCosti *frmRiepCosti;
