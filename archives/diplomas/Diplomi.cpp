/*
 * Builds the diplomas record window from declarative tables. kFields and kCommands feed a
 * RecordLayout that gives the look; diplomiConfig gives the RecordConfig for the card, its
 * archive, the required fields, the input rules, the hints and the help. Registrations at
 * namespace scope run when the program starts and tell the shared attachment, contact and date
 * dialogs which components to fill under this window's tags. The constructor defers the build to
 * LazyBuild::later; FormCreate then builds the layout, wires the window's own buttons by component
 * name and applies the config last.
 */
#include "archives/diplomas/Diplomi.h"

#include "archives/diplomas/DiplomaCard.h"
#include "archives/diplomas/ExpDiplomi.h"
#include "archives/diplomas/NonConsegnati.h"
#include "archives/diplomas/StampaDiploma.h"
#include "archives/diplomas/TrovaDiplomi.h"
#include "core/TextRules.h"
#include "dialogs/CheckButtons.h"
#include "dialogs/ContactPicker.h"
#include "dialogs/Targets.h"
#include "patterns/StandardCommands.h"
#include "platform/LazyBuild.h"
#include "platform/WindowRegistry.h"
#include "widgets/FieldRules.h"
#include "widgets/Look.h"

#include <QLabel>

VELMORA_WINDOW(TfrmDiplomi, frmDiplomi)

// What the shared dialogs fill in this window, or read from it, by their callers' tags.
const bool kTargets = Targets::add({
    Targets::Attach{"diplomi", "frmDiplomi"},
    Targets::Contact{"diplomi", "frmDiplomi",
                     {{"txtCandidato", "Cliente"}, {"txtCodFisc", "CodFisc"}, {"txtRecapito", "Recapito"}}},
});

