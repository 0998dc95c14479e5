#pragma once
// The two windows that produce the bill sheet of the card shown in the bills window: on paper
// (TfrmStampaBol) or in the preview (TfrmAnteprimaPrev). The user chooses the sheet with the
// photograph ("con", the first option, chosen when the window opens) or the one with a box for
// notes in its place ("senza"); the sheet holds the bills window's fields as they are on the
// screen, saved or not.

#include "widgets/Showing.h"

#include <QDialog>
#include <QImage>
#include <QString>
#include <QStringList>

class PhotoBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace CardPrint {
struct Sheet;
}

class BollettaStampa : public Showing<QDialog> {
    Q_OBJECT
public:
    enum class Output { Printer, Preview };
    struct Texts {
        QString caption;
        QString title;
        QStringList info;         // three lines
        QStringList instructions; // four lines
        QString withPhoto;
        QString withoutPhoto;
        QString command;
    };

    QLabel *lblTitolo = nullptr;
    QRadioButton *optUno = nullptr;
    QRadioButton *optDue = nullptr;
    QPushButton *btnStampa = nullptr;
    QPushButton *btnAnnulla = nullptr;
    QLabel *lblMemory = nullptr;   // hidden: "con" or "senza"
    PhotoBox *imgLogo = nullptr;   // hidden: the photograph to print
    PhotoBox *imgBianco = nullptr; // hidden: printed when the photograph cannot be copied

    // The sheet of each variant: its template and the eighteen rows.
    static CardPrint::Sheet sheet(bool withPhoto);
    static QString heading() { return QStringLiteral("SCHEDA DATI BOLLETTA"); }

public slots:
    void FormShow();
    void optUnoClick();
    void optDueClick();
    void btnStampaClick();
    void btnAnnullaClick();

protected:
    BollettaStampa(Output output, const Texts &texts, QWidget *parent);
    void showEvent(QShowEvent *e) override;

private:
    // The window's contents, built when first needed.
    void buildWindow();
    QWidget *bills() const;
    Output m_output;
    Texts m_texts;
};
