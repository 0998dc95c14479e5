/*
 * Builds and runs the events record window. The constructor hands FormCreate to LazyBuild;
 * FormCreate lays out the widgets from registroLayout, gives the fee and advance fields their
 * amount behaviour, wires this window's own buttons and finally passes registroConfig to
 * setupRecord. Shared dialogs reach the window by tag: the Targets entries registered at static
 * initialisation tell the attachment, contact and date pickers which components of frmRegistro
 * they read or fill. Search, print, export and the list of events open for joining are separate
 * windows started from the command handlers.
 */
#include "archives/events/Registro.h"

#include "archives/events/DaAderire.h"
#include "archives/events/EventoCard.h"
#include "archives/events/ExpRegistro.h"
#include "archives/events/StampaRegistro.h"
#include "archives/events/TrovaRegistro.h"
#include "core/Amount.h"
#include "core/Names.h"
#include "core/TextRules.h"
#include "dialogs/CheckButtons.h"
#include "dialogs/ContactPicker.h"
#include "dialogs/Targets.h"
#include "patterns/StandardCommands.h"
#include "platform/LazyBuild.h"
#include "platform/Platform.h"
#include "platform/WindowRegistry.h"
#include "widgets/AmountField.h"
#include "widgets/FieldRules.h"
#include "widgets/Look.h"

#include <QLabel>
#include <QLineEdit>

// Pairs the class with the global frmRegistro; the object name frmRegistro is also the key in
// every Targets entry and in the joining list's load action.
VELMORA_WINDOW(TfrmRegistro, frmRegistro)

// What the shared dialogs fill in this window, or read from it, by their callers' tags.
const bool kTargets = Targets::add({
    Targets::Attach{"registro", "frmRegistro"},
    Targets::Contact{"organizzatore", "frmRegistro", {{"txtOrganizzatore", "Cliente"}, {"txtRecapitoOrg", "Recapito"}}},
    Targets::Contact{"contatto", "frmRegistro", {{"txtContatto", "Cliente"}, {"txtRecapitoCon", "Recapito"}}},
});

