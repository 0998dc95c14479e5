/*
 * Builds the contacts record window from two tables. A layout of fields, commands and field
 * buttons draws the screen, and a record configuration binds it to Contatti.pro with its required
 * field, input rules, hint and help text. The constructor only names the window and hands
 * FormCreate to LazyBuild; FormCreate draws the layout, binds the window's own buttons by
 * component name, then applies the configuration. The handlers pass the work on: search, call-back
 * list and export to ContactsWindows, printing to SchedaContatto, and number checks to
 * CheckButtons, each check reading the field's trimmed text first.
 */
#include "archives/contacts/Clienti.h"

#include "archives/contacts/ContactsWindows.h"
#include "archives/contacts/ContattoCard.h"
#include "archives/contacts/SchedaContatto.h"
#include "core/TextRules.h"
#include "dialogs/CheckButtons.h"
#include "dialogs/Targets.h"
#include "patterns/StandardCommands.h"
#include "platform/LazyBuild.h"
#include "platform/Misc.h"
#include "platform/WindowRegistry.h"
#include "widgets/FieldRules.h"
#include "widgets/Look.h"

VELMORA_WINDOW(TfrmClienti, frmClienti)

// What the shared dialogs fill in this window, or read from it, by their callers' tags.
const bool kTargets = Targets::add({
    Targets::Attach{"clienti", "frmClienti"},
});

