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
    s.archive = LabelSource::fromLabel(QStringLiteral("frmReferti"));
    s.exportFile = QStringLiteral("Progetti.xls");
    s.sheet = QStringLiteral("Riepilogo Progetti");
    // Component, header shown, width, read-only, field (read to its NUL, trimmed). The memos
    // and the attachments are neither shown nor exported.
    s.columns = {
        {"colNome", "Nome progetto", 250, false, {"Nome"}},
        {"colCodice", "Codice identificativo", 200, false, {"Codice"}},
        {"colAmbito", "Ambito", 250, true, {"Ambito"}},
        {"colDescrizione", "Descrizione sintetica", 250, true, {"Descrizione"}},
        {"colDataInizio", "Data inizio", 150, true, {"DataInizio"}},
        {"colDataScade", "Data scadenza", 150, true, {"DataScade"}},
        {"colCostoPrev", "Costo preventivato", 150, false, {"CostoPrev"}},
        {"colStato", "Stato avanzamento", 250, false, {"Stato"}},
        {"colResponsabile", "Responsabile", 250, false, {"Responsabile"}},
        {"colRecapito", "Telefono preferenziale", 200, false, {"Recapito"}},
        {"colObiettivi", "Obiettivi finali", 300, false, {"Obiettivi"}},
        {"colQuestioni", "Questioni in sospeso", 300, false, {"Questioni"}},
        {"colTotMembri", "Totale membri", 150, false, {"TotMembri"}},
        {"colTotCosti", "Totale versato", 150, false, {"TotCosti"}},
        {"colTerminato", "Progetto terminato", 120, false, {"Terminato"}},
    };
    // Grid column, header written in the file, width written in the file.
    s.fileColumns = {
        {1, "Nome progetto", 250},          {2, "Codice identificativo", 250},
        {3, "Ambito", 250},                 {4, "Descrizione sintetica", 300},
        {5, "Data inizio", 150},            {6, "Data scadenza", 150},
        {7, "Costo preventivato", 200},     {8, "Stato avanzamento", 250},
        {9, "Responsabile", 250},           {10, "Telefono preferenziale", 200},
        {11, "Obiettivi finali", 350},      {12, "Questioni in sospeso", 350},
        {13, "Totale membri", 150},         {14, "Totale versato", 200},
        {15, "Progetto terminato", 150},
    };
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

TfrmExpReferti::TfrmExpReferti(QWidget *parent) : ExportWindow(exportTable(), parent)
{
    setObjectName(QStringLiteral("frmExpReferti"));
}
