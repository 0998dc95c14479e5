/*
 * Sets up the document record window, which shows one document card at a time. The constructor
 * only names the window and defers FormCreate. FormCreate builds the widgets from altriLayout(),
 * connects four commands to this class's slots and then hands altriConfig() to setupRecord. Two
 * tables drive everything. kFields places each component and also feeds the date picker's targets
 * at start-up. altriConfig ties the window to the card layout, the archive file and the tag
 * "altri", which the search and list windows use to load a card back here. Component names must
 * match the card slots in DocumentoCard.cpp and the rows in StampaAltri.cpp.
 */
#include "archives/documents/Altri.h"

#include "archives/documents/DaCompletare.h"
#include "archives/documents/DocumentoCard.h"
#include "archives/documents/ExpAltri.h"
#include "archives/documents/StampaAltri.h"
#include "archives/documents/TrovaAltri.h"
#include "dialogs/Targets.h"
#include "patterns/StandardCommands.h"
#include "platform/LazyBuild.h"
#include "platform/WindowRegistry.h"
#include "widgets/Look.h"

#include <QLabel>

VELMORA_WINDOW(TfrmAltri, frmAltri)

// What the shared dialogs fill in this window, or read from it, by their callers' tags.
const bool kTargets = Targets::add({
    Targets::Attach{"altri", "frmAltri"},
});