namespace {

// --- the fields ----------------------------------------------------------------------------

using Kind = RecordLayout::Kind;

// Each entry gives a component name, a label, three numbers and a kind; five entries also name the
// button drawn beside the field, and that name must match an entry in kFieldButtons. The first
// number takes the values 0 to 4, as many as the glyphs in sectionGlyphs. All 30 names also exist
// as slots of Contatto::layout(), so a new field needs an entry in both.
const QList<RecordLayout::Field> kFields = {
    {"txtCliente", "Cognome e nome o ragione sociale:", 0, 0, 5, Kind::Edit},
    {"txtDataNasc", "Data di nascita:", 0, 0, 2, Kind::Centred},
    {"txtComuneNasc", "Comune di nascita:", 0, 0, 3, Kind::Edit},
    {"txtProvNasc", "Prov.", 0, 0, 0, Kind::Combo},
    {"txtSesso", "Sesso:", 0, 1, 0, Kind::Centred},
    {"txtRecapito", "Recapito preferenziale:", 0, 1, 3, Kind::Edit},
    {"txtIndirizzoRes", "Residente in Via / Piazza e numero civico:", 0, 1, 5, Kind::Edit},
    {"txtProvRes", "Prov.", 0, 1, 0, Kind::Combo},
    {"txtComuneRes", "Comune di residenza:", 0, 2, 3, Kind::Edit},
    {"txtCapRes", "CAP:", 0, 2, 0, Kind::Edit},
    {"txtEstremi", "Modalità di pagamento:", 0, 2, 6, Kind::Edit},
    {"txtTelCasa", "Tel. casa:", 1, 0, 2, Kind::Edit},
    {"txtTelUff", "Tel. ufficio:", 1, 0, 2, Kind::Edit},
    {"txtTelCel", "Tel. cellulare:", 1, 0, 2, Kind::Edit},
    {"txtFax", "Fax:", 1, 0, 2, Kind::Edit},
    {"txtEmail", "E-mail:", 1, 0, 4, Kind::Edit, "btnEmail"},
    {"txtCodFisc", "Codice fiscale:", 2, 0, 3, Kind::Edit, "btnCodFisc"},
    {"txtCarta", "Carta di credito n.", 2, 0, 3, Kind::Edit, "btnCarta"},
    {"txtScadeCarta", "Scadenza:", 2, 0, 2, Kind::Edit},
    {"txtPartitaIva", "Partita IVA:", 2, 1, 3, Kind::Edit, "btnPartitaIva"},
    {"txtIban", "IBAN:", 2, 1, 5, Kind::Edit, "btnIban"},
    {"txtDocumento", "Estremi documento:", 3, 0, 4, Kind::Edit},
    {"txtOccupazione", "Occupazione:", 3, 0, 3, Kind::Edit},
    {"txtCivile", "Stato civile:", 3, 0, 2, Kind::Edit},
    {"txtTitoli", "Titoli e qualifiche:", 3, 1, 4, Kind::Edit},
    {"txtProdotti", "Prodotti o servizi di interesse:", 3, 1, 4, Kind::Edit},
    {"txtZona", "Zona di appartenenza:", 3, 1, 3, Kind::Edit},
    {"txtQuestioni", "Questioni in sospeso:", 4, 0, 5, Kind::Edit},
    {"chkRicontatta", "Da ricontattare", 4, 0, 1, Kind::Check},
    {"txtNote", "Note:", 4, 1, 1, Kind::Edit},
};


// The codes offered by both province combos, split once into a function-local static. The text
// keeps exactly one blank between codes, because a doubled blank would add an empty item to the
// lists.
const QStringList &provinces()
{
    static const QStringList p = QStringLiteral(
        "AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT BZ CA CB CE CH CI CL CN CO CR CS CT "
        "CZ EE EN FC FE FG FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC MD ME MI MN MO MS "
        "MT NA NO NU OG OR OT PA PC PD PE PG PI PN PO PR PT PU PV PZ RA RC RE RG RI RM RN RO SA SI "
        "SO SP SR SS SV TA TE TN TO TP TR TS TV UD VA VB VC VE VI VR VT VV").split(QLatin1Char(' '));
    return p;
}

// --- the commands --------------------------------------------------------------------------

const QList<RecordLayout::Command> kCommands = {
    StandardCommands::command("cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."),
    StandardCommands::command("cmdDuplica",
                              "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."),
    StandardCommands::command("cmdFile", "Allega file alla scheda corrente."),
    StandardCommands::command("cmdSalva", "Salva la scheda corrente in archivio."),
    StandardCommands::command("cmdTrova", "Trova una scheda in archivio."),
    StandardCommands::command("cmdAnteprima", "Visualizza l'anteprima di stampa."),
    StandardCommands::command("cmdStampa", "Stampa la scheda corrente."),
    StandardCommands::command("cmdPDF", "Esporta la scheda in formato PDF."),
    {"cmdRicontatta", "Da ricontattare", "☎", Look::darkOrange(),
     "Visualizza il riepilogo delle persone da ricontattare."},
    StandardCommands::command("cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel.",
                              "Esporta archivio"),
    StandardCommands::command("cmdGuida", "Visualizza la guida in linea."),
    StandardCommands::command("cmdEsci", "Esci dalla schermata di lavoro corrente."),
};

// The small buttons beside fields. Each name matches the last column of a kFields entry, and
// FormCreate binds each one to its handler. They have no caption, only a glyph, a colour and a
// hint.
const QList<RecordLayout::Command> kFieldButtons = {
    {"btnCodFisc", "", "✓", Look::royalBlue(), "Controlla il codice fiscale."},
    {"btnPartitaIva", "", "✓", Look::royalBlue(), "Controlla il numero di partita IVA."},
    {"btnCarta", "", "✓", Look::royalBlue(), "Controlla il numero di carta di credito."},
    {"btnIban", "", "✓", Look::royalBlue(), "Controlla l'IBAN."},
    {"btnEmail", "", "✉", Look::darkOrange(), "Invia una e-mail all'indirizzo indicato."},
};

// --- what the pattern needs to know --------------------------------------------------------

RecordLayout clientiLayout()
{
    // Rebuilt on each call; FormCreate calls it once and hands the result to buildLayout.
    RecordLayout l;
    l.caption = QStringLiteral(" Velmora Pro 3.0 - Anagrafica contatti");
    l.gradientTop = Look::cobalt();
    l.stripColour = Look::slateBlue();
    // Five glyphs, as many as the distinct values, 0 to 4, of the first number in kFields.
    l.sectionGlyphs = {"☺", "☎", "€", "ℹ", "✍"};
    l.fields = kFields;
    // Both province combos share the one list from provinces().
    l.comboItems = {{"txtProvNasc", provinces()}, {"txtProvRes", provinces()}};
    l.commands = kCommands;
    l.fieldButtons = kFieldButtons;
    return l;
}

// Binds the window to the contact card: the layout and file that hold the data, the tag the window
// answers to, its first field, what must be filled in before saving, the per-field input rules,
// one extra hint and the help pages.
RecordConfig clientiConfig()
{
    RecordConfig c;
    c.layout = &Contatto::layout();
    c.archive = ArchiveSource::fixed(QString::fromLatin1(Contatto::fileName()));
    // Must match the Targets::Attach entry above and the tag cmdTrovaClick passes to the search,
    // so that a double click in that search loads the card into this window.
    c.tag = QStringLiteral("clienti");
    c.firstField = QStringLiteral("txtCliente");
    // Only the name is required; trying to save without it shows this message.
    c.required = {
        {"txtCliente", "Attenzione: per salvare la scheda è necessario indicare il nome del contatto."},
    };
    using namespace InputRule;
    // The two province fields combine all four flags with |. The entries below use fewer flags,
    // and the card and VAT numbers use DigitsCode alone.
    const int province = UpperOnKey | TrimOnKey | UpperOnLeave | TrimOnLeave;
    c.inputRules = {
        {"txtProvNasc", province},           {"txtProvRes", province},
        {"txtSesso", UpperOnKey},            {"txtCapRes", UpperOnKey},
        {"txtEmail", TrimOnKey | TrimOnLeave},
        {"txtCodFisc", TrimOnKey | UpperOnKey}, {"txtIban", TrimOnKey | UpperOnKey},
        {"txtCarta", DigitsCode},            {"txtPartitaIva", DigitsCode},
    };
    // Only the check box gets a hint here; commands and field buttons carry theirs in the layout
    // tables.
    c.hints.append(RecordConfig::Hint{"chkRicontatta", "Annota che il contatto è da ricontattare per questioni in sospeso."});
    c.helpTitle = QStringLiteral("Applicazione Anagrafica contatti.");
    // Each string is one paragraph of the window's help. They describe the fields, the required
    // name, the buttons and the export, so they need updating when any of these change.
    c.helpParagraphs = {
        "L'applicazione Anagrafica contatti memorizza le informazioni relative a persone o aziende "
        "con cui si intrattengono rapporti personali o di lavoro: clienti, fornitori, colleghi, "
        "amici e conoscenti. Ogni contatto occupa una scheda dell'archivio; le frecce poste sotto i "
        "pulsanti di comando visualizzano la prima, la precedente, la successiva e l'ultima scheda, "
        "e tra le frecce compare la posizione in archivio della scheda visualizzata.",

        "Nell'Anagrafica contatti è possibile annotare cognome, nome, ragione sociale per le aziende, "
        "data, comune e provincia di nascita, sesso, recapito preferenziale, indirizzo, comune, provincia e CAP di "
        "residenza, modalità di pagamento, numeri di telefono di casa, dell'ufficio e del cellulare, "
        "fax, indirizzo e-mail, codice fiscale, numero e scadenza della carta di credito, partita IVA, "
        "IBAN, estremi di un documento, occupazione, stato civile, titoli e qualifiche, prodotti o "
        "servizi di interesse, zona di appartenenza, questioni in sospeso e note. Le sigle delle "
        "province possono essere scelte dagli elenchi a cascata oppure digitate direttamente.",

        "Per inserire una scheda in archivio, bisogna fare clic sul pulsante Nuovo, compilare i campi "
        "desiderati e premere il pulsante Salva: l'unico dato obbligatorio è il cognome e nome o la "
        "ragione sociale. Premendo Invio si passa da un campo al successivo. Per modificare una "
        "scheda, basta visualizzarla con le frecce o con il pulsante Trova, apportare le modifiche e "
        "premere di nuovo Salva: la scheda viene aggiornata nella sua posizione. Le modifiche non "
        "salvate vanno perse quando si passa a un'altra scheda o si chiude la schermata.",

        "Se esistono importanti questioni in sospeso con il contatto, è possibile descriverle "
        "nell'apposito campo e spuntare la casella Da ricontattare. Il pulsante Da ricontattare "
        "visualizza il riepilogo di tutte le persone da ricontattare, dal quale si può aprire la "
        "scheda di ciascuna con un doppio clic.",

        "Il pulsante Duplica è utile se si deve registrare un contatto che ha molti dati in comune con "
        "quello visualizzato, per esempio un'altra persona della stessa famiglia o della stessa "
        "azienda: i dati della scheda corrente, tranne i file allegati, restano nella schermata come "
        "base per una nuova scheda, che dopo le modifiche si inserisce in archivio premendo Salva. "
        "Si può duplicare soltanto una scheda già inserita in archivio.",

        "Per trovare le schede dei contatti in archivio si usa il pulsante Trova, che apre una "
        "finestra in cui indicare uno o più criteri di ricerca, anche combinati tra loro: vengono "
        "elencate le schede che li soddisfano tutti, senza distinzione tra maiuscole e minuscole, e "
        "con un doppio clic su una voce dell'elenco la scheda corrispondente viene caricata nella "
        "schermata principale.",

        "La funzione Allega file consente di abbinare a ciascuna scheda fino a tre file di qualsiasi "
        "genere, ognuno con una breve descrizione: lettere, contratti, fotografie, documenti "
        "digitalizzati. I file non vengono copiati né modificati: la scheda ne ricorda soltanto il "
        "percorso, che viene registrato in archivio al successivo salvataggio della scheda.",

        "Appositi pulsanti consentono di controllare la validità del codice fiscale (o della partita "
        "IVA, se al posto del codice fiscale è indicato un numero), della partita IVA, del numero "
        "della carta di credito e dell'IBAN. Il pulsante accanto al campo E-mail apre il programma di "
        "posta elettronica predefinito per scrivere un messaggio all'indirizzo indicato.",

        "La scheda di ogni singolo contatto può essere visualizzata in anteprima, stampata su carta o "
        "salvata in un file PDF con gli appositi pulsanti, mentre il pulsante Esporta archivio "
        "permette di esportare tutte le schede in archivio in un file di Microsoft Excel.",
    };
    return c;
}

}  // namespace

