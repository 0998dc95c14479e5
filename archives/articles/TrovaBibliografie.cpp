/*
 * Configures the articles search window as one SearchTable. The list reads the article window's
 * open file and draws each card with Articolo::line(). Each of the ten criteria names, as its
 * third item, the field it is matched against.
 */
#include "archives/articles/TrovaBibliografie.h"

#include "archives/articles/ArticoloCard.h"
#include "archives/articles/ArticoloLine.h"
#include "platform/WindowRegistry.h"
#include "widgets/LabelSource.h"

VELMORA_WINDOW(TfrmTrovaBibliografie, frmTrovaBibliografie)

namespace {
SearchTable searchTable()
{
    SearchTable s;
    s.list.caption = QStringLiteral(" Trova articoli in schedario");
    s.list.layout = &Articolo::layout();
    // The archive is the article window's lblFile, the same file that window shows.
    s.list.archive = LabelSource::fromLabel(QStringLiteral("frmBibliografie"));
    s.list.line = &Articolo::line();
    s.list.printTitle = QStringLiteral("Riepilogo articoli in schedario");
    s.list.itemWidth = 1600;
    // Each criterion is looked for in its field as stored, read to its NUL: "Testo articolo:"
    // over the whole article text.
    s.criteria = {
        {"txtTitolo", "Titolo articolo:", "Titolo"},
        {"txtDataPub", "Data pubblicazione (gg/mm/aaaa):", "DataPub"},
        {"txtGenere", "Genere:", "Genere"},
        {"txtAutore", "Nome autore:", "Autore"},
        {"txtTestata", "Nome testata:", "Testata"},
        {"txtNumTestata", "Numero testata:", "NumTestata"},
        {"txtTesto", "Testo articolo:", "Testo"},
        {"txtSintesi", "Sintesi:", "Sintesi"},
        {"txtValutazione", "Valutazione:", "Valutazione"},
        {"txtNote", "Note:", "Note"},
    };
    s.columns = 2;
    // Pairs the tag bibliografie with loading into frmBibliografie. It must match the tag the
    // article window passes to SearchWindow::run.
    s.tags.append({QStringLiteral("bibliografie"), ListWindow::loadInto(QStringLiteral("frmBibliografie"))});
    return s;
}
}  // namespace

TfrmTrovaBibliografie::TfrmTrovaBibliografie(QWidget *parent) : SearchWindow(searchTable(), parent)
{
    setObjectName(QStringLiteral("frmTrovaBibliografie"));
}
