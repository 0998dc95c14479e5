#pragma once
// The year window of the archives kept in one file per calendar year (projects, articles): the
// user types a year and opens it; the window hands the archive's record window the full path of
// that year's file, in its hidden label `lblFile`, and a caption naming the year, then closes
// and shows it. Closing the window any other way shows the start menu again. Each archive
// states only its YearTable: texts, file extension, record window, memory value and help.
//
// Components, the same in every year window: `txtAnnoPreventivi` (the year), `btnApriPreventivi`
// "Apri", `imgGuida`, `imgEsci`, the hidden `lblMemory` ("avvio" from every showing until a year
// is opened, then the table's memory value: which window the closing shows), and the labels
// `intAnnoPreventivi`, `titAnnoPreventivi` "Anno:" and `lblInfo`.
//
// The year is exactly four digits, typed or pasted (FieldRules::yearOnly), and "Apri" checks it
// again before it becomes part of a file name: nothing else ever reaches the path.

#include "widgets/Look.h"
#include "widgets/Showing.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

class ClickImage;
class QLabel;
class QLineEdit;
class QPushButton;

struct YearTable {
    QString caption;        // " Velmora Pro 3.0 - Archivio progetti"
    QString archiveLabel;   // `intAnnoPreventivi`: "Archivio progetti:"
    QString info;           // `lblInfo`
    QString extension;      // ".prg": the year's file is the program folder + year + extension
    QString target;         // the record window's global name, "frmReferti"
    QString targetCaption;  // its caption, followed by the year: " Velmora Pro 3.0 - ... anno "
    QString memory;         // `lblMemory` once a year is opened, "referti"
    QString helpTitle;
    QStringList helpParagraphs;
    QColor colour = Look::steelBlue();  // the panel's title and the "Apri" tile
    QString glyph;                             // the archive's picture on the panel
};

class YearWindow : public Showing<QWidget> {
    Q_OBJECT
public:
    // The memory value of a window shown from the start menu.
    static QString startMemory() { return QStringLiteral("avvio"); }
    static QString yearWarning()
    {
        return QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
    }
    // Whether `text` may be opened as a year: exactly four characters, each a digit 0-9.
    static bool isYear(const QString &text);

    const YearTable &table() const { return m_table; }

public slots:
    void FormCreate();
    void FormShow();
    void btnApriPreventiviClick();
    void imgGuidaClick();
    void imgEsciClick();

protected:
    explicit YearWindow(const YearTable &table, QWidget *parent = nullptr);

    void shown() override { FormShow(); }
    void closeEvent(QCloseEvent *e) override;

    YearTable m_table;
    QLineEdit *txtAnnoPreventivi = nullptr;
    QPushButton *btnApriPreventivi = nullptr;
    ClickImage *imgGuida = nullptr;
    ClickImage *imgEsci = nullptr;
    QLabel *lblMemory = nullptr;
    QLabel *intAnnoPreventivi = nullptr;
    QLabel *titAnnoPreventivi = nullptr;
    QLabel *lblInfo = nullptr;

private:
    // Closing: "avvio" shows the start menu, the table's memory value its record window; any
    // other value shows nothing. The year window hides either way.
    void FormClose();
};