namespace {

// --- the fields ----------------------------------------------------------------------------

using Kind = RecordLayout::Kind;

// Component, label, section, row, share of the row, kind, button beside it, picker tag. The card's
// ten rows stand in one body; the digital copy in the strip along the bottom.
const QList<RecordLayout::Field> kFields = {
    {"txtDocumento", "Documento:", 0, 0, 5, Kind::Edit},
    {"txtProtocollo", "Protocollo n.", 0, 0, 2, Kind::Edit},
    {"txtProduttore", "Produttore:", 0, 1, 3, Kind::Edit},
    {"txtIndirizzoPro", "Indirizzo produttore:", 0, 1, 4, Kind::Edit},
    {"txtDataPro", "Data produzione:", 0, 1, 0, Kind::Date, nullptr, "datapro"},
    {"txtDestinatario", "Destinatario:", 0, 2, 3, Kind::Edit},
    {"txtIndirizzoDes", "Indirizzo destinatario:", 0, 2, 4, Kind::Edit},
    {"txtDataDes", "Data ricezione:", 0, 2, 0, Kind::Date, nullptr, "datades"},
    {"txtOggetto", "Oggetto:", 0, 3, 1, Kind::Edit},
    {"txtTipo", "Tipo documento:", 0, 4, 2, Kind::Edit},
    {"txtClassificazione", "Classificazione:", 0, 4, 2, Kind::Edit},
    {"txtFascicolo", "Fascicolo contenitore del documento:", 0, 4, 3, Kind::Edit},
    {"txtFormato", "Formato:", 0, 5, 2, Kind::Edit},
    {"txtPagine", "N. pagine:", 0, 5, 1, Kind::Edit},
    {"txtAllegati", "Allegati:", 0, 5, 4, Kind::Edit},
    {"txtRiferimenti", "Riferimenti:", 0, 6, 1, Kind::Edit},
    {"txtLivello", "Livello di riservatezza:", 0, 7, 1, Kind::Edit},
    {"txtSoftware", "Software di produzione del documento:", 0, 7, 1, Kind::Edit},
    {"txtLuogo", "Luogo conservazione originale cartaceo:", 0, 7, 1, Kind::Edit},
    {"txtSoggetti", "Soggetti citati nel documento:", 0, 8, 5, Kind::Edit},
    {"chkDaCompletare", "Da completare", 0, 8, 1, Kind::Check},
    {"txtNote", "Note:", 0, 9, 1, Kind::Edit},
    {"txtCopia", "Copia digitale documento:", 1, 0, 1, Kind::Copy},
};

// The date picker's rows: one per date field of the table, tagged as the field is.
const bool kDateTargets = Targets::add(RecordLayout::dateTargets("frmAltri", kFields));

// --- the commands --------------------------------------------------------------------------

// Only the attach and print commands carry their captions, as wide buttons; the others are
// plain square icons.
const QList<RecordLayout::Command> kCommands = {
    StandardCommands::command("cmdNuovo", "Predisponi la schermata per l'inserimento di una nuova scheda.", ""),
    StandardCommands::command("cmdDuplica",
                              "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.", ""),
    StandardCommands::command("cmdSalva", "Salva la scheda corrente in archivio.", ""),
    StandardCommands::command("cmdTrova", "Trova una scheda in archivio.", ""),
    StandardCommands::wide(StandardCommands::command("cmdFile", "Allega file alla scheda corrente.")),
    StandardCommands::wide(StandardCommands::command("cmdStampa", "Stampa la scheda corrente.")),
    StandardCommands::command("cmdEsporta", "Esporta tutte le schede in archivio in un file di Microsoft Excel.",
                              ""),
    {"cmdDaCompletare", "", "✍", Look::darkOrange(), "Visualizza il riepilogo dei documenti non ancora completati."},
    StandardCommands::command("cmdGuida", "Visualizza la guida in linea.", ""),
    StandardCommands::command("cmdEsci", "Esci da questa schermata di lavoro.", ""),
};

// Shared by the two date fields, txtDataPro and txtDataDes. In kFields neither has a button beside
// it, so a date can only come from the picker tagged datapro or datades.
const char kDateHint[] = "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario.";

// --- what the pattern needs to know --------------------------------------------------------

RecordLayout altriLayout()
{
    RecordLayout l;
    // The leading space in the caption matches every other window caption in this program.
    l.caption = QStringLiteral(" Velmora Pro 3.0 - Archivio documenti");
    // The gradient and the bottom strip share cobalt, and the sections are white.
    l.gradientTop = Look::cobalt();
    l.sectionColour = Qt::white;
    l.stripColour = Look::cobalt();
    // One glyph per section: section 0 holds the ten rows of the card body, and section 1 holds
    // only the digital copy.
    l.sectionGlyphs = {"✉", "❐"};
    l.fields = kFields;
    l.commands = kCommands;
    // The commands sit in a single row. The first, previous, next and last arrows come right after
    // the print button, and the help says the card's position appears between them.
    l.toolbar = RecordLayout::Toolbar::Row;
    l.arrowsAfter = "cmdStampa";
    return l;
}

RecordConfig altriConfig()
{
    RecordConfig c;
    // The document card layout and the fixed file Archivio_Documenti.pro. The search, the
    // to-complete list and the export name the same pair, so all of them read the same archive.
    c.layout = &Documento::layout();
    c.archive = ArchiveSource::fixed(QString::fromLatin1(Documento::fileName()));
    // "altri" is the tag that cmdTrovaClick passes to the search and that TrovaAltri and kTargets
    // register. Renaming it means renaming it in all three places.
    c.tag = QStringLiteral("altri");
    // The component given focus first. It is also the first required field.
    c.firstField = QStringLiteral("txtDocumento");
    // Each entry pairs a component with the warning shown when it is empty at save time. The
    // production date is required even though the picker is its only source.
    c.required = {
        {"txtDocumento", "Attenzione: per salvare la scheda è necessario indicare il nome del documento."},
        {"txtProduttore",
         "Attenzione: per salvare la scheda è necessario indicare il nome del produttore del documento."},
        {"txtDataPro", "Attenzione: per salvare la scheda è necessario indicare la data di produzione del documento."},
    };
    // Highlighting is off and the fields are drawn boxed, which the header calls the boxed look.
    c.highlight = false;
    c.boxed = true;
    c.hints = {
        {"chkDaCompletare", "Spunta questa casella per indicare che il documento deve ancora essere completato."},
        {"txtDataPro", kDateHint},
        {"txtDataDes", kDateHint},
    };
    // A duplicate never carries the digital copy, the to-complete flag or the attachments.
    c.duplicateClears = {"txtCopia", "chkDaCompletare"};
    // When duplicating fails, the message is a warning. The help says only a card already in the
    // archive can be duplicated.
    c.duplicateFailure = Platform::MsgKind::Warning;
    c.helpTitle = QStringLiteral("Applicazione Archivio documenti.");
    // Help text, one string per paragraph. It restates rules set in the tables above: the required
    // fields, what a duplicate clears and the slash-plus-year search. Change it whenever those
    // rules change.
    c.helpParagraphs = {
        "L'applicazione Archivio documenti è un database in cui schedare documenti di qualsiasi genere, "
        "sia che si tratti di documenti a sé stanti sia che facciano parte di un fascicolo più ampio: "
        "lettere, documenti d'ufficio, atti legali, circolari e così via. Ogni documento occupa una "
        "scheda dell'archivio; le frecce visualizzano la prima, la precedente, la successiva e l'ultima "
        "scheda, e tra le frecce compare la posizione in archivio della scheda visualizzata.",

        "In ogni scheda si può indicare il nome del documento, il numero di protocollo, il produttore "
        "con il suo indirizzo e la data di produzione, il destinatario con il suo indirizzo e la data di "
        "ricezione, l'oggetto, il tipo di documento, la classificazione, il fascicolo che lo contiene, il "
        "formato, il numero di pagine, gli allegati, i riferimenti ad altri documenti, il livello di "
        "riservatezza, il software con cui è stato prodotto, il luogo in cui è conservato l'originale "
        "cartaceo, i soggetti citati nel documento e le note. Le date si importano dal calendario: basta "
        "fare clic sul campo e premere un tasto qualsiasi; i tasti Backspace e Canc cancellano la data.",

        "Per creare la scheda di un documento, basta premere il pulsante Nuovo, compilare i campi "
        "desiderati e premere il pulsante Salva. Sono obbligatori il nome del documento, il nome del "
        "produttore e la data di produzione. Premendo Invio si passa da un campo al successivo.",

        "Per modificare una scheda esistente, basta visualizzarla con le frecce, con il pulsante Trova o "
        "dal riepilogo dei documenti da completare, apportare le modifiche e premere di nuovo Salva: la "
        "scheda viene aggiornata nella sua posizione. Le modifiche non salvate vanno perse quando si "
        "passa a un'altra scheda o si chiude la schermata.",

        "E' possibile allegare a ciascuna scheda il file contenente la copia digitale del documento, per "
        "esempio la sua scansione: il pulsante Sfoglia permette di scegliere il file, il pulsante Apri lo "
        "apre con il programma predefinito e l'icona accanto al percorso lo cancella dalla scheda. Il "
        "file non viene copiato: la scheda ne ricorda soltanto il percorso, che viene registrato in "
        "archivio al successivo salvataggio.",

        "Il pulsante Duplica è utile se si deve registrare un documento che ha molti dati in comune con "
        "quello visualizzato: i dati della scheda corrente restano nella schermata come base per una "
        "nuova scheda, tranne la copia digitale, la casella Da completare e i file allegati. Dopo le "
        "modifiche la nuova scheda si inserisce in archivio premendo Salva. Si può duplicare soltanto una "
        "scheda già inserita in archivio.",

        "Il pulsante Allega file permette di abbinare a ciascuna scheda fino a tre file di qualsiasi "
        "genere, ognuno con una breve descrizione. I file non vengono copiati né modificati: la scheda "
        "ne ricorda soltanto il percorso, che viene registrato in archivio al successivo salvataggio.",

        "La casella Da completare va spuntata quando il documento deve ancora essere completato. "
        "L'apposito pulsante visualizza il riepilogo di tutti i documenti da completare, dal quale si "
        "può richiamare la scheda di ciascuno con un doppio clic.",

        "Il pulsante Trova permette di rintracciare una scheda in archivio indicando uno o più criteri "
        "di ricerca, anche combinati tra loro: vengono elencate le schede che li soddisfano tutti, senza "
        "distinzione tra maiuscole e minuscole, e con un doppio clic su una voce dell'elenco la scheda "
        "corrispondente viene caricata nella schermata principale. Indicando nella data di produzione "
        "una barra seguita dall'anno si trovano tutti i documenti prodotti in quell'anno.",

        "La scheda di ciascun documento può essere stampata su carta mentre l'intero archivio può essere "
        "esportato in un file di Microsoft Excel.",
    };
    return c;
}

}  // namespace

