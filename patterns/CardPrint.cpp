/*
 * Fills a report template from an archive window, then prints it, previews it or writes it as a
 * PDF file. Each command builds its own Report and runs load, which reads the template (the JSON
 * text when the sheet carries one, otherwise the path) and then calls fill. fill sets the
 * orientation, the title, the numbered rows, the footer and the logo, then prepares the report.
 * Row values come from value, which joins each Part's text, looking up fields and flags by object
 * name under the window. A failed load, print or PDF write ends in a plain message over the
 * window; template objects that are missing are only logged.
 */
#include "patterns/CardPrint.h"

#include "platform/Misc.h"

#include "widgets/ClickImage.h"
#include "widgets/FieldRules.h"
#include "widgets/Pictures.h"
#include "core/CardLayout.h"
#include "core/Formats.h"
#include "core/TextRules.h"
#include "core/Report.h"

#include <QAbstractButton>
#include <QWidget>

namespace CardPrint {

namespace {

// Sits between a failure message and its reason, and between the PDF message and its advice.
const QString kSeparator = QStringLiteral("\n\r\n\r");

QString withReason(const QString &text, const QString &why)
{
    // An empty reason leaves the message alone, so no separator trails it.
    return why.isEmpty() ? text : text + kSeparator + why;
}

QString partText(const QWidget *window, const Part &part)
{
    // A Literal returns its own text without looking at the window.
    if (part.kind == Part::Literal)
        return part.text;
    const QWidget *w = window ? window->findChild<QWidget *>(part.text) : nullptr;
    // A missing component, or a null window, is only logged. A Field then gives an empty string,
    // and a Flag gives the "no" text, as does a component that is not a button.
    if (!w)
        qWarning("CardPrint: the window has no component %s", qPrintable(part.text));
    if (part.kind == Part::Flag) {
        const auto *b = qobject_cast<const QAbstractButton *>(w);
        return b && b->isChecked() ? CardFlag::yes() : CardFlag::no();
    }
    return w ? Text::trimCodes(FieldRules::textOf(w)) : QString();
}

// Sets the text of the named object, noting it when the template lacks it.
void put(Reports::Report &report, const QString &name, const QString &text, QStringList &missing)
{
    // A name the template lacks is collected rather than treated as an error, so the remaining
    // objects are still filled.
    if (Reports::ReportObject *o = report.findObject(name))
        o->setText(text);
    else
        missing.append(name);
}

// A report loaded from the sheet's template and filled from the window; on a failure the
// message has been shown and the result is false.
bool load(Reports::Report &report, const Sheet &sheet, QWidget *window, bool preview)
{
    // A non-empty templateJson wins over templatePath.
    const bool loaded = sheet.templateJson.isEmpty() ? report.load(sheet.templatePath)
                                                     : report.loadJson(sheet.templateJson);
    if (!loaded) {
        // The message follows the preview flag, so exportPdf, which passes false, shows the
        // print-failure text when its template cannot be loaded.
        Platform::plain(window, preview ? previewFailedText(report.errorString())
                                        : printFailedText(report.errorString()));
        return false;
    }
    const QStringList missing = fill(report, sheet, window);
    if (!missing.isEmpty())
        qWarning("CardPrint: %s lacks %s", qPrintable(sheet.templatePath), qPrintable(missing.join(", ")));
    return true;
}

}  // namespace

QString footer()
{
    // The clock is read once, so the date and the time come from the same instant even across
    // midnight.
    const QDateTime now = Platform::now();
    return QStringLiteral("Stampa eseguita in data ") + Formats::shortDate(now.date()) + QStringLiteral(" alle ore ")
           + Formats::longTime(now.time());
}

QString value(const QWidget *window, const QList<Part> &parts)
{
    QString out;
    for (const Part &p : parts)
        out += partText(window, p);
    return out;
}

QStringList fill(Reports::Report &report, const Sheet &sheet, const QWidget *window)
{
    QStringList missing;
    report.setOrientation(sheet.orientation);
    if (!sheet.title.isEmpty())
        put(report, sheet.titleObject, sheet.title, missing);
    for (int i = 0; i < sheet.rows.size(); ++i) {
        const Row &row = sheet.rows.at(i);
        // Zero-padded to two digits: i = 0 gives "01" (so "titCampo%1" becomes "titCampo01"), i =
        // 11 gives "12", and a hundredth row gives "100".
        const QString number = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        // An empty label keeps the template's own text, but the value is always written, to the
        // row's own object when it names one.
        if (!row.label.isEmpty())
            put(report, sheet.labelObject.arg(number), row.label, missing);
        put(report, row.valueObject.isEmpty() ? sheet.valueObject.arg(number) : row.valueObject,
            value(window, row.value), missing);
    }
    put(report, sheet.footerObject, footer(), missing);
    // The logo is drawn only when a glyph is given; an empty glyph leaves the template's picture
    // as it is.
    if (!sheet.logoGlyph.isEmpty()) {
        if (Reports::ReportObject *logo = report.findObject(sheet.logoObject))
            logo->setPicture(Pictures::tile(sheet.logoGlyph, sheet.logoColour, 256).pixmap().toImage());
        else
            missing.append(sheet.logoObject);
    }
    // Prepared only after every text and the picture are set, so the prepared report carries them.
    report.prepare();
    return missing;
}

bool print(QWidget *window, const Sheet &sheet)
{
    Reports::Report report;
    // The && stops at a failed load, whose message is already shown; a failed print shows its own
    // message through reportOutcome.
    return load(report, sheet, window, false)
           && reportOutcome(window, Platform::services().printReport(window, report));
}

void preview(QWidget *window, const Sheet &sheet)
{
    Reports::Report report;
    // Both a failed load and a failed preview show the preview message, since true is passed each
    // time.
    if (load(report, sheet, window, true))
        reportOutcome(window, Platform::services().previewReport(window, report), true);
}

void exportPdf(QWidget *window, const Sheet &sheet, const QString &fileName, const QString &question)
{
    Reports::Report report;
    if (!load(report, sheet, window, false))
        return;
    const QString path = Platform::programFile(fileName);
    // A file that could not be written is reported; the question to open it is not asked.
    if (!report.exportPdf(path)) {
        Platform::plain(window, pdfFailedText());
        return;
    }
    // The file is opened only when the question is answered yes; the path is passed wrapped in
    // double quotes.
    if (Platform::question(window, question))
        TMisc::Open(QLatin1Char('"') + path + QLatin1Char('"'));
}

QString printFailedText(const QString &why)
{
    return withReason(QStringLiteral("Attenzione: il sistema non permette di stampare il documento."), why);
}

QString previewFailedText(const QString &why)
{
    return withReason(QStringLiteral("Attenzione: il sistema non permette di visualizzare l'anteprima di stampa."), why);
}

QString pdfFailedText()
{
    return QStringLiteral("Attenzione: il sistema non permette di creare il file PDF.") + kSeparator
           + QStringLiteral("Accertarsi che il file non sia già aperto e di possedere i privilegi di scrittura nella "
                            "cartella di installazione del programma.");
}

bool reportOutcome(QWidget *parent, const Platform::PrintOutcome &outcome, bool preview)
{
    if (outcome.ok)
        return true;
    // The outcome's error becomes the reason; an empty one shows the bare message.
    Platform::plain(parent, preview ? previewFailedText(outcome.error) : printFailedText(outcome.error));
    return false;
}

}  // namespace CardPrint