namespace {

// --- the fields ----------------------------------------------------------------------------

using Kind = RecordLayout::Kind;

// Component, label, section, row, share of the row, kind, button beside it, picker tag, the
// characters the field always shows.
const QList<RecordLayout::Field> kFields = {
    {"txtDiploma", "Diploma o attestato:", 0, 0, 5, Kind::Edit},
    {"txtData", "Data conseguimento:", 0, 0, 0, Kind::Date, nullptr, "datadiploma"},
    {"txtIstituto", "Istituto erogante:", 0, 1, 4, Kind::Edit},
    {"txtCitta", "Città:", 0, 1, 2, Kind::Edit},
    {"txtVoto", "Voto finale:", 0, 1, 1, Kind::Edit},
    {"txtCandidato", "Cognome e nome candidato:", 1, 0, 3, Kind::Edit, "impCandidato"},
    {"txtCodFisc", "Codice fiscale:", 1, 0, 2, Kind::Edit, "btnCodFisc", nullptr, 16},
    {"txtRecapito", "Recapito telefonico:", 1, 1, 1, Kind::Edit},
    {"txtMaterie", "Materie studiate:", 2, 0, 1, Kind::Edit},
    {"txtInsegnanti", "Insegnanti:", 2, 1, 1, Kind::Edit},
    {"txtDataInizio", "Data inizio corso:", 2, 2, 1, Kind::Edit},
    {"txtDataFine", "Data fine corso:", 2, 2, 1, Kind::Edit},
    {"txtDurata", "Durata totale:", 2, 2, 1, Kind::Edit},
    {"txtModalita", "Modalità erogazione (es. in presenza, on-line, blended-learning ecc.):", 2, 3, 1, Kind::Edit},
    {"txtTesi", "Titolo tesi:", 3, 0, 1, Kind::Edit},
    {"txtRelatore", "Docente relatore:", 3, 1, 1, Kind::Edit},
    {"txtCorrelatore", "Docente correlatore:", 3, 1, 1, Kind::Edit},
    {"txtPresidente", "Presidente:", 3, 2, 1, Kind::Edit},
    {"txtMembri", "Altri membri di commissione:", 3, 2, 2, Kind::Edit},
    {"txtSegreteria", "Segreteria e altri contatti:", 4, 0, 4, Kind::Edit},
    {"chkConsegnato", "Originale consegnato", 4, 0, 1, Kind::Check},
    {"txtNote", "Note:", 4, 1, 1, Kind::Edit},
    {"txtCopia", "Copia digitale diploma o attestato:", 5, 0, 1, Kind::Copy},
};

// The date picker's rows: one per date field of the table, tagged as the field is.
const bool kDateTargets = Targets::add(RecordLayout::dateTargets("frmDiplomi", kFields));

// --- the commands --------------------------------------------------------------------------

// Only the attach and print commands carry their captions; the others are plain icons.
const QList<RecordLayout::Command> kCommands = {
    StandardCommands::command("cmdNuovo", "Predisponi la schermata per l'inserimento di una nuova scheda.", ""),
    StandardCommands::command("cmdDuplica",
                              "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.", ""),
    StandardCommands::command("cmdSalva", "Salva la scheda corrente in archivio.", ""),
    StandardCommands::command("cmdTrova", "Trova una scheda in archivio.", ""),
    StandardCommands::command("cmdFile", "Allega file alla scheda corrente."),
    StandardCommands::command("cmdStampa", "Stampa la scheda corrente."),
    StandardCommands::command("cmdEsporta", "Esporta tutte le schede in archivio in un file di Microsoft Excel.",
                              ""),
    {"cmdConsegnato", "", "✓", Look::darkOrange(),
     "Visualizza il riepilogo dei diplomi o attestati originali non ancora consegnati ai candidati."},
    StandardCommands::command("cmdGuida", "Visualizza la guida in linea.", ""),
    StandardCommands::command("cmdEsci", "Esci da questa schermata di lavoro.", ""),
};

// Each name here matches the button column of a kFields row ("impCandidato" beside txtCandidato,
// "btnCodFisc" beside txtCodFisc), and FormCreate wires both with onClick.
const QList<RecordLayout::Command> kFieldButtons = {
    {"impCandidato", "", "☺", Look::darkOrange(), "Importa i dati dall'archivio anagrafico dei contatti."},
    {"btnCodFisc", "", "✓", Look::royalBlue(), "Controlla il codice fiscale."},
};

// --- what the pattern needs to know --------------------------------------------------------

RecordLayout diplomiLayout()
{
    // A fresh layout is filled on each call; nothing here is kept between windows.
    RecordLayout l;
    l.caption = QStringLiteral(" Velmora Pro 3.0 - Diplomi e attestati");
    l.gradientTop = Look::maroon4();
    l.sectionColour = Qt::white;
    l.stripColour = Look::maroon4();
    // One glyph per section: kFields uses sections 0 to 5, so six glyphs are needed, and a new
    // section needs a new glyph here.
    l.sectionGlyphs = {"✪", "☺", "☰", "✍", "ℹ", "❐"};
    l.fields = kFields;
    l.commands = kCommands;
    l.toolbar = RecordLayout::Toolbar::Row;
    // The navigation arrows go after the print command in the toolbar row.
    l.arrowsAfter = "cmdStampa";
    l.fieldButtons = kFieldButtons;
    return l;
}

RecordConfig diplomiConfig()
{
    RecordConfig c;
    // The pointer is to the static card layout, which lives for the whole run.
    c.layout = &Diploma::layout();
    // The same fixed archive as the export and the not-delivered list, so all three read one file;
    // the name is turned from a Latin-1 char string into a QString.
    c.archive = ArchiveSource::fixed(QString::fromLatin1(Diploma::fileName()));
    // The same "diplomi" tag used by the Targets rows, the search and the contact picker; they
    // must all agree for the shared dialogs to find this window.
    c.tag = QStringLiteral("diplomi");
    c.firstField = QStringLiteral("txtDiploma");
    // Each pair is a component and the message shown when it is empty at save; the help text names
    // the same three as required.
    c.required = {
        {"txtDiploma", "Attenzione: per salvare la scheda è necessario indicare il nome del diploma o attestato."},
        {"txtData",
         "Attenzione: per salvare la scheda è necessario indicare la data di conseguimento del diploma o attestato."},
        {"txtCandidato", "Attenzione: per salvare la scheda è necessario indicare il nome del candidato."},
    };
    using namespace InputRule;
    // The two rules are bit flags joined with |, so the tax code is kept trimmed and in capitals
    // as it is typed.
    c.inputRules = {{"txtCodFisc", TrimOnKey | UpperOnKey}};
    c.highlight = false;
    // Fields are drawn boxed and not highlighted, the look the header describes for this window.
    c.boxed = true;
    // Hints go only to the check box and the date field; the date hint explains the key press that
    // opens the calendar.
    c.hints = {
        {"chkConsegnato",
         "Spunta questa casella per indicare che il diploma o attestato originale è stato consegnato al candidato."},
        {"txtData", "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario."},
    };
    // A duplicate never carries the digital copy, the delivery flag or the attachments.
    c.duplicateClears = {"txtCopia", "chkConsegnato"};
    // A refused duplicate is reported as a warning; the help says only a card already in the
    // archive can be duplicated.
    c.duplicateFailure = Platform::MsgKind::Warning;
    c.helpTitle = QStringLiteral("Applicazione Diplomi e attestati.");
    // The paragraphs describe the fields, buttons and rules set above (required fields, duplicate
    // clears, attachments, search), so a change to those should be echoed here.
    c.helpParagraphs = {
        "L'applicazione Diplomi e attestati è un ambiente in cui registrare i titoli di studio conseguiti dai "
        "componenti della famiglia o, in ambito lavorativo, da dipendenti e colleghi: diplomi scolastici e "
        "universitari e attestati dei corsi di formazione. Ogni titolo occupa una scheda dell'archivio; le frecce "
        "visualizzano la prima, la precedente, la successiva e l'ultima scheda, e tra le frecce compare la "
        "posizione in archivio della scheda visualizzata.",

        "In ogni scheda è possibile indicare il nome del diploma o attestato, la data e l'istituto che lo ha "
        "rilasciato con la sua città, il voto finale, il candidato con il suo codice fiscale e il suo recapito "
        "telefonico, le materie studiate e gli insegnanti, le date di inizio e di fine del corso con la sua durata "
        "e le modalità di erogazione, il titolo della tesi con il relatore e il correlatore, il presidente e gli "
        "altri membri della commissione, la segreteria e gli altri contatti e le note. I dati del candidato si "
        "possono importare dall'anagrafica dei contatti con l'apposito pulsante; la data di conseguimento si "
        "importa dal calendario facendo clic sul campo e premendo un tasto qualsiasi.",

        "Per creare la scheda di un diploma o attestato, basta premere il pulsante Nuovo, compilare i campi "
        "desiderati e premere il pulsante Salva. Sono obbligatori il nome del diploma o attestato, la data di "
        "conseguimento e il nome del candidato. Premendo Invio si passa da un campo al successivo.",

        "Per modificare una scheda esistente, basta visualizzarla con le frecce, con il pulsante Trova o dal "
        "riepilogo degli originali non consegnati, apportare le modifiche e premere di nuovo Salva: la scheda viene "
        "aggiornata nella sua posizione. Le modifiche non salvate vanno perse quando si passa a un'altra scheda o "
        "si chiude la schermata.",

        "E' possibile allegare a ciascuna scheda il file contenente la copia digitale del diploma o attestato, per "
        "esempio la sua scansione: il pulsante Sfoglia permette di scegliere il file, il pulsante Apri lo apre con "
        "il programma predefinito e l'icona accanto al percorso lo cancella dalla scheda. Il file non viene "
        "copiato: la scheda ne ricorda soltanto il percorso, che viene registrato in archivio al successivo "
        "salvataggio.",

        "Il pulsante Duplica è utile se si deve registrare un titolo che ha molti dati in comune con quello "
        "visualizzato, per esempio lo stesso corso seguito da un altro candidato: i dati della scheda corrente "
        "restano nella schermata come base per una nuova scheda, tranne la copia digitale, la casella Originale "
        "consegnato e i file allegati. Dopo le modifiche la nuova scheda si inserisce in archivio premendo Salva. "
        "Si può duplicare soltanto una scheda già inserita in archivio.",

        "Il pulsante Allega file permette di abbinare a ciascuna scheda fino a tre file di qualsiasi genere, "
        "ognuno con una breve descrizione. I file non vengono copiati né modificati: la scheda ne ricorda soltanto "
        "il percorso, che viene registrato in archivio al successivo salvataggio.",

        "La casella Originale consegnato va spuntata quando il diploma o attestato cartaceo è stato consegnato al "
        "candidato. Il pulsante con il segno di spunta visualizza il riepilogo dei titoli il cui originale non è "
        "ancora stato consegnato, dal quale si può richiamare la scheda di ciascuno con un doppio clic.",

        "Il pulsante Trova permette di rintracciare una scheda in archivio indicando uno o più criteri di ricerca, "
        "anche combinati tra loro: vengono elencate le schede che li soddisfano tutti, senza distinzione tra "
        "maiuscole e minuscole, e con un doppio clic su una voce dell'elenco la scheda corrispondente viene "
        "caricata nella schermata principale. Indicando nella data di conseguimento una barra seguita dall'anno si "
        "trovano tutti i titoli conseguiti in quell'anno.",

        "La scheda di ciascun diploma o attestato può essere stampata su carta mentre l'intero archivio può essere "
        "esportato in un file di Microsoft Excel.",
    };
    return c;
}

}  // namespace

