#pragma once
// The criteria of the payments summary: the year, the payer and the kind of bill, and the
// interval of payment dates from a start day and month to an end day and month of that year.
// "Visualizza riepilogo" checks them and shows the summary (TfrmRiepCosti), which reads them
// from here.

#include "widgets/Showing.h"

#include <QWidget>

class ClickImage;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmMenuRiepCosti : public Showing<QWidget> {
    Q_OBJECT
public:
    explicit TfrmMenuRiepCosti(QWidget *parent = nullptr);

    QLineEdit *txtAnno = nullptr;
    QLineEdit *txtEsecutore = nullptr;
    QLineEdit *txtCCP = nullptr;
    QComboBox *txtGiornoInizio = nullptr;
    QComboBox *txtMeseInizio = nullptr;
    QComboBox *txtGiornoFine = nullptr;
    QComboBox *txtMeseFine = nullptr;
    QLabel *lblAnnoInizio = nullptr;
    QLabel *lblAnnoFine = nullptr;
    QLabel *lblDataInizio = nullptr;  // hidden: the interval's dates, "dd/mm/yyyy"
    QLabel *lblDataFine = nullptr;
    QLabel *lblAttendere = nullptr;
    QPushButton *btnVisualizza = nullptr;
    QPushButton *btnEsci = nullptr;

    // The messages of the checks.
    static QString yearWarning();
    static QString missingWarning(const QString &combo);
    static QString startDateMissing(const QString &date);
    static QString endDateMissing(const QString &date);
    static QString reversedInterval(const QString &start, const QString &end);
    static QString archiveFailure();

public slots:
    void FormCreate();
    void FormShow();
    void FormClose();
    void btnVisualizzaMouseDown();
    void btnVisualizzaClick();
    void btnEsciClick();

protected:
    void shown() override { FormShow(); }
    void closeEvent(QCloseEvent *e) override;

private:
    // The window's contents, built when first needed.
    void buildWindow();
    void yearTyped();
    // Builds the date of a day and month combo in the year label; empty when the month is not
    // recognised.
    QString dateOf(QComboBox *day, QComboBox *month, QLabel *year) const;
    void refuse(QWidget *focus);
};

extern TfrmMenuRiepCosti *frmMenuRiepCosti;
