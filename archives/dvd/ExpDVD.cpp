/*
 * Describes the DVD export window as data: exportTable fills one ExportTable with the caption, the
 * card layout, the fixed archive DVD.pro, the output file and sheet names, the grid columns and
 * the help text, and the constructor hands it to ExportWindow, which does the reading and writing.
 * No filter is set here, so void cards reach the grid too, and the void flag is a column of its
 * own.
 */
#include "archives/dvd/ExpDVD.h"

#include "archives/dvd/DVDCard.h"
#include "platform/WindowRegistry.h"

// Pairs the class with the global frmExpDVD that the header declares extern.
VELMORA_WINDOW(TfrmExpDVD, frmExpDVD)

namespace {
// Built anew at each construction, since the constructor calls it in the base initialiser, before
// ExportWindow exists.
ExportTable exportTable()
{
    ExportTable s;
    s.caption = QStringLiteral(" Esporta archivio DVD in Microsoft Excel");
    // Column fields are given without the txt or chk prefix of the layout entries (Titolo for
    // txtTitolo, Annullata for chkAnnullata), as the FieldRefs in DVDCard are.
    s.layout = &DVD::layout();
    // The archive name comes from DVD::fileName, so the DVD searches and this export read the same
    // file.
    s.archive = ArchiveSource::fixed(QString::fromLatin1(DVD::fileName()));
    s.exportFile = QStringLiteral("DVD.xls");
    s.sheet = QStringLiteral("Riepilogo DVD");
    // Component, grid header, grid width, width in the file, read-only, field, and the header in
    // the file where it differs (the year's is shorter). The validation field, the loan and
    // the attachments are neither shown nor exported; the void flag comes last.
    s.columns = {
        {"colTitolo", "Titolo DVD", 350, 350, true, {"Titolo"}},
        {"colCodice", "Codice identificativo", 200, 250, true, {"Codice"}},
        {"colScaffale", "Scaffale", 200, 250, true, {"Scaffale"}},
        {"colRegia", "Regia", 250, 250, false, {"Regia"}},
        {"colNazione", "Nazione", 250, 250, false, {"Nazione"}},
        {"colProtagonista", "Protagonista", 250, 250, true, {"Protagonista"}},
        {"colAnno", "Anno pubblicazione", 180, 150, true, {"Anno"}, {}, "Anno"},
        {"colDurata", "Durata", 200, 200, true, {"Durata"}},
        {"colGenere", "Genere", 250, 250, true, {"Genere"}},
        {"colGiudizio", "Giudizio", 250, 250, false, {"Giudizio"}},
        {"colDistribuzione", "Distribuzione", 250, 250, true, {"Distribuzione"}},
        {"colSceneggiatura", "Sceneggiatura", 250, 250, false, {"Sceneggiatura"}},
        {"colCollana", "Collana", 250, 250, true, {"Collana"}},
        {"colPrezzo", "Prezzo", 200, 200, true, {"Prezzo"}},
        {"colCast", "Cast", 300, 350, true, {"Cast"}},
        {"colContenuti", "Contenuti", 300, 350, true, {"Contenuti"}},
        {"colOriginale", "Titolo originale", 300, 300, false, {"Originale"}},
        {"colLingua", "Lingua originale", 250, 250, false, {"Lingua"}},
        {"colAltreLingue", "Altre lingue", 300, 300, false, {"AltreLingue"}},
        {"colSottotitoli", "Sottotitoli", 250, 250, true, {"Sottotitoli"}},
        {"colPremi", "Premi", 250, 250, false, {"Premi"}},
        {"colNote", "Note", 300, 250, false, {"Note"}},
        {"colAnnullata", "Scheda annullata", 120, 150, false, {"Annullata"}},
    };
    // The help paragraphs tell the user that grid corrections reach only the written file, never
    // DVD.pro.
    s.helpTitle = QStringLiteral("Esportazione archivio DVD in Microsoft Excel.");
    s.helpParagraphs = {
        QStringLiteral("Il pulsante Esporta archivio consente di esportare l'archivio dei DVD in un foglio di "
                       "lavoro di Microsoft Excel, comprese le schede annullate, in modo da poterlo ordinare, "
                       "filtrare, elaborare o stampare con il programma di calcolo. Prima dell'esportazione è "
                       "possibile correggere nella griglia le colonne modificabili: le correzioni giungono al "
                       "foglio di lavoro ma non all'archivio."),
        QStringLiteral("Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic "
                       "sull'icona di Excel. Il programma chiede conferma, scrive il file DVD.xls nella "
                       "cartella di installazione e propone di aprirlo con Microsoft Excel."),
        QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco fisso "
                       "assegnandogli un nome qualsiasi."),
    };
    return s;
}
}  // namespace

// The object name is a lookup key for other windows, as frmDVD is in the search and print tables.
TfrmExpDVD::TfrmExpDVD(QWidget *parent) : ExportWindow(exportTable(), parent)
{
    setObjectName(QStringLiteral("frmExpDVD"));
}
