/*
 * Builds the books archive window on the shared record-window pattern. Tables of fields, commands
 * and field buttons describe the screen. A config gives the archive file, required fields, input
 * rules, duplicate rules and help. A few handlers add the Dewey table, the web search by ISBN, the
 * searches, printing and export. The constructor only schedules FormCreate, which builds the
 * layout, wires those handlers by component name and then applies the config. The window registers
 * under the tag "libri" with the shared dialogs, and writes that tag into the Dewey table's
 * lblMemory before running it.
 */
#include "archives/books/Libri.h"

#include "archives/books/ExpLibri.h"
#include "archives/books/LibroCard.h"
#include "archives/books/StampaLibro.h"
#include "archives/books/TrovaDisponibili.h"
#include "archives/books/TrovaLibri.h"
#include "core/Languages.h"
#include "core/Names.h"
#include "dialogs/Targets.h"
#include "dialogs/WebSearch.h"
#include "patterns/StandardCommands.h"
#include "platform/LazyBuild.h"
#include "platform/WindowRegistry.h"
#include "widgets/Look.h"

#include <QLabel>
#include <memory>

VELMORA_WINDOW(TfrmLibri, frmLibri)

// What the shared dialogs fill in this window, or read from it, by their callers' tags.
const bool kTargets = Targets::add({
    Targets::Attach{"libri", "frmLibri"},
});
// The Dewey table's caller tag, which the Dewey command writes.
const bool kTies =
    Names::tie(QStringLiteral("frmLibri"), QStringLiteral("frmCodici_Dewey"), QStringLiteral("lblMemory"));

