/*
 * Configures the bills search from a SearchTable handed to SearchWindow. The list part names the
 * bill card layout, the fixed bills archive, the bill line, the print title and the item width.
 * Each criterion gives four strings: the field's object name, its caption, a name and the name of
 * its focus rectangle. The single tag pairs "bolletta" with the loader that the overdue and due
 * lists also use. The window itself sets only its object name.
 */
#include "archives/bills/TrovaBollette.h"

#include "archives/bills/BollettaCard.h"
#include "archives/bills/BollettaLine.h"
#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmTrovaBollette, frmTrovaBollette)

namespace {
SearchTable searchTable()
{
    SearchTable s;
    s.list.caption = QStringLiteral(" Trova bollette in archivio");
    s.list.layout = &Bolletta::layout();
    // Always the bills file: the search cannot be pointed at another archive.
    s.list.archive = ArchiveSource::fixed(QString::fromLatin1(Bolletta::fileName()));
    s.list.line = &Bolletta::line();
    s.list.printTitle = QStringLiteral("Riepilogo bollette in archivio");
    s.list.itemWidth = 1600;
    // In the panel's order; the focus rectangles keep the numbers they have always had.
    s.criteria = {
        {"txtConto", "Conto corrente n.", "Conto", "effCampo01"},
        {"txtImporto", "Importo in euro:", "Importo", "effCampo02"},
        {"txtIntestatario", "Intestatario C/C:", "Intestatario", "effCampo09"},
        {"txtEsecutore", "Esecutore:", "Esecutore", "effCampo10"},
        {"txtCausale", "Causale:", "Causale", "effCampo05"},
        {"txtTipoBolletta", "Tipo bolletta:", "TipoBolletta", "effCampo06"},
        {"txtDataSca", "Data scadenza (gg/mm/aaaa):", "DataSca", "effCampo07"},
        {"txtDataPag", "Data pagamento (gg/mm/aaaa):", "DataPag", "effCampo08"},
        {"txtTimbro", "Estremi timbro:", "Timbro", "effCampo03"},
        {"txtNote", "Note:", "Note", "effCampo04"},
    };
    // The loader fills the bills window, found by its object name, so that window must be
    // registered under "frmBolletta".
    s.tags.append({QStringLiteral("bolletta"), ListWindow::loadInto(QStringLiteral("frmBolletta"))});
    return s;
}
}  // namespace

TfrmTrovaBollette::TfrmTrovaBollette(QWidget *parent) : SearchWindow(searchTable(), parent)
{
    setObjectName(QStringLiteral("frmTrovaBollette"));
}
