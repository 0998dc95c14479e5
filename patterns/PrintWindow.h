#pragma once
// The print-window pattern: a small modal window over an archive window that tells what printing
// does and offers "Stampa" and "Annulla". "Stampa" prints the card that the archive window shows
// (its fields as they are on the screen, saved or not) as a one-page sheet through the print
// dialog, then closes the window; "Annulla" closes it without printing. A print that fails is
// told by the card-printing pattern and leaves the window open.
//
// The sheet is the shared template :/reports/scheda_documento.json (the page, the look of every
// object, the heading `titArcataSup`) with the archive's rows laid into it: row n (from 1) is a
// framed strip holding its label `titCampoNN` and its value, an object named after the archive
// window's field whose trimmed text it prints; the rows stand one under the other from the
// template's "rows" top, every "step" millimetres, a divider runs down between labels and values,
// and the footer `txtCalce` (the date and time of the print) stands "footerGap" below the last
// row. An archive states only its PrintTable.

#include "patterns/CardPrint.h"
#include "widgets/Look.h"

#include <QByteArray>
#include <QColor>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;

struct PrintTable {
    struct Row {
        const char *label;  // "Titolo libro:"
        const char *field;  // the archive window's field, and the name of the value object
    };

    QString caption;     // " Stampa scheda libro"
    QString source;      // the archive window's global reference, "frmLibri"
    QString reportName;  // "Scheda Libro"
    QString heading;     // "SCHEDA INFORMATIVA LIBRO"
    QList<Row> rows;

    // The window's own look: its title "Stampa scheda corrente" (bold Arial of this size and
    // colour), and a printer picture beside the explanation where it has one.
    int titleSize = 14;
    QColor titleColour = Look::midnightBlue();
    bool printerPicture = false;
};

class PrintWindow : public QDialog {
    Q_OBJECT
public:
    explicit PrintWindow(const PrintTable &table, QWidget *parent = nullptr);

    const PrintTable &table() const { return m_table; }

    // The report template of a table, in the report layer's JSON format.
    static QByteArray templateJson(const PrintTable &table);
    // What the card-printing pattern fills from the archive window.
    static CardPrint::Sheet sheet(const PrintTable &table);

    static QString headingText();
    static QStringList explanation();

public slots:
    void btnStampaClick();
    void btnAnnullaClick();

protected:
    // The archive window whose fields are printed: its global reference, else the owner.
    QWidget *sourceWindow() const;

    PrintTable m_table;
    QLabel *lblTitolo = nullptr;
    QPushButton *btnStampa = nullptr;
    QPushButton *btnAnnulla = nullptr;
};
