#pragma once
// The date picker: a month calendar that writes the chosen date into the read-only date field
// of the archive window named by its caller tag (dialogs/DateField.h opens it).

#include "widgets/Showing.h"

#include <QDialog>

class QCalendarWidget;
class QFrame;
class QLabel;
class QPushButton;

class TfrmCalendario : public Showing<QDialog> {
    Q_OBJECT
public:
    explicit TfrmCalendario(QWidget *parent = nullptr);

    QLabel *lblCampo001 = nullptr;
    QFrame *bkgCalendario = nullptr;
    QCalendarWidget *calAppuntamenti = nullptr;
    QPushButton *btnAnnulla = nullptr;
    QPushButton *btnImportaData = nullptr;
    QLabel *lblMemory = nullptr;  // hidden: the caller tag

public slots:
    void FormCreate();
    void btnImportaDataClick();
    void btnAnnullaClick();

private:
    // The window's contents, built when first needed.
    void buildWindow();
};

extern TfrmCalendario *frmCalendario;