// The object name frmAltri is what loadInto, the Targets entries and the print table's source look
// the window up by, so it must not change.
TfrmAltri::TfrmAltri(QWidget *parent) : RecordWindow(parent)
{
    setObjectName(QStringLiteral("frmAltri"));
    // The layout is built later through LazyBuild, not during construction.
    LazyBuild::later(this, [this] { FormCreate(); });
}

void TfrmAltri::FormCreate()
{
    // The layout must exist first, because onClick and setupRecord find their components by name.
    buildLayout(altriLayout());
    onClick("cmdTrova", &TfrmAltri::cmdTrovaClick);
    onClick("cmdStampa", &TfrmAltri::cmdStampaClick);
    onClick("cmdEsporta", &TfrmAltri::cmdEsportaClick);
    onClick("cmdDaCompletare", &TfrmAltri::cmdDaCompletareClick);
    // The record behaviour is set up last, after the layout exists and the window's own handlers
    // are connected.
    setupRecord(altriConfig());
}

// --- the documents window's own commands ---------------------------------------------------

void TfrmAltri::cmdTrovaClick()
{
    // The search opens with the tag "altri", so a double click in its list loads the card into
    // this window.
    SearchWindow::run<TfrmTrovaAltri>(this, QStringLiteral("altri"));
}

// The list is built when its window is created, from the archive as it stands now.
void TfrmAltri::cmdDaCompletareClick() { Platform::runSecondary<TfrmDaCompletare>(this); }
// The export window, built over every card in the archive.
void TfrmAltri::cmdEsportaClick() { Platform::runSecondary<TfrmExpAltri>(this); }
// The print window reads the fields of frmAltri, so it prints the card as it currently stands on
// screen, including unsaved edits.
void TfrmAltri::cmdStampaClick() { Platform::runSecondary<TfrmStampaAltri>(this); }
