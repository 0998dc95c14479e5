#include "platform/Platform.h"
#include "core/Report.h"

#include <QAction>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

// Printing and preview through the desktop's print dialog and preview window.
namespace Platform {

namespace {

const QString kNoPrinter = QStringLiteral("Nessuna stampante disponibile.");
const QString kPrintFailed = QStringLiteral("La stampa non è stata completata.");

// A printer set up for the report's page; false when Qt has nothing to paint on at all. Without
// a printer of the system Qt's printer writes a PDF file, which the print dialog offers, so a
// missing system printer does not stop printing.
bool setUp(QPrinter &printer, const Report &report)
{
    if (!printer.isValid())
        return false;
    printer.setDocName(report.name());
    printer.setPageLayout(report.pageLayout());
    return true;
}

}  // namespace

PrintOutcome DesktopServices::printReport(QWidget *parent, Report &report)
{
    if (!report.isValid())
        return {false, report.errorString()};
    QPrinter printer(QPrinter::HighResolution);
    if (!setUp(printer, report))
        return {false, kNoPrinter};
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral(" Stampa"));
    if (dialog.exec() != QDialog::Accepted)
        return {};  // the user chose not to print
    if (!report.render(&printer))
        return {false, report.errorString()};
    // A printer that took the pages but then failed (a PDF file that could not be written, a
    // print job refused) is a failure, not a printed report.
    if (printer.printerState() == QPrinter::Error)
        return {false, kPrintFailed};
    return {};
}

PrintOutcome DesktopServices::previewReport(QWidget *parent, Report &report)
{
    if (!report.isValid())
        return {false, report.errorString()};
    QPrinter printer(QPrinter::HighResolution);
    if (!setUp(printer, report))
        return {false, kNoPrinter};
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral(" Anteprima di stampa"));
    // Qt's preview has print, zoom, page and layout commands; the close command is ours.
    if (auto *bar = dialog.findChild<QToolBar *>()) {
        bar->addSeparator();
        QAction *close = bar->addAction(QStringLiteral("Chiudi"), &dialog, &QDialog::reject);
        close->setObjectName(QStringLiteral("actChiudi"));
        close->setToolTip(QStringLiteral("Chiudi l'anteprima"));
    }
    QString failure;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter *p) {
        if (!report.render(p))
            failure = report.errorString();
    });
    // The preview opens at 100 %.
    if (auto *view = dialog.findChild<QPrintPreviewWidget *>()) {
        view->setZoomMode(QPrintPreviewWidget::CustomZoom);
        view->setZoomFactor(1.0);
    }
    dialog.exec();
    if (!failure.isEmpty())
        return {false, failure};
    return {};
}

}  // namespace Platform
