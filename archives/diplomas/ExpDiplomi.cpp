/*
 * Describes the diplomas export and hands it to the ExportWindow base: caption, the card layout,
 * the same fixed archive as the record window, the output file and sheet name, the columns and the
 * help. The 22 columns cover every card slot but the digital copy; each maps a card field to a
 * grid column and a column in the file. Columns not marked read-only can be corrected in the grid,
 * and the help says such corrections reach the sheet but never the archive.
 */
#include "archives/diplomas/ExpDiplomi.h"

#include "archives/diplomas/DiplomaCard.h"
#include "platform/WindowRegistry.h"


VELMORA_WINDOW(TfrmExpDiplomi, frmExpDiplomi)

namespace {
ExportTable exportTable()
{
    ExportTable s;
    s.caption = QStringLiteral(" Esporta archivio diplomi e attestati in Microsoft Excel");
    s.layout = &Diploma::layout();
    // The same archive as diplomiConfig, so the export lists exactly the cards the record window
    // shows.
    s.archive = ArchiveSource::fixed(QString::fromLatin1(Diploma::fileName()));
    // The help text below names Diplomi.xls and says it is written to the installation folder, so
    // a change here must be echoed there.
    s.exportFile = QStringLiteral("Diplomi.xls");
    // Only the Segreteria column has its own header in the file ("Segreteria o altri contatti");
    // the other columns use their grid header.
    s.sheet = QStringLiteral("Diplomi e Attestati");
    // Component, grid header, grid width, width in the file, read-only, field, and the header in
    // the file where it differs. The digital copy and the
    // attachments are neither shown nor exported.
    s.columns = {
        {"colDiploma", "Diploma o attestato", 300, 300, true, {"Diploma"}},
        {"colData", "Data conseguimento", 160, 200, true, {"Data"}},
        {"colIstituto", "Istituto erogante", 250, 250, true, {"Istituto"}},
        {"colCitta", "Città", 250, 250, true, {"Citta"}},
        {"colVoto", "Voto finale", 200, 200, false, {"Voto"}},
        {"colCandidato", "Cognome e nome candidato", 250, 250, false, {"Candidato"}},
        {"colCodFisc", "Codice fiscale", 200, 200, true, {"CodFisc"}},
        {"colRecapito", "Recapito telefonico", 200, 200, true, {"Recapito"}},
        {"colMaterie", "Materie studiate", 350, 400, true, {"Materie"}},
        {"colInsegnanti", "Insegnanti", 350, 400, true, {"Insegnanti"}},
        {"colDataInizio", "Data inizio corso", 180, 200, false, {"DataInizio"}},
        {"colDataFine", "Data fine corso", 180, 200, false, {"DataFine"}},
        {"colDurata", "Durata totale", 200, 200, true, {"Durata"}},
        {"colModalita", "Modalità erogazione", 250, 250, true, {"Modalita"}},
        {"colTesi", "Titolo tesi", 300, 300, false, {"Tesi"}},
        {"colRelatore", "Docente relatore", 250, 250, true, {"Relatore"}},
        {"colCorrelatore", "Docente correlatore", 250, 250, true, {"Correlatore"}},
        {"colPresidente", "Presidente", 250, 250, true, {"Presidente"}},
        {"colMembri", "Altri membri di commissione", 350, 400, false, {"Membri"}},
        {"colSegreteria", "Segreteria e altri contatti", 300, 300, false, {"Segreteria"}, {}, "Segreteria o altri contatti"},
        {"colNote", "Note", 300, 300, false, {"Note"}},
        {"colConsegnato", "Consegnato", 120, 120, false, {"Consegnato"}},
    };
    s.helpTitle = QStringLiteral("Esportazione archivio diplomi e attestati in Microsoft Excel.");
    // The paragraphs describe the editable columns and the write and open steps of the export.
    s.helpParagraphs = {
        QStringLiteral("Il pulsante Esporta archivio consente di esportare l'archivio dei diplomi e attestati in un "
                       "foglio di lavoro di Microsoft Excel, in modo da poterlo ordinare, filtrare, elaborare o "
                       "stampare con il programma di calcolo; il file si apre anche con OpenOffice Calc, "
                       "LibreOffice Calc e gli altri programmi che leggono i fogli di Excel. Prima "
                       "dell'esportazione è possibile correggere nella griglia le colonne modificabili: le "
                       "correzioni giungono al foglio di lavoro ma non all'archivio."),
        QStringLiteral("Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di "
                       "Excel. Il programma chiede conferma, scrive il file Diplomi.xls nella cartella di "
                       "installazione e propone di aprirlo con Microsoft Excel."),
        QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome "
                       "qualsiasi."),
    };
    return s;
}
}  // namespace

// The table is built anew for each window, before the base constructor runs.
TfrmExpDiplomi::TfrmExpDiplomi(QWidget *parent) : ExportWindow(exportTable(), parent)
{
    // The object name is the string the program's tables use to name this window, so it must stay
    // as written.
    setObjectName(QStringLiteral("frmExpDiplomi"));
}
