/*
 * Sets up the DVD record window. The constructor names the window and defers FormCreate.
 * FormCreate builds the widgets from dvdLayout(): four sections laid out in halves, combos for
 * genre and original language, a command row, and a web-search button beside the title. It then
 * writes "No" into the hidden validation field, connects five handlers and hands dvdConfig() to
 * setupRecord. Both searches, all DVDs and those available for loan, open with the tag "dvd", so
 * their double click loads a card back here.
 */
#include "archives/dvd/DVD.h"

#include "archives/dvd/DVDCard.h"
#include "archives/dvd/ExpDVD.h"
#include "archives/dvd/StampaDVD.h"
#include "archives/dvd/TrovaDVD.h"
#include "archives/dvd/TrovaDisponibiliDVD.h"
#include "core/Languages.h"
#include "core/Names.h"
#include "dialogs/Targets.h"
#include "dialogs/WebSearch.h"
#include "patterns/StandardCommands.h"
#include "platform/LazyBuild.h"
#include "platform/Platform.h"
#include "platform/WindowRegistry.h"
#include "widgets/Look.h"

#include <QLabel>

VELMORA_WINDOW(TfrmDVD, frmDVD)

// What the shared dialogs fill in this window, or read from it, by their callers' tags.
const bool kTargets = Targets::add({
    Targets::Attach{"dvd", "frmDVD"},
});

namespace {

// --- the fields ----------------------------------------------------------------------------

using Kind = RecordLayout::Kind;

// Four sections: the film; its distribution and contents; the original and the languages; the
// notes and the loan. Each row in two halves; the title, the cast, the contents, the original
// title and the notes take both.
const QList<RecordLayout::Field> kFields = {
    {"txtTitolo", "Titolo DVD:", 0, 0, 2, Kind::Edit, "btnGoogle"},
    {"txtCodice", "Codice:", 0, 1, 1, Kind::Edit},
    {"txtConvalida", "", 0, 0, 0, Kind::Hidden},
    {"txtScaffale", "Scaffale:", 0, 1, 1, Kind::Edit},
    {"txtRegia", "Regia:", 0, 2, 1, Kind::Edit},
    {"txtNazione", "Nazione:", 0, 2, 1, Kind::Edit},
    {"txtProtagonista", "Protagonista:", 0, 3, 1, Kind::Edit},
    {"txtAnno", "Anno:", 0, 4, 0, Kind::Centred},
    {"txtDurata", "Durata:", 0, 4, 1, Kind::Edit},
    {"txtGenere", "Genere:", 0, 5, 1, Kind::Combo},
    {"txtGiudizio", "Giudizio:", 0, 5, 1, Kind::Edit},
    {"txtDistribuzione", "Distribuzione:", 1, 0, 1, Kind::Edit},
    {"txtSceneggiatura", "Sceneggiatura:", 1, 0, 1, Kind::Edit},
    {"txtCollana", "Collana:", 1, 1, 1, Kind::Edit},
    {"txtPrezzo", "Prezzo:", 1, 1, 1, Kind::Edit},
    {"txtCast", "Cast:", 1, 2, 2, Kind::Edit},
    {"txtContenuti", "Contenuti:", 1, 3, 2, Kind::Edit},
    {"txtOriginale", "Titolo originale:", 2, 0, 2, Kind::Edit},
    {"txtLingua", "Lingua originale:", 2, 1, 1, Kind::Combo},
    {"txtAltreLingue", "Altre lingue:", 2, 1, 1, Kind::Edit},
    {"txtSottotitoli", "Sottotitoli:", 2, 2, 1, Kind::Edit},
    {"txtPremi", "Premi:", 2, 2, 1, Kind::Edit},
    {"txtNote", "Note:", 3, 0, 2, Kind::Edit},
    {"txtPrestato", "Prestato a:", 3, 1, 1, Kind::Edit},
    // No today button: the loan date comes from the date picker only.
    {"txtScadenza", "Scadenza:", 3, 1, 0, Kind::Date, nullptr, "dvd_scadenza"},
    {"chkAnnullata", "Annullata", 3, 2, 1, Kind::Check},
};

// The date picker's rows: one per date field of the table, tagged as the field is.
const bool kDateTargets = Targets::add(RecordLayout::dateTargets("frmDVD", kFields));

// Items for the txtGenere combo, built once and kept in alphabetical order. The help says a genre
// can also be typed, so a value outside this list can still be stored.
const QStringList &genres()
{
    static const QStringList g = {
        "Animazione", "Avventura", "Azione", "Colossal", "Comico", "Commedia", "Didattico", "Documentario",
        "Drammatico", "Erotico", "Fantascienza", "Fantastico", "Favola per bambini", "Giallo", "Grottesco",
        "Guerra", "Hard", "Hobby e sport", "Horror", "Musicale", "Noir", "Poliziesco", "Pulp fiction",
        "Sentimentale", "Serial TV", "Spionaggio", "Storico", "Thriller", "Tragicommedia", "Video amatoriale",
        "Western",
    };
    return g;
}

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
    {"cmdDisponibili", "Disponibili", "◉", Look::darkOrange(),
     "Trova un DVD in archivio fra quelli disponibili per il prestito."},
    StandardCommands::command("cmdGuida", "Visualizza la pagina della guida sensibile al contesto."),
    StandardCommands::command("cmdEsci", "Esci da questa schermata di lavoro."),
};

