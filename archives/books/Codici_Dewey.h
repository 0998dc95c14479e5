#pragma once
// The Dewey classification table: the table's entries in its own order, the find box of the list
// windows (its key is kept for the whole run of the program), the printout of the whole table,
// and the double click that writes the chosen entry's code into the books window's Dewey field.
// The books window opens it with the caller tag "libri".

#include "widgets/Showing.h"

#include <QDialog>
#include <QString>

class CardListModel;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QTimer;

class TfrmCodici_Dewey : public Showing<QDialog> {
    Q_OBJECT
public:
    explicit TfrmCodici_Dewey(QWidget *parent = nullptr);

    QLineEdit *txtTrova = nullptr;
    QPushButton *btnTrova = nullptr;
    QListView *lstRecords = nullptr;
    QWidget *panDewey = nullptr;  // the picture over the list while it is being filled
    QPushButton *btnChiudi = nullptr;
    QPushButton *btnStampa = nullptr;
    QLabel *lblAttendere = nullptr;
    QTimer *timCarica = nullptr;
    QLabel *lblMemory = nullptr;  // the caller tag

    CardListModel *model() const { return m_model; }

    static QString printTitle();
    static QString waitText();

public slots:
    void FormShow();
    void FormClose();
    void timCaricaTimer();
    void btnTrovaClick();
    void btnStampaClick();
    void btnChiudiClick();
    void lstRecordsDblClick();

protected:
    void shown() override { FormShow(); }
    void hidden() override { FormClose(); }

private:
    // The window's contents, built when first needed.
    void buildWindow();
    CardListModel *m_model = nullptr;
};

extern TfrmCodici_Dewey *frmCodici_Dewey;