TfrmDiplomi::TfrmDiplomi(QWidget *parent) : RecordWindow(parent)
{
    // The object name "frmDiplomi" is the string the Targets rows, the date targets, the list's
    // loadInto and the print table's source all use to find this window.
    setObjectName(QStringLiteral("frmDiplomi"));
    // The lambda captures this, so the deferred build runs on this window's own object.
    LazyBuild::later(this, [this] { FormCreate(); });
}

void TfrmDiplomi::FormCreate()
{
    // The components that the onClick calls below name come from this layout, so it is built
    // first.
    buildLayout(diplomiLayout());
    // Only these six buttons get a handler in this file; the other commands of kCommands are not
    // wired here.
    onClick("cmdTrova", &TfrmDiplomi::cmdTrovaClick);
    onClick("cmdStampa", &TfrmDiplomi::cmdStampaClick);
    onClick("cmdEsporta", &TfrmDiplomi::cmdEsportaClick);
    onClick("cmdConsegnato", &TfrmDiplomi::cmdConsegnatoClick);
    onClick("impCandidato", &TfrmDiplomi::impCandidatoClick);
    onClick("btnCodFisc", &TfrmDiplomi::btnCodFiscClick);
    // The record config is applied after the layout and the handlers are in place.
    setupRecord(diplomiConfig());
}