// btnGoogle appears beside the title because kFields names it as txtTitolo's button. FormCreate
// connects it to btnGoogleClick.
const QList<RecordLayout::Command> kFieldButtons = {
    {"btnGoogle", "", "G", Look::royalBlue(),
     "Cerca sul Web, tramite Google, informazioni relative al DVD con il titolo indicato."},
};

// --- what the pattern needs to know --------------------------------------------------------

RecordLayout dvdLayout()
{
    // The leading space in the caption matches the other window captions.
    RecordLayout l;
    l.caption = QStringLiteral(" Velmora Pro 3.0 - Archivio DVD");
    l.gradientTop = Look::midnightBlue();
    l.stripColour = Look::slateBlue();
    // One glyph per section, four in all, matching the section numbers 0 to 3 used in kFields.
    l.sectionGlyphs = {"◉", "▤", "✍", "☺"};
    l.fields = kFields;
    // Rows are split in two halves. A field with a share of 2, such as the title, the cast or the
    // notes, spans the whole row, and a share of 1 takes one half.
    l.halves = true;
    // Combo items are keyed by component name: the genres come from genres() and the languages
    // from Languages::all().
    l.comboItems = {{"txtGenere", genres()}, {"txtLingua", Languages::all()}};
    l.commands = kCommands;
    l.toolbar = RecordLayout::Toolbar::Row;
    // The arrows come right after the print button, as in the documents window.
    l.arrowsAfter = "cmdStampa";
    l.fieldButtons = kFieldButtons;
    return l;
}

RecordConfig dvdConfig()
{
    RecordConfig c;
    // The DVD card layout and its fixed archive file.
    c.layout = &DVD::layout();
    c.archive = ArchiveSource::fixed(QString::fromLatin1(DVD::fileName()));
    // The tag shared by both search windows and the kTargets entry above.
    c.tag = QStringLiteral("dvd");
    c.firstField = QStringLiteral("txtTitolo");
    // Only the title and the code must be filled in before a card is saved.
    c.required = {
        {"txtTitolo", "Attenzione: per salvare la scheda è necessario indicare il titolo del DVD."},
        {"txtCodice", "Attenzione: per salvare la scheda è necessario indicare il codice identificativo del DVD."},
    };
    // The awards are typed up to 30 characters, although their slot holds 50.
    c.typingLimits = {{"txtPremi", 30}};
    // Every card that this window creates is saved with "No" in its hidden validation field.
    c.blankValues = {{"txtConvalida", "No"}};
    // The next DVD of a series: a copy that is not lent, not void, with a code of its own.
    c.duplicateClears = {"txtCodice", "txtPrestato", "txtScadenza", "txtConvalida", "chkAnnullata"};
    // The code is required and a duplicate clears it, so focus goes straight to it; otherwise the
    // copy cannot be saved.
    c.duplicateFocus = QStringLiteral("txtCodice");
    // When duplicating fails, the message is a warning, and the help says only a card already in
    // the archive can be duplicated.
    c.duplicateFailure = Platform::MsgKind::Warning;
    // Only the void box and the loan date get hover hints.
    c.hints = {
        {"chkAnnullata", "Contrassegna la scheda del DVD come annullata per escluderla dai risultati di ricerca."},
        {"txtScadenza", "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario."},
    };
    c.helpTitle = QStringLiteral("Applicazione Archivio DVD.");
    // Help text, one string per paragraph. It restates the required fields, what a duplicate
    // clears and what counts as available, so keep it in step with the tables above.
    c.helpParagraphs = {
        "L'applicazione Archivio DVD presenta una serie di campi di testo nei quali descrivere i film e i "
        "documentari della propria videoteca: ogni DVD occupa una scheda dell'archivio. Gli unici campi a "
        "compilazione obbligatoria sono il titolo del DVD e il suo codice identificativo.",

        "Per inserire una nuova scheda in archivio bisogna fare clic sul pulsante Nuovo, compilare i campi "
        "desiderati e premere il pulsante Salva; premendo Invio si passa da un campo al successivo. Per "
        "modificare una scheda basta visualizzarla con le frecce o con il pulsante Trova, apportare le "
        "modifiche e premere di nuovo Salva: la scheda viene aggiornata nella sua posizione. Le modifiche "
        "non salvate vanno perse quando si passa a un'altra scheda o si chiude la schermata.",

        "Ciascun film o documentario può essere descritto nei minimi dettagli: titolo, codice, scaffale, "
        "regia, nazione, protagonista, anno di produzione, durata, genere, giudizio, distribuzione, "
        "sceneggiatura, collana, prezzo, cast, contenuti, titolo originale, lingua originale, altre lingue, "
        "sottotitoli, premi vinti e note.",

        "La lingua originale e il genere possono essere selezionati dagli elenchi a cascata oppure digitati "
        "direttamente. I campi Prestato a e Scadenza si compilano quando il DVD viene prestato e si "
        "svuotano quando torna a casa: la data si sceglie dal calendario, che si apre premendo un tasto "
        "qualsiasi nel campo, mentre i tasti Backspace e Canc la cancellano.",

        "In alto nella schermata sono posti i classici ed intuitivi bottoni per creare, duplicare, salvare, "
        "trovare e stampare le schede, allegare file, scorrere l'archivio, esportarlo in Microsoft Excel e "
        "trovare i DVD disponibili per il prestito, cioè quelli senza una data di scadenza del prestito "
        "che non sono stati annullati.",

        "Il pulsante Trova permette di effettuare ricerche in archivio indicando uno o più criteri, anche "
        "combinati tra loro e in modo parziale: vengono elencati i DVD che li soddisfano tutti, senza "
        "distinzione tra maiuscole e minuscole, e con un doppio clic su una voce dell'elenco la scheda "
        "viene caricata nella schermata. Le schede annullate non compaiono nei risultati.",

        "Il pulsante Duplica può tornare utile quando si devono registrare i diversi DVD che compongono una "
        "stessa collana: la scheda corrente viene copiata in una nuova scheda senza il codice, il prestito, "
        "l'annullamento e i file allegati; dopo le modifiche si preme Salva per inserirla in archivio. Si "
        "può duplicare soltanto una scheda già inserita in archivio.",

        "Infine, l'icona posta a destra del campo Titolo DVD permette di cercare su Internet, tramite "
        "Google, informazioni relative al DVD con il titolo indicato.",
    };
    return c;
}

}  // namespace