// Only the object name is set here; building the screen is handed to LazyBuild::later as a call to
// FormCreate.
TfrmClienti::TfrmClienti(QWidget *parent) : RecordWindow(parent)
{
    setObjectName(QStringLiteral("frmClienti"));
    LazyBuild::later(this, [this] { FormCreate(); });
}

// The order matters: buildLayout creates the components, onClick then finds each button by its
// name, and setupRecord, whose configuration names fields such as txtCliente and the input-rule
// targets, comes last.
void TfrmClienti::FormCreate()
{
    buildLayout(clientiLayout());
    onClick("cmdTrova", &TfrmClienti::cmdTrovaClick);
    onClick("cmdRicontatta", &TfrmClienti::cmdRicontattaClick);
    onClick("cmdEsporta", &TfrmClienti::cmdEsportaClick);
    onClick("cmdStampa", &TfrmClienti::cmdStampaClick);
    onClick("cmdAnteprima", &TfrmClienti::cmdAnteprimaClick);
    onClick("cmdPDF", &TfrmClienti::cmdPDFClick);
    onClick("btnCodFisc", &TfrmClienti::btnCodFiscClick);
    onClick("btnPartitaIva", &TfrmClienti::btnPartitaIvaClick);
    onClick("btnCarta", &TfrmClienti::btnCartaClick);
    onClick("btnIban", &TfrmClienti::btnIbanClick);
    onClick("btnEmail", &TfrmClienti::btnEmailClick);
    setupRecord(clientiConfig());
}