// --- the diplomas window's own commands ----------------------------------------------------

void TfrmDiplomi::cmdTrovaClick()
{
    // The tag "diplomi" tells the search which window a double click loads.
    SearchWindow::run<TfrmTrovaDiplomi>(this, QStringLiteral("diplomi"));
}

// The list is built when its window is created, from the archive as it stands now.
void TfrmDiplomi::cmdConsegnatoClick() { Platform::runSecondary<TfrmNonConsegnati>(this); }
// The export, like the list, reads the archive file as stored, not the unsaved card on screen.
void TfrmDiplomi::cmdEsportaClick() { Platform::runSecondary<TfrmExpDiplomi>(this); }
// The print window reads the fields of "frmDiplomi", so it prints what the window shows, saved or
// not.
void TfrmDiplomi::cmdStampaClick() { Platform::runSecondary<TfrmStampaDiploma>(this); }

// The contact picker writes the candidate's name, tax code and telephone into this window.
void TfrmDiplomi::impCandidatoClick() { ContactPicker::pick(this, QStringLiteral("diplomi")); }

// An empty code opens the tax-code check with an empty field, one of digits only the VAT-number
// check, any other the tax-code check; nothing comes back to the card.
void TfrmDiplomi::btnCodFiscClick()
{
    // The text is read from the field at the click and its codes are trimmed before the check, so
    // an unsaved code is checked too.
    CheckButtons::taxCode(this, Text::trimCodes(FieldRules::textOf(component(QStringLiteral("txtCodFisc")))));
}
