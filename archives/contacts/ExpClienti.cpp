/*
 * Describes the contacts export for ExportWindow: the archive and layout to read, the file and
 * sheet to write, the grid columns and the help. The constructor passes that table to the base
 * class and names the window.
 */
#include "archives/contacts/ExpClienti.h"

#include "archives/contacts/ContattoCard.h"
#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmExpClienti, frmExpClienti)

namespace {
// Rebuilt on each call; only the constructor uses it, in the base-class initializer.
ExportTable exportTable()
{
    ExportTable s;
    s.caption = QStringLiteral(" Esporta archivio contatti in Microsoft Excel");
    s.layout = &Contatto::layout();
    // Reads the cards of Contatti.pro through the contact layout, the same file and layout the
    // contacts record window uses.
    s.archive = ArchiveSource::fixed(QString::fromLatin1(Contatto::fileName()));
    // The help text below names this file, so the two change together.
    s.exportFile = QStringLiteral("Contatti.xls");
    // The 25 columns below export every card field except Sesso, CapRes and the call-back flag.
    // Two columns join two fields each: the birth town and the residence town, each with its
    // province. The nine columns whose read-only value is false are the ones the help says can be
    // corrected in the grid; those changes reach the file but not the archive. Only colComuneNasc
    // gives the file a header of its own.
    s.sheet = QStringLiteral("Riepilogo Contatti");
    // Component, header shown, grid width, width in the file, read-only, fields shown, and the
    // header in the file where it differs.
    s.columns = {
        {"colCliente", "Cognome e nome contatto", 250, 250, true, {"Cliente"}},
        {"colDataNasc", "Data di nascita", 120, 200, true, {"DataNasc"}},
        {"colComuneNasc", "Comune / Stato estero di nascita", 250, 250, true, {"ComuneNasc", "ProvNasc"}, {}, "Comune di nascita"},
        {"colRecapito", "Recapito preferenziale", 200, 250, true, {"Recapito"}},
        {"colIndirizzoRes", "Indirizzo di residenza", 250, 300, true, {"IndirizzoRes"}},
        {"colComuneRes", "Comune di residenza", 250, 250, false, {"ComuneRes", "ProvRes"}},
        {"colEstremi", "Modalità di pagamento", 250, 250, true, {"Estremi"}},
        {"colTelCasa", "Tel. casa", 200, 250, true, {"TelCasa"}},
        {"colTelUff", "Tel. ufficio", 200, 250, true, {"TelUff"}},
        {"colTelCel", "Tel. cellulare", 200, 250, true, {"TelCel"}},
        {"colFax", "Fax", 200, 250, true, {"Fax"}},
        {"colEmail", "E-mail", 250, 250, true, {"Email"}},
        {"colCodFisc", "Codice fiscale", 150, 250, true, {"CodFisc"}},
        {"colPartitaIva", "Partita IVA", 150, 250, false, {"PartitaIva"}},
        {"colCarta", "Carta di credito n.", 250, 300, true, {"Carta"}},
        {"colScadeCarta", "Scadenza", 160, 150, false, {"ScadeCarta"}},
        {"colIban", "IBAN", 250, 300, false, {"Iban"}},
        {"colDocumento", "Estremi documento", 280, 280, false, {"Documento"}},
        {"colOccupazione", "Occupazione", 250, 250, false, {"Occupazione"}},
        {"colCivile", "Stato civile", 250, 250, true, {"Civile"}},
        {"colTitoli", "Titoli e qualifiche", 280, 280, false, {"Titoli"}},
        {"colProdotti", "Prodotti e servizi di interesse", 300, 300, true, {"Prodotti"}},
        {"colZona", "Zona di appartenenza", 250, 250, true, {"Zona"}},
        {"colQuestioni", "Questioni in sospeso", 300, 300, false, {"Questioni"}},
        {"colNote", "Note", 350, 300, false, {"Note"}},
    };
    s.helpTitle = QStringLiteral("Esportazione archivio contatti in Microsoft Excel.");
    // Three help paragraphs: what the export is for, the steps to run it, and saving the written
    // file under a name of one's own.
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

// exportTable() runs in the base-class initializer, before this object is set up.
TfrmExpClienti::TfrmExpClienti(QWidget *parent) : ExportWindow(exportTable(), parent)
{
    setObjectName(QStringLiteral("frmExpClienti"));
}
