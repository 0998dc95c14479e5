/*
 * Configures the articles' year window as one YearTable handed to YearWindow. Its target is the
 * article window, and its help is the same page that window shows.
 */
#include "archives/articles/MenuServizi.h"

#include "archives/articles/ArticoliGuida.h"
#include "archives/articles/ArticoloCard.h"
#include "platform/WindowRegistry.h"
#include "widgets/Look.h"

VELMORA_WINDOW(TfrmMenuServizi, frmMenuServizi)

namespace {
YearTable yearTable()
{
    YearTable t;
    t.caption = QStringLiteral(" Velmora Pro 3.0 - Articoli giornalistici");
    t.archiveLabel = QStringLiteral("Schedario articoli giornalistici:");
    t.info = QStringLiteral("In questo ambiente è possibile catalogare gli articoli giornalistici in schedari annuali.");
    // Taken from the card header, so the year window's files and Articolo::fileName agree: for
    // example, 2014 gives 2014.art.
    t.extension = QString::fromLatin1(Articolo::extension());
    t.target = QStringLiteral("frmBibliografie");
    t.targetCaption = QStringLiteral(" Velmora Pro 3.0 - Articoli giornalistici anno ");
    t.memory = QStringLiteral("servizi");
    t.helpTitle = ArticoliGuida::title();
    t.helpParagraphs = ArticoliGuida::paragraphs();
    t.colour = Look::darkOliveGreen();
    t.glyph = QStringLiteral("❝");
    return t;
}
}  // namespace

TfrmMenuServizi::TfrmMenuServizi(QWidget *parent) : YearWindow(yearTable(), parent)
{
    setObjectName(QStringLiteral("frmMenuServizi"));
}