// The object name frmDVD is what the Targets entries and the date targets refer to.
TfrmDVD::TfrmDVD(QWidget *parent) : RecordWindow(parent)
{
    setObjectName(QStringLiteral("frmDVD"));
    // The layout is built later through LazyBuild, not during construction.
    LazyBuild::later(this, [this] { FormCreate(); });
}

void TfrmDVD::FormCreate()
{
    // Every component looked up below must exist first, so the layout is built before anything
    // else.
    buildLayout(dvdLayout());
    // The hidden validation field is a QLabel. It shows "No" from the moment the window is built,
    // matching the value blankValues gives every new card.
    Names::child<QLabel>(this, QStringLiteral("txtConvalida"))->setText(QStringLiteral("No"));
    onClick("cmdTrova", &TfrmDVD::cmdTrovaClick);
    onClick("cmdDisponibili", &TfrmDVD::cmdDisponibiliClick);
    onClick("cmdStampa", &TfrmDVD::cmdStampaClick);
    onClick("cmdEsporta", &TfrmDVD::cmdEsportaClick);
    onClick("btnGoogle", &TfrmDVD::btnGoogleClick);
    // The record behaviour is set up last, over the built layout and the connected handlers.
    setupRecord(dvdConfig());
}

// --- the DVD window's own commands ---------------------------------------------------------

void TfrmDVD::cmdTrovaClick() { SearchWindow::run<TfrmTrovaDVD>(this, QStringLiteral("dvd")); }
// The available-DVD search also passes "dvd", so its double click loads the card into this window.
// The help defines available as having no loan date and not being void.
void TfrmDVD::cmdDisponibiliClick() { SearchWindow::run<TfrmTrovaDisponibiliDVD>(this, QStringLiteral("dvd")); }

// Prints the card currently shown in this window.
void TfrmDVD::cmdStampaClick() { Platform::runSecondary<TfrmStampaDVD>(this); }
// Opens the window that exports the DVD archive.
void TfrmDVD::cmdEsportaClick() { Platform::runSecondary<TfrmExpDVD>(this); }

// The title as typed, searched on the web; the search's own warnings when it is empty or the
// browser cannot be reached.
void TfrmDVD::btnGoogleClick()
{
    // The title component itself is handed over, so the search reads whatever is typed there at
    // click time. The second argument is left as an empty QString.
    WebSearch::run(component(QStringLiteral("txtTitolo")), QString(),
                   QStringLiteral("Attenzione: per poter effettuare una ricerca sul Web è necessario compilare il "
                                  "campo relativo al titolo del DVD."));
}
