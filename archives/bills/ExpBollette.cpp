/*
 * Configures the generic export window for the bills archive. exportTable() gathers everything the
 * window needs into one description: the caption, the record layout, the fixed archive file, the
 * output file and sheet names, the eighteen columns and the help text. The constructor hands that
 * description to ExportWindow and sets the object name by which the window is known elsewhere.
 */
#include "archives/bills/ExpBollette.h"

#include "archives/bills/BollettaCard.h"
#include "platform/WindowRegistry.h"


VELMORA_WINDOW(TfrmExpBollette, frmExpBollette)

namespace {
ExportTable exportTable()
{
    ExportTable s;
    s.caption = QStringLiteral(" Esporta archivio bollette in Microsoft Excel");
    s.layout = &Bolletta::layout();
    // The archive is always the bills file, and its name is read as Latin-1.
    s.archive = ArchiveSource::fixed(QString::fromLatin1(Bolletta::fileName()));
    // Default name of the written file; the help tells the user to save it under any name.
    s.exportFile = QStringLiteral("Bollette.xls");
    // Name of the worksheet inside the written file.
    s.sheet = QStringLiteral("Riepilogo Bollette");
    // Component, header (the same in the grid and in the file), grid width, width in the file,
    // read-only, field.
    // The notice days and the attachments are neither shown nor exported.
    s.columns = {
        {"colConto", "Conto corrente n.", 200, 250, true, {"Conto"}},
        {"colImporto", "Importo in euro", 150, 200, true, {"Importo"}},
        {"colIntestatario", "Intestatario C/C", 250, 250, false, {"Intestatario"}},
        {"colCausale", "Causale", 250, 250, true, {"Causale"}},
        {"colCodContratto", "Codice contratto", 200, 250, false, {"CodContratto"}},
        {"colCodPod", "Codice POD/PRD", 200, 250, false, {"CodPod"}},
        {"colEsecutore", "Esecutore", 250, 250, true, {"Esecutore"}},
        {"colCodCliente", "Codice Cliente", 200, 250, true, {"CodCliente"}},
        {"colCodMigrazione", "Codice migrazione", 200, 250, true, {"CodMigrazione"}},
        {"colTipoBolletta", "Tipo bolletta", 200, 250, true, {"TipoBolletta"}},
        {"colFattura", "Bolletta / Fattura n.", 200, 250, false, {"Fattura"}},
        {"colDataFat", "Data emissione", 150, 200, true, {"DataFat"}},
        {"colUfficio", "Ufficio e sportello", 250, 250, true, {"Ufficio"}},
        {"colNote", "Note", 300, 300, false, {"Note"}},
        {"colDataSca", "Data scadenza", 150, 200, true, {"DataSca"}},
        {"colDataPag", "Data pagamento", 150, 200, false, {"DataPag"}},
        {"colTimbro", "Estremi timbro", 250, 250, true, {"Timbro"}},
        {"colPagato", "Pagato", 120, 150, false, {"Pagato"}},
    };
    // Title and paragraphs of the export window's help. They say that edits made in the grid reach
    // only the written file; the fifth value false in the columns above marks the columns that can
    // be edited.
    s.helpTitle = QStringLiteral("Esportazione archivio bollette in Microsoft Excel.");
    s.helpParagraphs = {
        QStringLiteral(
            "Il pulsante Esporta archivio consente di esportare le schede delle bollette in un foglio di "
            "lavoro di Microsoft Excel, per elaborarne i dati, ordinarli o stamparli in forma di tabella. "
            "Prima dell'esportazione è possibile correggere alcune colonne della griglia: le modifiche "
            "valgono soltanto per il file esportato e non per l'archivio."),
        QStringLiteral(
            "Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di "
            "Excel. Al termine dell'esportazione il programma chiede se si desidera aprire il file."),
        QStringLiteral(
            "A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome "
            "qualsiasi."),
    };
    // Returned by value; each construction of the window builds a fresh description.
    return s;
}
}  // namespace

// The table is built before the base class is constructed, because ExportWindow receives it in its
// constructor.
TfrmExpBollette::TfrmExpBollette(QWidget *parent) : ExportWindow(exportTable(), parent)
{
    // Matches the name of the global pointer declared in the header.
    setObjectName(QStringLiteral("frmExpBollette"));
}