// --- the contacts window's own commands ----------------------------------------------------

QString TfrmClienti::trimmedText(const char *component) const
{
    // Looks the component up by name, reads its text through FieldRules::textOf and trims it with
    // Text::trimCodes, so every check and the e-mail link work on the same trimmed value.
    return Text::trimCodes(FieldRules::textOf(this->component(QString::fromLatin1(component))));
}

// The tag "clienti" makes a double click in the search load the whole card back into this window.
void TfrmClienti::cmdTrovaClick() { ContactsWindows::openSearch(this, QStringLiteral("clienti")); }
void TfrmClienti::cmdRicontattaClick() { ContactsWindows::openCallBack(this); }
void TfrmClienti::cmdEsportaClick() { ContactsWindows::openExport(this); }
// Print, preview and PDF all go through SchedaContatto, with this window as the source of the
// card.
void TfrmClienti::cmdStampaClick() { SchedaContatto::stampa(this); }
void TfrmClienti::cmdAnteprimaClick() { SchedaContatto::anteprima(this); }
void TfrmClienti::cmdPDFClick() { SchedaContatto::creaPdf(this); }

// Each check gets the field's trimmed text; an empty field is passed on as it is.
void TfrmClienti::btnCodFiscClick() { CheckButtons::taxCode(this, trimmedText("txtCodFisc")); }
void TfrmClienti::btnPartitaIvaClick() { CheckButtons::vatNumber(this, trimmedText("txtPartitaIva")); }
void TfrmClienti::btnCartaClick() { CheckButtons::card(this, trimmedText("txtCarta")); }
void TfrmClienti::btnIbanClick() { CheckButtons::iban(this, trimmedText("txtIban")); }

// The link is the trimmed address with mailto: in front, wrapped in double quotes, and passed to
// TMisc::Open to start a message to that address.
void TfrmClienti::btnEmailClick()
{
    // No check of the address: an empty field still hands over the bare link.
    TMisc::Open(QStringLiteral("\"mailto:") + trimmedText("txtEmail") + QStringLiteral("\""));
}
