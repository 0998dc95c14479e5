#include "archives/contacts/ExpClienti.h"

#include "archives/contacts/ContattoCard.h"
#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmExpClienti, frmExpClienti)

namespace {
ExportTable exportTable()
{
    ExportTable s;
    s.caption = QStringLiteral(" Esporta archivio contatti in Microsoft Excel");
    s.layout = &Contatto::layout();
    s.archive = ArchiveSource::fixed(QString::fromLatin1(Contatto::fileName()));
    s.exportFile = QStringLiteral("Contatti.xls");
    s.sheet = QStringLiteral("Riepilogo Contatti");
    // Component, header shown, width, read-only, fields shown.
    s.columns = {
        {"colCliente", "Cognome e nome contatto", 250, true, {"Cliente"}},
        {"colDataNasc", "Data di nascita", 120, true, {"DataNasc"}},
        {"colComuneNasc", "Comune / Stato estero di nascita", 250, true, {"ComuneNasc", "ProvNasc"}},
        {"colRecapito", "Recapito preferenziale", 200, true, {"Recapito"}},
        {"colIndirizzoRes", "Indirizzo di residenza", 250, true, {"IndirizzoRes"}},
        {"colComuneRes", "Comune di residenza", 250, false, {"ComuneRes", "ProvRes"}},
        {"colEstremi", "Modalità di pagamento", 250, true, {"Estremi"}},
        {"colTelCasa", "Tel. casa", 200, true, {"TelCasa"}},
        {"colTelUff", "Tel. ufficio", 200, true, {"TelUff"}},
        {"colTelCel", "Tel. cellulare", 200, true, {"TelCel"}},
        {"colFax", "Fax", 200, true, {"Fax"}},
        {"colEmail", "E-mail", 250, true, {"Email"}},
        {"colCodFisc", "Codice fiscale", 150, true, {"CodFisc"}},
        {"colPartitaIva", "Partita IVA", 150, false, {"PartitaIva"}},
        {"colCarta", "Carta di credito n.", 250, true, {"Carta"}},
        {"colScadeCarta", "Scadenza", 160, false, {"ScadeCarta"}},
        {"colIban", "IBAN", 250, false, {"Iban"}},
        {"colDocumento", "Estremi documento", 280, false, {"Documento"}},
        {"colOccupazione", "Occupazione", 250, false, {"Occupazione"}},
        {"colCivile", "Stato civile", 250, true, {"Civile"}},
        {"colTitoli", "Titoli e qualifiche", 280, false, {"Titoli"}},
        {"colProdotti", "Prodotti e servizi di interesse", 300, true, {"Prodotti"}},
        {"colZona", "Zona di appartenenza", 250, true, {"Zona"}},
        {"colQuestioni", "Questioni in sospeso", 300, false, {"Questioni"}},
        {"colNote", "Note", 350, false, {"Note"}},
    };
    // Grid column, header written in the file, width written in the file.
    s.fileColumns = {
        {1, "Cognome e nome contatto", 250},
        {2, "Data di nascita", 200},
        {3, "Comune di nascita", 250},
        {4, "Recapito preferenziale", 250},
        {5, "Indirizzo di residenza", 300},
        {6, "Comune di residenza", 250},
        {7, "Modalità di pagamento", 250},
        {8, "Tel. casa", 250},
        {9, "Tel. ufficio", 250},
        {10, "Tel. cellulare", 250},
        {11, "Fax", 250},
        {12, "E-mail", 250},
        {13, "Codice fiscale", 250},
        {14, "Partita IVA", 250},
        {15, "Carta di credito n.", 300},
        {16, "Scadenza", 150},
        {17, "IBAN", 300},
        {18, "Estremi documento", 280},
        {19, "Occupazione", 250},
        {20, "Stato civile", 250},
        {21, "Titoli e qualifiche", 280},
        {22, "Prodotti e servizi di interesse", 300},
        {23, "Zona di appartenenza", 250},
        {24, "Questioni in sospeso", 300},
        {25, "Note", 300},
    };
    s.helpTitle = QStringLiteral("Esportazione archivio contatti in Microsoft Excel.");
    s.helpParagraphs = {
        QStringLiteral("Il pulsante Esporta archivio consente di esportare i dati anagrafici di tutti "
                       "i contatti in un foglio di lavoro di Microsoft Excel, in modo da poterli "
                       "ordinare, filtrare, elaborare o stampare con il programma di calcolo. Prima "
                       "dell'esportazione è possibile correggere nella griglia le colonne modificabili: "
                       "le correzioni giungono al foglio di lavoro ma non all'archivio."),
        QStringLiteral("Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic "
                       "sull'icona di Excel. Il programma chiede conferma, scrive il file Contatti.xls "
                       "nella cartella di installazione e propone di aprirlo con Microsoft Excel."),
        QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco fisso "
                       "assegnandogli un nome qualsiasi."),
    };
    return s;
}
}  // namespace

TfrmExpClienti::TfrmExpClienti(QWidget *parent) : ExportWindow(exportTable(), parent)
{
    setObjectName(QStringLiteral("frmExpClienti"));
}
