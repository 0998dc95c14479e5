/*
 * Describes the books archive's Excel export for the shared export window: the archive file and
 * record layout, the output file and sheet names, the grid columns and the help text. exportTable
 * fills that description, and the constructor hands it to ExportWindow, which shows the grid and
 * writes the file. Apart from that description, this file holds no behaviour of its own.
 */
#include "archives/books/ExpLibri.h"

#include "archives/books/LibroCard.h"
#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmExpLibri, frmExpLibri)

namespace {
// Each call returns a newly filled description, with every field set before it is returned.
ExportTable exportTable()
{
    ExportTable s;
    s.caption = QStringLiteral(" Esporta archivio libri in Microsoft Excel");
    s.layout = &Libro::layout();
    // This is the same archive file and layout the books window opens, so the export lists the
    // cards that window saves.
    s.archive = ArchiveSource::fixed(QString::fromLatin1(Libro::fileName()));
    s.exportFile = QStringLiteral("Libri.xls");
    s.sheet = QStringLiteral("Riepilogo Libri");
    // Component, header (the same in the grid and in the file), grid width, width in the file,
    // read-only, field.
    // The validation field, the loan and the attachments are neither shown nor exported.
    s.columns = {
        {"colTitolo", "Titolo libro", 350, 350, true, {"Titolo"}},
        {"colCodice", "Codice identificativo", 200, 250, true, {"Codice"}},
        {"colScaffale", "Scaffale", 200, 250, true, {"Scaffale"}},
        {"colAutore", "Autore", 300, 280, false, {"Autore"}},
        {"colNazione", "Nazione", 250, 250, false, {"Nazione"}},
        {"colCuratore", "Curatore", 250, 250, true, {"Curatore"}},
        {"colDewey", "Codice Dewey", 120, 150, true, {"Dewey"}},
        {"colPagine", "Pagine", 120, 100, true, {"Pagine"}},
        {"colGenere", "Genere", 250, 250, true, {"Genere"}},
        {"colGiudizio", "Giudizio", 250, 250, false, {"Giudizio"}},
        {"colEditore", "Casa editrice", 250, 250, false, {"Editore"}},
        {"colIsbn", "ISBN", 200, 200, true, {"Isbn"}},
        {"colCitta", "Città pubblicazione", 250, 250, true, {"Citta"}},
        {"colAnno", "Anno pubblicazione", 180, 200, true, {"Anno"}},
        {"colVolumi", "Volumi", 200, 200, false, {"Volumi"}},
        {"colPrezzo", "Prezzo", 200, 200, true, {"Prezzo"}},
        {"colCollana", "Collana", 250, 250, true, {"Collana"}},
        {"colFormato", "Formato", 250, 250, true, {"Formato"}},
        {"colOriginale", "Titolo originale", 300, 300, false, {"Originale"}},
        {"colLingua", "Lingua", 250, 250, false, {"Lingua"}},
        {"colPrima", "Prima pubblicazione", 200, 200, false, {"Prima"}},
        {"colTraduttore", "Traduttore", 250, 250, true, {"Traduttore"}},
        {"colVersione", "Versione", 200, 250, false, {"Versione"}},
        {"colNote", "Note", 300, 350, false, {"Note"}},
        {"colAnnullata", "Scheda annullata", 120, 150, false, {"Annullata"}},
    };
    s.helpTitle = QStringLiteral("Esportazione archivio libri in Microsoft Excel.");
    s.helpParagraphs = {
        QStringLiteral("Il pulsante Esporta archivio consente di esportare l'archivio di tutti i libri della "
                       "biblioteca in un foglio di lavoro di Microsoft Excel, comprese le schede annullate, in "
                       "modo da poterlo ordinare, filtrare, elaborare o stampare con il programma di calcolo. "
                       "Prima dell'esportazione è possibile correggere nella griglia le colonne modificabili: "
                       "le correzioni giungono al foglio di lavoro ma non all'archivio."),
        QStringLiteral("Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic "
                       "sull'icona di Excel. Il programma chiede conferma, scrive il file Libri.xls nella "
                       "cartella di installazione e propone di aprirlo con Microsoft Excel."),
        QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco fisso "
                       "assegnandogli un nome qualsiasi."),
    };
    return s;
}
}  // namespace

// exportTable runs before the base class is constructed, so ExportWindow receives a complete
// description.
TfrmExpLibri::TfrmExpLibri(QWidget *parent) : ExportWindow(exportTable(), parent)
{
    setObjectName(QStringLiteral("frmExpLibri"));
}