namespace {

// --- the fields ----------------------------------------------------------------------------

using Kind = RecordLayout::Kind;

// Component, label, section, row, halves of the row, kind, button beside it, picker tag.
const QList<RecordLayout::Field> kFields = {
    {"txtTitolo", "Titolo libro:", 0, 0, 2, Kind::Edit},
    {"txtCodice", "Codice:", 0, 1, 1, Kind::Edit},
    {"txtScaffale", "Scaffale:", 0, 1, 1, Kind::Edit},
    {"txtAutore", "Autore:", 0, 2, 1, Kind::Edit},
    {"txtNazione", "Nazione:", 0, 2, 1, Kind::Edit},
    {"txtCuratore", "Curatore:", 0, 3, 1, Kind::Edit},
    {"txtDewey", "Dewey:", 0, 4, 0, Kind::Edit, "btnDewey"},
    {"txtPagine", "Pagine:", 0, 4, 1, Kind::Edit},
    {"txtGenere", "Genere:", 0, 5, 1, Kind::Combo},
    {"txtGiudizio", "Giudizio:", 0, 5, 1, Kind::Edit},
    {"txtEditore", "Casa editrice:", 1, 0, 1, Kind::Edit},
    {"txtIsbn", "ISBN:", 1, 0, 1, Kind::Edit, "btnGoogle"},
    {"txtCitta", "Città:", 1, 1, 1, Kind::Edit},
    {"txtAnno", "Anno:", 1, 1, 1, Kind::Edit},
    {"txtVolumi", "Volumi:", 1, 2, 1, Kind::Edit},
    {"txtPrezzo", "Prezzo:", 1, 2, 1, Kind::Edit},
    {"txtCollana", "Collana:", 1, 3, 1, Kind::Edit},
    {"txtFormato", "Formato:", 1, 3, 1, Kind::Edit},
    {"txtOriginale", "Titolo originale:", 2, 0, 2, Kind::Edit},
    {"txtLingua", "Lingua:", 2, 1, 1, Kind::Combo},
    {"txtPrima", "1^ pubbl.", 2, 1, 1, Kind::Edit},
    {"txtTraduttore", "Traduttore:", 2, 2, 1, Kind::Edit},
    {"txtVersione", "Versione:", 2, 2, 1, Kind::Edit},
    {"txtNote", "Note:", 3, 0, 2, Kind::Edit},
    {"txtPrestato", "Prestato a:", 3, 1, 1, Kind::Edit},
    {"txtScadenza", "Data prestito:", 3, 1, 0, Kind::Date, "btnScadenza", "libri_scadenza"},
    {"chkAnnullata", "Annullata", 3, 2, 1, Kind::Check},
    // "No" on every card typed or duplicated here; never shown.
    {"txtConvalida", "", 0, 0, 0, Kind::Hidden},
};

// The date picker's rows: one per date field of the table, tagged as the field is.
const bool kDateTargets = Targets::add(RecordLayout::dateTargets("frmLibri", kFields));

// --- the commands --------------------------------------------------------------------------

const QList<RecordLayout::Command> kCommands = {
    StandardCommands::command("cmdNuovo", "Predisponi la schermata per l'inserimento di una nuova scheda."),
    StandardCommands::command("cmdDuplica",
                              "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."),
    StandardCommands::command("cmdSalva", "Salva la scheda corrente in archivio."),
    StandardCommands::command("cmdTrova", "Trova una scheda in archivio."),
    StandardCommands::command("cmdFile", "Allega file alla scheda corrente."),
    StandardCommands::command("cmdStampa", "Stampa la scheda corrente."),
    StandardCommands::command("cmdEsporta",
                              "Esporta tutte le schede in archivio in un file di Microsoft Excel."),
    {"cmdDisponibili", "Disponibili", "✓", Look::darkOrange(),
     "Trova un libro in archivio fra quelli disponibili per il prestito."},
    StandardCommands::command("cmdGuida", "Visualizza la pagina della guida sensibile al contesto."),
    StandardCommands::command("cmdEsci", "Esci da questa schermata di lavoro."),
};

// These buttons sit beside a field and are matched to it by the seventh value of a field entry:
// btnDewey beside txtDewey, btnGoogle beside txtIsbn, btnScadenza beside txtScadenza. Each shows
// only a glyph, with no caption.
const QList<RecordLayout::Command> kFieldButtons = {
    {"btnDewey", "", "D", Look::saddleBrown(), "Visualizza la Tabella dei Codici Dewey."},
    {"btnGoogle", "", "G", Look::royalBlue(),
     "Cerca sul Web, tramite Google, informazioni relative al libro con l'ISBN indicato."},
    {"btnScadenza", "", "☼", Look::goldenrod(), "Inserisci la data corrente."},
};

// --- what the pattern needs to know --------------------------------------------------------

RecordLayout libriLayout()
{
    // The layout describes only the screen; what is stored and checked comes from libriConfig,
    // which FormCreate applies after the layout is built.
    RecordLayout l;
    l.caption = QStringLiteral(" Velmora Pro 3.0 - Archivio libri");
    l.gradientTop = Look::walnut();
    l.stripColour = Look::slateBlue();
    // There is one glyph per section, and kFields uses sections 0 to 3, so there are four in all.
    l.sectionGlyphs = {"❦", "✉", "⚑", "☞"};
    l.fields = kFields;
    // Field widths are given in halves of a row: 2 spans the row and 1 takes half, as txtCodice
    // and txtScaffale share row 1 of section 0.
    l.halves = true;
    // Genere and Lingua are the two Combo fields. Per the help text, a value can also be typed
    // freely, so a card may hold a genre or language not in these lists.
    l.comboItems = {{"txtGenere", TfrmLibri::genres()}, {"txtLingua", Languages::all()}};
    l.commands = kCommands;
    l.toolbar = RecordLayout::Toolbar::Row;
    // The record arrows follow the Stampa command in the toolbar row, before Esporta in kCommands'
    // order.
    l.arrowsAfter = "cmdStampa";
    l.fieldButtons = kFieldButtons;
    return l;
}

RecordConfig libriConfig()
{
    // The layout and the archive file are the same ones the export window uses. The tag "libri" is
    // the one the search windows are also run with.
    RecordConfig c;
    c.layout = &Libro::layout();
    c.archive = ArchiveSource::fixed(QString::fromLatin1(Libro::fileName()));
    c.tag = QStringLiteral("libri");
    c.firstField = QStringLiteral("txtTitolo");
    // A card is saved only with all three fields filled; when one is empty, its own message names
    // the missing field.
    c.required = {
        {"txtTitolo", "Attenzione: per salvare la scheda è necessario indicare il titolo del libro."},
        {"txtCodice", "Attenzione: per salvare la scheda è necessario indicare il codice identificativo del libro."},
        {"txtAutore", "Attenzione: per salvare la scheda è necessario indicare l'autore del libro."},
    };
    using namespace InputRule;
    // ISBN text is trimmed and upper-cased as it is typed, so the value btnGoogleClick sends
    // carries no surrounding spaces; for example, a trailing x becomes X.
    c.inputRules = {{"txtIsbn", TrimOnKey | UpperOnKey}};
    c.blankValues = {{"txtConvalida", "No"}};
    c.hints = {
        {"chkAnnullata", "Contrassegna la scheda del libro come annullata per escluderla dai risultati di ricerca."},
        {"txtScadenza", "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario."},
    };
    // A duplicate is the next volume of a work: not lent, not void, without a code or attachments.
    c.duplicateClears = {"txtConvalida", "txtPrestato", "txtScadenza", "txtCodice", "chkAnnullata"};
    // After Duplica, the focus goes to the code: it is among the cleared fields and is required to
    // save the new volume.
    c.duplicateFocus = QStringLiteral("txtCodice");
    c.duplicateFailure = Platform::MsgKind::Warning;
    c.helpTitle = QStringLiteral("Applicazione Archivio libri.");
    c.helpParagraphs = {
        "L'applicazione Archivio libri presenta una serie di campi di testo nei quali descrivere ogni libro "
        "della propria biblioteca: per registrare una nuova scheda basta fare clic sul pulsante Nuovo, "
        "compilare i campi desiderati, passando dall'uno all'altro con il tasto Invio, e premere Salva. Per "
        "modificare una scheda la si visualizza con le frecce o con il pulsante Trova, si apportano le "
        "modifiche e si preme di nuovo Salva: la scheda viene aggiornata nella sua posizione in archivio.",

        "I dati che si possono registrare sono davvero tanti: titolo, codice identificativo, scaffale in cui "
        "il libro è riposto, autore e sua nazione, curatore, codice Dewey, numero di pagine, genere, giudizio "
        "personale, casa editrice, ISBN, città e anno di pubblicazione, volumi, prezzo, collana, formato, "
        "titolo originale, lingua, prima pubblicazione, traduttore, versione posseduta e note.",

        "I campi a compilazione obbligatoria sono quelli del titolo, dell'autore e del codice identificativo del "
        "libro. Quando un libro viene prestato si indicano nei campi Prestato a e Data prestito il nome di chi "
        "lo ha ricevuto e la data del prestito, che si sceglie dal calendario premendo un tasto qualsiasi nel "
        "campo oppure si imposta alla data corrente con il pulsante accanto; quando il libro torna a casa "
        "basta svuotare i due campi e salvare la scheda.",

        "La lingua e il genere possono essere selezionati dagli elenchi a cascata oppure digitati liberamente. "
        "Il pulsante accanto al campo Dewey apre la Tabella dei Codici Dewey, dalla quale si importa un codice "
        "con un doppio clic; il pulsante accanto al campo ISBN cerca sul Web, tramite Google, le informazioni "
        "relative al libro con l'ISBN indicato.",

        "In alto nella schermata sono posti i classici ed intuitivi bottoni per creare, duplicare, salvare, "
        "trovare e stampare le schede e per scorrere l'archivio dalla prima all'ultima scheda; il pulsante "
        "Disponibili cerca i libri che si trovano a casa e che possono quindi essere prestati.",

        "Il pulsante Trova permette di effettuare ricerche in archivio indicando uno o più criteri, anche "
        "combinati tra loro, senza distinzione tra maiuscole e minuscole: vengono elencate le schede che li "
        "soddisfano tutti, escluse quelle annullate, e con un doppio clic su una voce dell'elenco la scheda "
        "viene caricata nella schermata principale.",

        "Il pulsante Duplica può tornare utile quando si devono registrare i diversi volumi di una stessa "
        "opera: i dati della scheda corrente restano nella schermata, tranne il codice, il prestito, "
        "l'annullamento e i file allegati, e la nuova scheda si inserisce in archivio premendo Salva. Non "
        "esistendo la cancellazione, una scheda che non serve più si contrassegna come annullata.",

        "E' possibile allegare file di qualsiasi genere a ciascun libro, fino a tre, ognuno con una breve "
        "descrizione. La scheda corrente può essere stampata su carta con il pulsante Stampa, mentre il "
        "pulsante Esporta permette di esportare tutte le schede in archivio in un file di Microsoft Excel.",
    };
    return c;
}

}  // namespace

