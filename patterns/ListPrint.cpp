/*
 * Fills the list report template with a title and one summary line per list line, sizes the
 * summary object and its band to the number of lines, and sets the DATE and TIME variables. It
 * then prepares the report and passes it to the platform print service. A template that fails to
 * load, or that lacks any of its three named objects, ends with a failure message instead.
 */
#include "patterns/ListPrint.h"

#include "patterns/CardPrint.h"
#include "core/Formats.h"
#include "platform/Platform.h"
#include "core/Report.h"

namespace ListPrint {

namespace {
// Height of one list line of the list report, in report units (96 per inch).
constexpr double kLineHeight = 12.822;
// How much taller than the text the band is.
constexpr double kBandExtra = 10;
}  // namespace

void print(QWidget *parent, const QString &title, const QStringList &lines, const QString &templatePath)
{
    Reports::Report report(templatePath);
    Reports::ReportObject *titolo = report.findObject(QStringLiteral("txtTitolo"));
    Reports::ReportObject *riepilogo = report.findObject(QStringLiteral("txtRiepilogo"));
    Reports::ReportBand *band = report.findBand(QStringLiteral("MasterData"));
    if (!report.isValid() || !titolo || !riepilogo || !band) {
        Platform::plain(parent, CardPrint::printFailedText(report.errorString()));
        return;
    }
    titolo->setText(title);
    riepilogo->clearLines();
    for (const QString &line : lines)
        riepilogo->addLine(line);
    // For 40 lines the summary is 512.88 units high and the band 522.88.
    riepilogo->setHeight(lines.size() * kLineHeight);
    band->setHeight(riepilogo->height() + kBandExtra);
    const QDateTime now = Platform::now();
    report.setVariable(QStringLiteral("DATE"), Formats::shortDate(now.date()));
    report.setVariable(QStringLiteral("TIME"), Formats::longTime(now.time()));
    report.prepare();
    CardPrint::reportOutcome(parent, Platform::services().printReport(parent, report));
}

}  // namespace ListPrint
