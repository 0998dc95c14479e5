/*
 * Sets up the export grid of the projects archive. exportTable fills an ExportTable with the
 * project card layout, the archive, the output file and sheet names, fifteen columns and the help
 * text. The constructor hands that table to ExportWindow. The archive is not a fixed file name: it
 * is taken from the projects window, so the grid covers whatever year that window has open.
 */
#include "archives/projects/ExpReferti.h"

#include "archives/projects/ProgettoCard.h"
#include "platform/WindowRegistry.h"
#include "widgets/LabelSource.h"

VELMORA_WINDOW(TfrmExpReferti, frmExpReferti)

namespace {
ExportTable exportTable()
{
    ExportTable s;
    s.caption = QStringLiteral(" Esporta archivio progetti in Microsoft Excel");
    s.layout = &Progetto::layout();
    // Unlike the events search, which names one fixed file, the file here is read through
    // frmReferti's label, so it follows the year opened there.
    s.archive = LabelSource::fromLabel(QStringLiteral("frmReferti"));
    // The help below states that this file is written in the installation folder, and that the
    // user saves it under another name.
    s.exportFile = QStringLiteral("Progetti.xls");
    s.sheet = QStringLiteral("Riepilogo Progetti");
    // Component, header (the same in the grid and in the file), grid width, width in the file,
    // read-only, field (read to its NUL, trimmed). The memos
    // and the attachments are neither shown nor exported.
    s.columns = {
        {"colNome", "Nome progetto", 250, 250, false, {"Nome"}},
        {"colCodice", "Codice identificativo", 200, 250, false, {"Codice"}},
        {"colAmbito", "Ambito", 250, 250, true, {"Ambito"}},
        {"colDescrizione", "Descrizione sintetica", 250, 300, true, {"Descrizione"}},
        {"colDataInizio", "Data inizio", 150, 150, true, {"DataInizio"}},
        {"colDataScade", "Data scadenza", 150, 150, true, {"DataScade"}},
        {"colCostoPrev", "Costo preventivato", 150, 200, false, {"CostoPrev"}},
        {"colStato", "Stato avanzamento", 250, 250, false, {"Stato"}},
        {"colResponsabile", "Responsabile", 250, 250, false, {"Responsabile"}},
        {"colRecapito", "Telefono preferenziale", 200, 200, false, {"Recapito"}},
        {"colObiettivi", "Obiettivi finali", 300, 350, false, {"Obiettivi"}},
        {"colQuestioni", "Questioni in sospeso", 300, 350, false, {"Questioni"}},
        {"colTotMembri", "Totale membri", 150, 150, false, {"TotMembri"}},
        {"colTotCosti", "Totale versato", 150, 200, false, {"TotCosti"}},
        {"colTerminato", "Progetto terminato", 120, 150, false, {"Terminato"}},
    };
    // Of the fifteen columns, four are marked read-only (Ambito, Descrizione, DataInizio and
    // DataScade) and eleven accept corrections in the grid. By the help, those corrections reach
    // the sheet but not the card file. Widths can differ between grid and file: Descrizione is 250
    // in the grid and 300 in the file.
    s.helpTitle = QStringLiteral("Esportazione archivio progetti in Microsoft Excel.");
    s.helpParagraphs = {
        QStringLiteral("Il pulsante Esporta archivio consente di esportare l'archivio annuale dei progetti in "
                       "un foglio di lavoro di Microsoft Excel, in modo da poterlo ordinare, filtrare, "
                       "elaborare o stampare con il programma di calcolo. Prima dell'esportazione è possibile "
                       "correggere nella griglia le colonne modificabili: le correzioni giungono al foglio di "
                       "lavoro ma non all'archivio."),
        QStringLiteral("Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic "
                       "sull'icona di Excel. Il programma chiede conferma, scrive il file Progetti.xls nella "
                       "cartella di installazione e propone di aprirlo con Microsoft Excel."),
        QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco fisso "
                       "assegnandogli un nome qualsiasi."),
    };
    return s;
}
}  // namespace

// exportTable runs in the initialiser list, so ExportWindow gets the complete table when it is
// built.
TfrmExpReferti::TfrmExpReferti(QWidget *parent) : ExportWindow(exportTable(), parent)
{
    setObjectName(QStringLiteral("frmExpReferti"));
}
