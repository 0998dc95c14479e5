/*
 * Builds the document export window from one table and hands it to ExportWindow. The table gives
 * the same card layout and archive file as the other document windows, the output file and sheet
 * name, the help text and the grid columns. Each column maps one card field to a grid column and a
 * column in the file, with its two widths. The grid is filled from the archive, and the file is
 * written from the grid.
 */
#include "archives/documents/ExpAltri.h"

#include "archives/documents/DocumentoCard.h"
#include "platform/WindowRegistry.h"


VELMORA_WINDOW(TfrmExpAltri, frmExpAltri)

namespace {
ExportTable exportTable()
{
    ExportTable s;
    s.caption = QStringLiteral(" Esporta archivio documenti in Microsoft Excel");
    s.layout = &Documento::layout();
    s.archive = ArchiveSource::fixed(QString::fromLatin1(Documento::fileName()));
    // A fixed file name. The second help paragraph names this file, so the two must change
    // together.
    s.exportFile = QStringLiteral("Altri_Documenti.xls");
    s.sheet = QStringLiteral("Altri Documenti");
    // Component, header (the same in the grid and in the file), grid width, width in the file,
    // read-only, field.
    // The digital copy and the attachments are neither shown nor exported.
    s.columns = {
        {"colDocumento", "Documento", 300, 300, true, {"Documento"}},
        {"colProtocollo", "Protocollo n.", 160, 200, true, {"Protocollo"}},
        {"colProduttore", "Produttore", 250, 250, true, {"Produttore"}},
        {"colIndirizzoPro", "Indirizzo produttore", 300, 250, true, {"IndirizzoPro"}},
        {"colDataPro", "Data produzione", 180, 200, false, {"DataPro"}},
        {"colDestinatario", "Destinatario", 250, 250, false, {"Destinatario"}},
        {"colIndirizzoDes", "Indirizzo destinatario", 300, 250, true, {"IndirizzoDes"}},
        {"colDataDes", "Data ricezione", 180, 200, true, {"DataDes"}},
        {"colOggetto", "Oggetto", 350, 400, true, {"Oggetto"}},
        {"colTipo", "Tipo documento", 250, 250, true, {"Tipo"}},
        {"colClassificazione", "Classificazione", 250, 250, false, {"Classificazione"}},
        {"colFascicolo", "Fascicolo contenitore", 250, 300, false, {"Fascicolo"}},
        {"colFormato", "Formato", 200, 250, true, {"Formato"}},
        {"colPagine", "N. pagine", 180, 200, true, {"Pagine"}},
        {"colAllegati", "Allegati", 300, 300, false, {"Allegati"}},
        {"colRiferimenti", "Riferimenti", 300, 300, true, {"Riferimenti"}},
        {"colLivello", "Livello di riservatezza", 250, 250, true, {"Livello"}},
        {"colSoftware", "Software di produzione", 250, 250, true, {"Software"}},
        {"colLuogo", "Luogo conservazione", 250, 250, false, {"Luogo"}},
        {"colSoggetti", "Soggetti citati nel documento", 300, 400, false, {"Soggetti"}},
        {"colNote", "Note", 300, 400, false, {"Note"}},
        {"colDaCompletare", "Da completare", 120, 120, false, {"DaCompletare"}},
    };
    // The help for this window, one string per paragraph.
    s.helpTitle = QStringLiteral("Esportazione archivio documenti in Microsoft Excel.");
    s.helpParagraphs = {
        QStringLiteral("Il pulsante Esporta archivio consente di esportare l'archivio dei documenti in un foglio di "
                       "lavoro di Microsoft Excel, in modo da poterlo ordinare, filtrare, elaborare o stampare con "
                       "il programma di calcolo; il file si apre anche con OpenOffice Calc, LibreOffice Calc e gli "
                       "altri programmi che leggono i fogli di Excel. Prima dell'esportazione è possibile "
                       "correggere nella griglia le colonne modificabili: le correzioni giungono al foglio di "
                       "lavoro ma non all'archivio."),
        QStringLiteral("Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di "
                       "Excel. Il programma chiede conferma, scrive il file Altri_Documenti.xls nella cartella di "
                       "installazione e propone di aprirlo con Microsoft Excel."),
        QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome "
                       "qualsiasi."),
    };
    return s;
}
}  // namespace

TfrmExpAltri::TfrmExpAltri(QWidget *parent) : ExportWindow(exportTable(), parent)
{
    setObjectName(QStringLiteral("frmExpAltri"));
}
