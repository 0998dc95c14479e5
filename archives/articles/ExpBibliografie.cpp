/*
 * Defines the articles' export window entirely as an ExportTable handed to ExportWindow: the card
 * layout, the archive, the file and sheet names, nine columns and the help page. A fresh table is
 * built each time the window is constructed.
 */
#include "archives/articles/ExpBibliografie.h"

#include "archives/articles/ArticoloCard.h"
#include "platform/WindowRegistry.h"
#include "widgets/LabelSource.h"

VELMORA_WINDOW(TfrmExpBibliografie, frmExpBibliografie)

namespace {
ExportTable exportTable()
{
    ExportTable s;
    s.caption = QStringLiteral(" Esporta schedario articoli giornalistici in Microsoft Excel");
    s.layout = &Articolo::layout();
    // Read from the article window's label, so the grid shows whichever year file that window has
    // open.
    s.archive = LabelSource::fromLabel(QStringLiteral("frmBibliografie"));
    // The file name offered when saving; the help tells the user that any name will do.
    s.exportFile = QStringLiteral("Articoli.xls");
    s.sheet = QStringLiteral("Riepilogo Articoli");
    // Component, header (the same in the grid and in the file), grid width, width in the file
    // (the same), read-only,
    // field (read to its NUL, trimmed). The article text and the attachments are not exported.
    s.columns = {
        {"colTitolo", "Titolo articolo", 300, 300, false, {"Titolo"}},
        {"colDataPub", "Data pubblicazione", 150, 150, false, {"DataPub"}},
        {"colGenere", "Genere", 250, 250, true, {"Genere"}},
        {"colAutore", "Nome autore", 250, 250, true, {"Autore"}},
        {"colTestata", "Nome testata", 250, 250, true, {"Testata"}},
        {"colNumTestata", "Numero", 200, 200, true, {"NumTestata"}},
        {"colSintesi", "Sintesi", 350, 350, false, {"Sintesi"}},
        {"colValutazione", "Valutazione", 300, 300, false, {"Valutazione"}},
        {"colNote", "Note", 300, 300, false, {"Note"}},
    };
    // The help says that corrections made in the editable columns reach the sheet only. The four
    // columns marked true (genre, author, newspaper and issue number) are the read-only ones.
    s.helpTitle = QStringLiteral("Esportazione schedario articoli giornalistici in Microsoft Excel.");
    s.helpParagraphs = {
        QStringLiteral("Il pulsante Esporta archivio consente di esportare lo schedario degli articoli "
                       "giornalistici in un foglio di lavoro di Microsoft Excel, in modo da poterlo ordinare, "
                       "filtrare, elaborare o stampare con il programma di calcolo. Prima dell'esportazione è "
                       "possibile correggere nella griglia le colonne modificabili: le correzioni giungono al "
                       "foglio di lavoro ma non allo schedario."),
        QStringLiteral("Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic "
                       "sull'icona di Excel."),
        QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco fisso "
                       "assegnandogli un nome qualsiasi."),
    };
    return s;
}
}  // namespace

// exportTable() runs before the base is constructed, so the base receives a complete table.
TfrmExpBibliografie::TfrmExpBibliografie(QWidget *parent) : ExportWindow(exportTable(), parent)
{
    setObjectName(QStringLiteral("frmExpBibliografie"));
}