// The list is built on first use and kept for the whole run, so each window built gets the same
// list by reference.
const QStringList &TfrmLibri::genres()
{
    static const QStringList list = {
        "Agricoltura", "Amministrazione pubblica", "Araldica", "Architettura", "Arte", "Arti grafiche",
        "Arti plastiche", "Arti ricreative e dello spettacolo", "Assistenza sociale", "Astrologia",
        "Astronomia", "Belle arti e arti decorative", "Bibbia", "Bibliografia", "Biblioteconomia",
        "Biografia", "Biologia", "Chimica", "Cinema", "Classico letterario",
        "Commercio, comunicazioni, trasporti", "Confessioni e sette della Chiesa cristiana",
        "Direzione aziendale e servizi ausiliari", "Diritto", "Disegno, arti decorative e arti minori",
        "Dizionario", "Edilizia", "Editoria e giornali", "Educazione", "Elettronica", "Enciclopedia",
        "Epistemologia", "Etica e filosofia morale", "Fantascienza", "Fenomeni e tecniche paranormali",
        "Filosofia", "Filosofia antica, medievale, orientale", "Filosofia occidentale moderna", "Finanza",
        "Fisica", "Fotografia", "Gastronomia", "Genealogia", "Geografia", "Geografia generale, viaggi",
        "Geologia", "Gestione della casa e della famiglia", "Giornalismo", "Grammatica", "Informatica",
        "Ingegneria", "Letteratura", "Lingue rare", "Lingue straniere", "Linguistica", "Logica",
        "Manifatture", "Manoscritti e libri rari", "Matematica", "Meccanica", "Medicina e salute",
        "Metafisica e filosofia speculativa", "Museologia", "Musica", "Narrativa", "Natura",
        "Ordini religiosi cristiani", "Paleontologia", "Paleozoologia", "Pedagogia", "Pittura",
        "Poema epico", "Poesia", "Politica", "Psichiatria", "Psicologia",
        "Pubblicazioni in serie e loro indici", "Raccolte generali", "Religione", "Religione comparata",
        "Religioni non cristiane", "Romanzo di appendice", "Romanzo fantastico", "Romanzo giallo",
        "Romanzo horror", "Romanzo letterario", "Romanzo psicologico", "Romanzo sentimentale",
        "Romanzo storico", "Saggistica", "Scienze", "Scienze applicate", "Scienze botaniche",
        "Scienze della terra e di altri mondi", "Scienze della vita", "Scienze dell'informazione",
        "Scienze economiche", "Scienze militari", "Scienze politiche", "Scienze sociali",
        "Scienze zoologiche", "Scultura", "Sicurezza sociale", "Sociologia", "Sport e tempo libero",
        "Statistica", "Storia", "Storia del mondo antico", "Storia della Chiesa cristiana",
        "Storia dell'Africa", "Storia dell'America meridionale", "Storia dell'America settentrionale",
        "Storia dell'Asia", "Storia dell'Europa", "Storia di mondi extraterrestri", "Teatro", "Tecnologia",
        "Teologia", "Urbanistica e arte del paesaggio", "Usi e costumi, etichetta, folclore",
    };
    return list;
}