namespace {

// --- the fields ----------------------------------------------------------------------------

using Kind = RecordLayout::Kind;

// Four sections: the event, the people, the payment, the closing data.
const QList<RecordLayout::Field> kFields = {
    {"txtTitolo", "Nome evento:", 0, 0, 3, Kind::Edit},
    {"txtTipologia", "Tipologia:", 0, 0, 2, Kind::Edit},
    {"txtMaterie", "Materie trattate:", 0, 1, 1, Kind::Edit},
    {"txtRelatori", "Relatori:", 0, 2, 1, Kind::Edit},
    {"txtDataInizio", "Data inizio:", 0, 3, 0, Kind::Date, "impDataInizio", "data_inizio"},
    {"txtOraInizio", "Ora:", 0, 3, 0, Kind::Centred},
    {"txtDataFine", "Data fine:", 0, 3, 0, Kind::Date, "impDataFine", "data_fine"},
    {"txtOraFine", "Ora:", 0, 3, 0, Kind::Centred},
    {"txtSede", "Sede:", 0, 4, 1, Kind::Edit},
    {"txtIndirizzo", "Indirizzo:", 0, 4, 1, Kind::Edit},
    {"txtOrganizzatore", "Organizzatore:", 1, 0, 3, Kind::Edit, "impContatto01"},
    {"txtRecapitoOrg", "Recapito:", 1, 0, 2, Kind::Edit},
    {"txtContatto", "Contatto per info:", 1, 1, 3, Kind::Edit, "impContatto02"},
    {"txtRecapitoCon", "Recapito:", 1, 1, 2, Kind::Edit},
    {"txtCollaboratori", "Collaboratori:", 1, 2, 1, Kind::Edit},
    {"txtCriteri", "Criteri ammissione:", 1, 3, 1, Kind::Edit},
    {"txtPagamento", "Modalità pagamento:", 2, 0, 3, Kind::Edit},
    {"txtQuota", "Quota: €", 2, 0, 1, Kind::Edit, nullptr, nullptr, 12},
    {"txtIntestatario", "Intestatario C/C:", 2, 1, 2, Kind::Edit},
    {"txtIban", "IBAN:", 2, 1, 3, Kind::Edit, "btnIban", nullptr, 27},
    {"txtBanca", "Banca d'appoggio:", 2, 2, 3, Kind::Edit},
    {"txtAnticipo", "Anticipo: €", 2, 2, 1, Kind::Edit, nullptr, nullptr, 12},
    {"txtNote", "Note:", 3, 0, 1, Kind::Edit},
    {"txtDataSca", "Termine adesione:", 3, 1, 0, Kind::Date, "impTermine", "registro"},
    {"txtPosti", "N. totale posti:", 3, 1, 0, Kind::Centred},
    {"chkCompleto", "Al completo", 3, 1, 1, Kind::Check},
};

// The date picker's rows: one per date field of the table, tagged as the field is.
const bool kDateTargets = Targets::add(RecordLayout::dateTargets("frmRegistro", kFields));

// The fee and the advance: amount texts with a decimal comma, right-aligned.
const char *const kAmounts[] = {"txtQuota", "txtAnticipo"};

// --- the commands --------------------------------------------------------------------------

const QList<RecordLayout::Command> kCommands = {
    StandardCommands::command("cmdNuovo", "Predispone la schermata per l'inserimento di una nuova scheda."),
    StandardCommands::command("cmdDuplica",
                              "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."),
    StandardCommands::command("cmdSalva", "Salva la scheda corrente in archivio."),
    StandardCommands::command("cmdTrova", "Trova una scheda in archivio."),
    StandardCommands::command("cmdFile", "Allega file alla scheda corrente."),
    StandardCommands::command("cmdStampa", "Stampa la scheda corrente."),
    StandardCommands::command("cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel.",
                              "Esporta archivio"),
    {"cmdDisponibili", "Disponibili", "◷", Look::darkOrange(),
     "Visualizza l'elenco degli eventi a cui è ancora possibile aderire."},
    StandardCommands::command("cmdGuida", "Visualizza la pagina della guida sensibile al contesto."),
    StandardCommands::command("cmdEsci", "Esci da questa schermata di lavoro."),
};

// Hint texts shared by several field buttons: kToday by the three date buttons, kContact by the
// two contact buttons.
const char *const kToday = "Inserisci la data corrente.";
const char *const kContact = "Importa i dati dall'archivio anagrafico dei partecipanti.";

// Each name here appears as the button name of a kFields row (impDataInizio on txtDataInizio,
// btnIban on txtIban and so on), and impContatto01, impContatto02 and btnIban are also wired by
// name in FormCreate, so a rename must be made in every place.
const QList<RecordLayout::Command> kFieldButtons = {
    {"impDataInizio", "", "◴", Look::seaGreen(), kToday},
    {"impDataFine", "", "◴", Look::seaGreen(), kToday},
    {"impTermine", "", "◴", Look::seaGreen(), kToday},
    {"impContatto01", "", "☺", Look::darkOrange(), kContact},
    {"impContatto02", "", "☺", Look::darkOrange(), kContact},
    {"btnIban", "", "✓", Look::royalBlue(), "Verifica l'IBAN."},
};

// --- what the pattern needs to know --------------------------------------------------------

RecordLayout registroLayout()
{
    // The four section glyphs follow the section numbers 0 to 3 in the first number of each
    // kFields row.
    RecordLayout l;
    l.caption = QStringLiteral(" Velmora Pro 3.0 - Eventi programmati");
    l.gradientTop = Look::indigo();
    l.stripColour = Look::slateBlue();
    l.sectionGlyphs = {"★", "☺", "€", "✍"};
    l.fields = kFields;
    l.commands = kCommands;
    l.toolbar = RecordLayout::Toolbar::Row;
    // cmdStampa must stay one of the names in kCommands, since arrowsAfter refers to it by name.
    l.arrowsAfter = "cmdStampa";
    l.fieldButtons = kFieldButtons;
    return l;
}

// The tag "registro" is the same string as the attachment target, the date target of txtDataSca
// and the tag given to the search in cmdTrovaClick.
RecordConfig registroConfig()
{
    RecordConfig c;
    c.layout = &Evento::layout();
    c.archive = ArchiveSource::fixed(QString::fromLatin1(Evento::fileName()));
    c.tag = QStringLiteral("registro");
    c.firstField = QStringLiteral("txtTitolo");
    // Saving needs these four fields, each with its own message; the help text lists the same
    // four, so a change here belongs there too.
    c.required = {
        {"txtTitolo", "Attenzione: per salvare la scheda è necessario indicare il titolo dell'evento."},
        {"txtDataInizio",
         "Attenzione: per salvare la scheda è necessario indicare la data di inizio dell'evento."},
        {"txtDataSca", "Attenzione: per salvare la scheda è necessario indicare la data di termine adesione."},
        {"txtPosti",
         "Attenzione: per salvare la scheda è necessario indicare il numero totale dei posti disponibili."},
    };
    using namespace InputRule;
    // The IBAN is trimmed and uppercased as the user types; the number of places keeps the
    // DigitsQuantity rule.
    c.inputRules = {
        {"txtIban", TrimOnKey | UpperOnKey},
        {"txtPosti", DigitsQuantity},
    };
    // A blank card starts with Amount::zero in both amount fields and "0" places.
    c.blankValues = {{"txtQuota", Amount::zero()}, {"txtAnticipo", Amount::zero()}, {"txtPosti", "0"}};
    // A recurring event: the copy keeps everything but its dates and times, its joining deadline
    // and the full flag.
    c.duplicateClears = {"chkCompleto", "txtDataInizio", "txtOraInizio", "txtDataFine", "txtOraFine",
                         "txtDataSca"};
    c.duplicateFailure = Platform::MsgKind::Warning;
    const QString pickDate = QStringLiteral(
        "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario.");
    // The three date fields share one hint, since their date is picked from the calendar with a
    // key press, as the help text also says.
    c.hints = {
        {"txtDataInizio", pickDate},
        {"txtDataFine", pickDate},
        {"txtDataSca", pickDate},
        {"chkCompleto",
         "Contrassegna questa casella per indicare che è stato raggiunto il numero massimo di adesioni."},
    };
    c.helpTitle = QStringLiteral("Applicazione Eventi programmati.");
    // These paragraphs describe the required fields, the joining rule of Evento::isOpenForJoining
    // and the Duplica clearing list, so they must follow changes to any of those.
    c.helpParagraphs = {
        "L'applicazione Eventi programmati è studiata per conservare uno storico degli eventi "
        "organizzati dalla propria azienda, associazione o ente: convegni culturali, presentazioni "
        "commerciali, incontri politici, corsi. Ogni evento occupa una scheda dell'archivio, che può "
        "essere stampata su carta e consegnata a ciascuna persona interessata.",

        "Nelle singole schede è possibile descrivere il nome e la tipologia dell'evento, le materie "
        "trattate, i relatori, la data e l'ora di inizio e di fine, la sede e il suo indirizzo, "
        "l'organizzatore e il suo recapito, la persona da contattare per informazioni con il suo "
        "recapito, i collaboratori, i criteri di ammissione, le modalità di pagamento, la quota di "
        "partecipazione, l'intestatario, l'IBAN e la banca del conto corrente, l'eventuale anticipo, "
        "le note, il termine per le adesioni e il numero totale dei posti. L'organizzatore e la "
        "persona da contattare possono essere importati dall'Anagrafica contatti con le icone poste "
        "accanto ai rispettivi campi, e l'IBAN può essere verificato con l'apposito pulsante.",

        "La casella Al completo va spuntata quando è stato raggiunto il numero massimo di adesioni. "
        "Il pulsante con l'icona dell'orologio visualizza l'elenco degli eventi ai quali è ancora "
        "possibile aderire: quelli il cui termine per le adesioni non è ancora passato (il giorno "
        "stesso del termine è ancora valido) e che non sono segnati come completi. Con un doppio clic "
        "su una voce dell'elenco la scheda dell'evento viene caricata nella schermata.",

        "Per inserire un evento in archivio si preme il pulsante Nuovo, si compilano i campi e si "
        "preme Salva. Sono obbligatori il nome dell'evento, la data di inizio, il termine per le "
        "adesioni e il numero totale dei posti. Le date si scelgono dal calendario, che si apre "
        "premendo un tasto qualsiasi nel rispettivo campo, oppure si inserisce la data odierna con "
        "l'icona accanto al campo; i tasti Backspace e Canc cancellano la data. Per modificare un "
        "evento esistente basta visualizzarlo con le frecce o con il pulsante Trova, correggerlo e "
        "premere di nuovo Salva.",

        "Per trovare un evento in archivio si preme il pulsante Trova e si compilano uno o più campi "
        "di ricerca, anche in modo parziale: i filtri si combinano fra loro e vengono elencati "
        "soltanto gli eventi che li soddisfano tutti, senza distinzione tra maiuscole e minuscole. "
        "Un doppio clic su una riga dei risultati carica l'evento nella schermata.",

        "La funzione Allega file permette di abbinare a ogni evento fino a tre file di qualsiasi "
        "genere, ad esempio il programma dettagliato, la locandina o il modulo di iscrizione, "
        "ciascuno con una breve descrizione. I file non vengono copiati: la scheda ne ricorda "
        "soltanto il percorso, che viene registrato in archivio al successivo salvataggio.",

        "Se si ha la necessità di inserire in archivio eventi che si ripeteranno nel tempo, il "
        "pulsante Duplica copia l'evento visualizzato in una nuova scheda con tutti i dati tranne "
        "le date e gli orari di inizio e di fine, il termine per le adesioni, la casella Al completo "
        "e i file allegati: basta indicare le nuove date e premere Salva per inserire la nuova "
        "scheda in archivio.",

        "L'archivio storico di tutti gli eventi programmati è esportabile in un file di Excel.",
    };
    return c;
}

}  // namespace

