#include "patterns/ListPrint.h"

#include "patterns/CardPrint.h"
#include "core/Formats.h"
#include "platform/Platform.h"
#include "core/Report.h"

namespace ListPrint {

namespace {
// Height of one list line in the frxReport, in frxReport units.
constexpr double kLineHeight = 12.822;
// How much taller than the text the band is.
constexpr double kBandExtra = 10;
}  // namespace

void print(QWidget *parent, const QString &title, const QStringList &lines)
{
    Reports::Report frxReport(QStringLiteral(":/reports/riepilogo.json"));
    Reports::ReportObject *titolo = frxReport.findObject(QStringLiteral("txtTitolo"));
    Reports::ReportObject *riepilogo = frxReport.findObject(QStringLiteral("txtRiepilogo"));
    Reports::ReportBand *band = frxReport.findBand(QStringLiteral("MasterData"));
    if (!frxReport.isValid() || !titolo || !riepilogo || !band) {
        Platform::plain(parent, CardPrint::printFailedText(frxReport.errorString()));
        return;
    }
    titolo->setText(title);
    riepilogo->clearLines();
    for (const QString &line : lines)
        riepilogo->addLine(line);
    riepilogo->setHeight(lines.size() * kLineHeight);
    band->setHeight(riepilogo->height() + kBandExtra);
    frxReport.setVariable(QStringLiteral("DATE"), Formats::shortDate(Platform::now().date()));
    frxReport.prepare();
    CardPrint::reportOutcome(parent, Platform::services().printReport(parent, frxReport));
}

}  // namespace ListPrint
