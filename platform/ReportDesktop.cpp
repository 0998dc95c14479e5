#include "platform/Platform.h"
#include "core/Report.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>

// Printing and preview through the desktop's print dialog and preview window.
namespace Platform {

namespace {

const QString kNoPrinter = QStringLiteral("Nessuna stampante disponibile.");

// A printer set up for the report's page; false when there is nothing to print on (printing
// needs a printer of the system, the preview only a valid page to paint).
bool setUp(QPrinter &printer, const Report &report, bool needPrinter)
{
    if ((needPrinter && QPrinterInfo::availablePrinters().isEmpty()) || !printer.isValid())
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
    if (!setUp(printer, report, true))
        return {false, kNoPrinter};
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral(" Stampa"));
    if (dialog.exec() != QDialog::Accepted)
        return {};  // the user chose not to print
    if (!report.render(&printer))
        return {false, report.errorString()};
    return {};
}

PrintOutcome DesktopServices::previewReport(QWidget *parent, Report &report)
{
    if (!report.isValid())
        return {false, report.errorString()};
    QPrinter printer(QPrinter::HighResolution);
    if (!setUp(printer, report, false))
        return {false, kNoPrinter};
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral(" Anteprima di stampa"));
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
