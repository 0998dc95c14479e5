#pragma once
// The date picker: a month calendar that writes the chosen date into the read-only date field
// of the archive window named by its caller tag (dialogs/DateField.h opens it).

#include <QDialog>

class QCalendarWidget;
class QFrame;
class QLabel;
class QPushButton;

class TfrmCalendario : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCalendario(QWidget *parent = nullptr);

    QLabel *lblCampo001;
    QFrame *bkgCalendario;
    QCalendarWidget *calAppuntamenti;
    QPushButton *btnAnnulla;
    QPushButton *btnImportaData;
    QLabel *lblMemory;  // hidden: the caller tag

public slots:
    void FormCreate();
    void btnImportaDataClick();
    void btnAnnullaClick();
};

extern TfrmCalendario *frmCalendario;
