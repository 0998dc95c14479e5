#pragma once
// The password gate: the program's main window and the first one on screen.

#include "widgets/Showing.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;

class TfrmPassword : public Showing<QWidget> {
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget *parent = nullptr);

    QLineEdit *txtPassword;
    QLabel *lblMemory;     // the typed value while a check runs
    QPushButton *cmdOK;
    QPushButton *cmdEsci;
    QPushButton *btnCambiaPassword;
    QFrame *effPassword;

    // The default first-access password, as the gate's caption and texts name it.
    static QString defaultPassword() { return QStringLiteral("sfarinolampido"); }

public slots:
    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();
    void FormShow();

protected:
    void shown() override { FormShow(); }
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void updateOK();
    bool m_ending = false;
};

extern TfrmPassword *frmPassword;