// FormCreate is handed to LazyBuild::later rather than called here, so the widgets are not built
// inside the constructor.
TfrmRegistro::TfrmRegistro(QWidget *parent) : RecordWindow(parent)
{
    setObjectName(QStringLiteral("frmRegistro"));
    LazyBuild::later(this, [this] { FormCreate(); });
}

void TfrmRegistro::FormCreate()
{
    // buildLayout comes first because every later step finds components by name: Names::child for
    // the amounts, onClick for the buttons and setupRecord for the configured fields.
    buildLayout(registroLayout());
    // Before the pattern sets the typing limits, which keep the amount fields' own rule.
    for (const char *name : kAmounts) {
        auto *e = Names::child<QLineEdit>(this, QString::fromLatin1(name));
        // Right alignment is set here; AmountField::install then adds the amount behaviour to the
        // same edit.
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        AmountField::install(e);
    }
    // Only commands with behaviour of this window are wired here; cmdNuovo, cmdSalva and the other
    // standard commands are not named in this method.
    onClick("cmdTrova", &TfrmRegistro::cmdTrovaClick);
    onClick("cmdStampa", &TfrmRegistro::cmdStampaClick);
    onClick("cmdEsporta", &TfrmRegistro::cmdEsportaClick);
    onClick("cmdDisponibili", &TfrmRegistro::cmdDisponibiliClick);
    onClick("impContatto01", &TfrmRegistro::impContatto01Click);
    onClick("impContatto02", &TfrmRegistro::impContatto02Click);
    onClick("btnIban", &TfrmRegistro::btnIbanClick);
    // setupRecord runs last, after the amount fields are installed, as the comment before the loop
    // requires.
    setupRecord(registroConfig());
}

