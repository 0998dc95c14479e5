#pragma once
// The change-password window, shown from the gate in its place.

#include "widgets/Showing.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;

class TfrmCambiaPassword : public Showing<QWidget> {
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget *parent = nullptr);

    QLineEdit *txtPasswordOld;
    QLineEdit *txtPasswordNew;
    QLineEdit *txtConferma;
    QFrame *effPasswordOld;
    QFrame *effPasswordNew;
    QFrame *effConferma;
    QLabel *lblMemory;  // the typed old password while it is checked
    QPushButton *cmdOK;
    QPushButton *cmdEsci;

public slots:
    void cmdOKClick();
    void cmdEsciClick();
    void FormShow();
    void FormClose();

protected:
    void shown() override { FormShow(); }
    void closeEvent(QCloseEvent *e) override;

private:
    void restartNew();
};

extern TfrmCambiaPassword *frmCambiaPassword;