TfrmLibri::TfrmLibri(QWidget *parent) : RecordWindow(parent)
{
    setObjectName(QStringLiteral("frmLibri"));
    // Widgets are not built in the constructor. Components looked up by name exist only once
    // LazyBuild has run FormCreate.
    LazyBuild::later(this, [this] { FormCreate(); });
}

// The layout must exist before onClick can find components by name; setupRecord comes last, after
// the window's own handlers are wired.
void TfrmLibri::FormCreate()
{
    buildLayout(libriLayout());
    onClick("cmdTrova", &TfrmLibri::cmdTrovaClick);
    onClick("cmdDisponibili", &TfrmLibri::cmdDisponibiliClick);
    onClick("cmdStampa", &TfrmLibri::cmdStampaClick);
    onClick("cmdEsporta", &TfrmLibri::cmdEsportaClick);
    onClick("btnDewey", &TfrmLibri::btnDeweyClick);
    onClick("btnGoogle", &TfrmLibri::btnGoogleClick);
    setupRecord(libriConfig());
}

// --- the books window's own commands -------------------------------------------------------

void TfrmLibri::cmdTrovaClick() { SearchWindow::run<TfrmTrovaLibri>(this, QStringLiteral("libri")); }
void TfrmLibri::cmdDisponibiliClick() { SearchWindow::run<TfrmTrovaDisponibili>(this, QStringLiteral("libri")); }
// Printing and export each run their own secondary window with this window as parent.
void TfrmLibri::cmdStampaClick() { Platform::runSecondary<TfrmStampaLibro>(this); }
void TfrmLibri::cmdEsportaClick() { Platform::runSecondary<TfrmExpLibri>(this); }

void TfrmLibri::btnDeweyClick()
{
    // The Dewey table belongs to this archive but is its own window: it is found by its class,
    // and a build without it makes the button do nothing.
    std::unique_ptr<QWidget> dewey(WindowRegistry::createFresh(QStringLiteral("TfrmCodici_Dewey"), this));
    if (!dewey)
        return;
    // The tag has to be set before the run. The table's double click writes a code only when
    // lblMemory reads "libri"; without the tag, the choice is dropped.
    Names::child<QLabel>(dewey.get(), QStringLiteral("lblMemory"))->setText(QStringLiteral("libri"));
    Platform::runModal(dewey.get());
    // The table is destroyed once its modal run returns, so each click gets a newly built table.
    // Only its find key, which is kept for the whole run, carries over.
    dewey.reset();
    // The focus returns to the Dewey field, which by now holds the chosen code if one was
    // double-clicked.
    focusField(component(QStringLiteral("txtDewey")));
}

void TfrmLibri::btnGoogleClick()
{
    // The search receives the ISBN field, the prefix "ISBN:" and the warning meant for an empty
    // field. With the input rule above, the field's text is already trimmed and upper-case.
    WebSearch::run(component(QStringLiteral("txtIsbn")), QStringLiteral("ISBN:"),
                   QStringLiteral("Attenzione: per poter effettuare una ricerca sul Web è necessario compilare il "
                                  "campo relativo all'ISBN del libro."));
}