// --- the events window's own commands ------------------------------------------------------

void TfrmRegistro::cmdTrovaClick()
{
    // Opens the event search with the caller tag "registro", the same string as c.tag in
    // registroConfig.
    SearchWindow::run<TfrmTrovaRegistro>(this, QStringLiteral("registro"));
}

// Print, export and the joining list each open as a secondary window with this window passed as
// owner.
void TfrmRegistro::cmdStampaClick() { Platform::runSecondary<TfrmStampaRegistro>(this); }
void TfrmRegistro::cmdEsportaClick() { Platform::runSecondary<TfrmExpRegistro>(this); }
void TfrmRegistro::cmdDisponibiliClick() { Platform::runSecondary<TfrmDaAderire>(this); }

// The contact picker fills the organiser's, or the contact person's, name and telephone.
void TfrmRegistro::impContatto01Click() { ContactPicker::pick(this, QStringLiteral("organizzatore")); }
// The tags select the Targets::Contact entries above: "organizzatore" fills txtOrganizzatore and
// txtRecapitoOrg from the picker's Cliente and Recapito, "contatto" fills txtContatto and
// txtRecapitoCon.
void TfrmRegistro::impContatto02Click() { ContactPicker::pick(this, QStringLiteral("contatto")); }

void TfrmRegistro::btnIbanClick()
{
    // The IBAN is read from the component through FieldRules::textOf and passed through
    // Text::trimCodes before CheckButtons::iban checks it.
    CheckButtons::iban(this, Text::trimCodes(FieldRules::textOf(component(QStringLiteral("txtIban")))));
}
