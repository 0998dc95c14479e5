/*
 * Sets up the year window of the projects archive. yearTable names the card extension, the window
 * that receives the opened year (frmReferti) with its caption, the shared help, the colour and the
 * glyph. The constructor hands the table to YearWindow.
 */
#include "archives/projects/MenuReferti.h"

#include "archives/projects/ProgettiGuida.h"
#include "archives/projects/ProgettoCard.h"
#include "platform/WindowRegistry.h"
#include "widgets/Look.h"

VELMORA_WINDOW(TfrmMenuReferti, frmMenuReferti)

namespace {
YearTable yearTable()
{
    YearTable t;
    t.caption = QStringLiteral(" Velmora Pro 3.0 - Archivio progetti");
    t.archiveLabel = QStringLiteral("Archivio progetti:");
    t.info = QStringLiteral("In questo ambiente è possibile archiviare i progetti pianificati dalla propria azienda.");
    // This is the same ".prg" that Progetto::fileName appends, so "2014" becomes "2014.prg".
    t.extension = QString::fromLatin1(Progetto::extension());
    t.target = QStringLiteral("frmReferti");
    t.targetCaption = QStringLiteral(" Velmora Pro 3.0 - Archivio progetti anno ");
    t.memory = QStringLiteral("referti");
    t.helpTitle = ProgettiGuida::title();
    // These are the same paragraphs that the projects window shows, both taken from ProgettiGuida.
    t.helpParagraphs = ProgettiGuida::paragraphs();
    t.colour = Look::steelBlue();
    t.glyph = QStringLiteral("✎");
    return t;
}
}  // namespace

TfrmMenuReferti::TfrmMenuReferti(QWidget *parent) : YearWindow(yearTable(), parent)
{
    setObjectName(QStringLiteral("frmMenuReferti"));
}
