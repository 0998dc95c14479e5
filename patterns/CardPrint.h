#pragma once
// The card-printing pattern of every archive: a report template whose text objects receive the
// values of the archive window's fields as they are on the screen (saved or not), a title and
// the footer line with the date and time of the command; then the report is prepared and
// printed, shown in the preview, or written as a PDF file in the program folder.
//
// An archive states only its sheet: the template, the title, the rows (label and value) and,
// for the PDF, the file name and the question. A print or preview that fails, or a PDF that
// cannot be written, is reported with a plain message and the window stays as it was.

#include "platform/Platform.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace CardPrint {

// One piece of a printed value.
struct Part {
    enum Kind {
        Field,    // the trimmed text of the window's component of that name
        Literal,  // the text itself
        Flag,     // "Sì" when the window's check box of that name is ticked, "No" otherwise
    };
    Kind kind = Literal;
    QString text;
};
inline Part field(const QString &component) { return {Part::Field, component}; }
inline Part literal(const QString &text) { return {Part::Literal, text}; }
inline Part flag(const QString &component) { return {Part::Flag, component}; }

// One row of the sheet: a label and a value made of parts joined in order (each field trimmed
// on its own; the joined value is not trimmed again).
struct Row {
    QString label;       // empty: the label printed is the template's own
    QList<Part> value;
    QString valueObject = QString();  // the value's object, when the sheet does not number rows
};

struct Sheet {
    QString templatePath;                    // ":/reports/..."
    QByteArray templateJson;                 // the template itself, when composed in code (wins)
    QString titleObject = QStringLiteral("txtTitolo");
    QString title;                           // empty: the template's own title
    // Numbered rows: "%1" becomes the row's two-digit number, from 01.
    QString labelObject = QStringLiteral("titCampo%1");
    QString valueObject = QStringLiteral("txtCampo%1");
    QList<Row> rows;
    QString footerObject = QStringLiteral("txtCalce");
    // A generated logo for the picture object, when the sheet has one.
    QString logoObject = QStringLiteral("imgLogo");
    QString logoGlyph;
    QColor logoColour;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

// "Stampa eseguita in data " + today's date (dd/mm/yyyy) + " alle ore " + the time, from the
// program's clock at the moment of the call.
QString footer();

// The value of `parts` from the components of `window`.
QString value(const QWidget *window, const QList<Part> &parts);

// Fills `report` (already loaded from the sheet's template) from `window` and prepares it.
// Returns the names of the objects that the template lacks (empty when every one was found).
QStringList fill(Reports::Report &report, const Sheet &sheet, const QWidget *window);

// The three commands. `window` is the archive window; messages are shown over it. Printing
// tells whether the report reached the printer (or the user chose not to print).
bool print(QWidget *window, const Sheet &sheet);
void preview(QWidget *window, const Sheet &sheet);
// Writes `fileName` in the program folder, replacing an earlier file without a question; then
// asks `question` and, unless the answer is No, opens the file (its full path in double quotes).
void exportPdf(QWidget *window, const Sheet &sheet, const QString &fileName, const QString &question);

// The messages of a failure.
QString printFailedText(const QString &why);
QString previewFailedText(const QString &why);
QString pdfFailedText();

// Shows the plain message of a failed print (or preview) over `parent`; true when it succeeded.
bool reportOutcome(QWidget *parent, const Platform::PrintOutcome &outcome, bool preview = false);

}  // namespace CardPrint
