/*
 * Runs the deadlines and appointments window, which has two panels. The start panel lets the user
 * type a year to open, shows whether this year's file holds imminent entries, and opens the day,
 * month and imminent views. The record panel, built by the RecordWindow pattern, edits one entry
 * of the opened year's file. Opening a year writes the file's path into the hidden lblFile, which
 * the pattern reads as its archive, and swaps the panels; closing swaps them back. Before a save,
 * beforeSave checks the fields in order and builds lblData and lblOra from the day, month, open
 * year, hours and minutes.
 */
#include "archives/deadlines/Scadenzario.h"

#include "archives/deadlines/Confermati.h"
#include "archives/deadlines/DaConfermare.h"
#include "archives/deadlines/ExpGiornaliere.h"
#include "archives/deadlines/ExpImminenti.h"
#include "archives/deadlines/ExpMensili.h"
#include "archives/deadlines/ExpScadenzario.h"
#include "archives/deadlines/NonConfermati.h"
#include "archives/deadlines/ScadenzaCard.h"
#include "archives/deadlines/SchedaScadenza.h"
#include "archives/deadlines/TrovaScadenzario.h"
#include "core/Amount.h"
#include "core/ArchiveFile.h"
#include "core/DateText.h"
#include "core/Names.h"
#include "core/TextRules.h"
#include "dialogs/CheckButtons.h"
#include "dialogs/ContactPicker.h"
#include "dialogs/Targets.h"
#include "patterns/RecordBuilder.h"
#include "patterns/StandardCommands.h"
#include "patterns/YearWindow.h"
#include "platform/LazyBuild.h"
#include "platform/WindowRegistry.h"
#include "widgets/AmountField.h"
#include "widgets/ClickImage.h"
#include "widgets/FieldRules.h"
#include "widgets/LabelSource.h"
#include "widgets/Look.h"
#include "widgets/PickCombo.h"
#include "widgets/PictureView.h"
#include "widgets/Pictures.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

VELMORA_WINDOW(TfrmScadenzario, frmScadenzario)

// What the shared dialogs fill in this window, or read from it, by their callers' tags.
const bool kTargets = Targets::add({
    Targets::Contact{"scadenzario", "frmScadenzario",
                     {{"txtPagatore", "Cliente"}, {"txtCodFisc", "CodFisc"}, {"txtNumTessera", "Zona"},
                      {"txtCarica", "Questioni"}, {"txtTelCel", "TelCel"}, {"txtRecapito", "Recapito"}}},
});

namespace {

// The window title. btnApriClick appends " anno " and the opened year to it.
const QString kCaption = QStringLiteral(" Velmora Pro 3.0 - Scadenzario e appuntamenti");

// --- the record panel's fields -------------------------------------------------------------

using Kind = RecordLayout::Kind;

// Each field gives its component name and label, then three numbers and its kind. The first number
// picks the section, one for each of the six glyphs in sectionGlyphs. A name after the kind puts a
// field button beside the field (impPag, btnCodFisc), and txtCodFisc's 16 matches the width of its
// slot in the card layout.
const QList<RecordLayout::Field> kFields = {
    {"txtGiorno", "Giorno:", 0, 0, 0, Kind::Combo},
    {"txtMese", "Mese:", 0, 0, 3, Kind::Combo},
    {"txtOreApp", "Ore:", 0, 0, 0, Kind::Combo},
    {"txtMinutiApp", "Minuti:", 0, 0, 0, Kind::Combo},
    {"txtAvviso", "Avvisa n.", 1, 0, 0, Kind::Centred},
    {"txtPagatore", "Cognome e nome contatto:", 2, 0, 4, Kind::Edit, "impPag"},
    {"txtCodFisc", "Codice fiscale:", 2, 0, 3, Kind::Edit, "btnCodFisc", nullptr, 16},
    {"txtNumTessera", "Zona di appartenenza:", 2, 0, 3, Kind::Edit},
    {"txtCarica", "Questioni in sospeso:", 2, 1, 4, Kind::Edit},
    {"txtTelCel", "Tel. cellulare:", 2, 1, 2, Kind::Edit},
    {"txtRecapito", "Recapito preferenziale:", 2, 1, 3, Kind::Edit},
    {"txtAnticipi", "Operatore telefonico:", 3, 0, 4, Kind::Edit},
    {"txtComplessivo", "Luogo appuntamento:", 3, 0, 3, Kind::Edit},
    {"txtRateazione", "Durata prevista:", 3, 0, 3, Kind::Edit},
    {"txtBeneficiario", "Agente incaricato:", 4, 0, 3, Kind::Edit},
    {"txtDettagli", "Causale scadenza:", 4, 0, 5, Kind::Edit},
    {"txtOfficina", "Modalità di pagamento:", 4, 1, 4, Kind::Edit},
    {"txtCosto", "Importo in euro:", 4, 1, 2, Kind::Edit},
    {"txtContatto", "Estremi ricevuta:", 4, 1, 3, Kind::Edit},
    {"chkDaConfermare", "Appuntamento da confermare", 4, 2, 1, Kind::Check},
    {"txtNote", "Note:", 5, 0, 6, Kind::Edit},
    {"chkEffettuata", "Pagamento effettuato", 5, 0, 2, Kind::Check},
    // The open year, shown beside the month (placed below), and the date and time built on
    // saving.
    {"lblAnno", "", 0, 0, 0, Kind::Hidden},
    {"lblData", "", 0, 0, 0, Kind::Hidden},
    {"lblOra", "", 0, 0, 0, Kind::Hidden},
};

// The four date and time pickers. FormCreate installs PickCombo on each one and keeps them in
// m_combos, in this order, for beforeSave and cardDuplicated.
const QStringList kCombos = {"txtGiorno", "txtMese", "txtOreApp", "txtMinutiApp"};

// The toolbar in order. The preview is reached through the component cmdImporta, which FormCreate
// connects to cmdImportaClick. The last three entries of the window's own commands give each list
// button its text, glyph, colour and hint.
const QList<RecordLayout::Command> kCommands = {
    StandardCommands::command("cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."),
    StandardCommands::command("cmdDuplica",
                              "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."),
    StandardCommands::command("cmdSalva", "Salva la scheda corrente in archivio."),
    StandardCommands::command("cmdTrova", "Trova una scheda in archivio."),
    StandardCommands::like("cmdAnteprima", "cmdImporta", "Visualizza l'anteprima di stampa."),
    StandardCommands::command("cmdStampa", "Stampa la scheda corrente."),
    StandardCommands::command("cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel.",
                              "Esporta archivio"),
    {"cmdDaConfermare", "Da confermare", "☎", Look::darkOrange(),
     "Visualizza l'elenco degli appuntamenti in attesa di conferma."},
    {"cmdDaEffettuare", "Da effettuare", "€", Look::firebrick(),
     "Visualizza il riepilogo dei pagamenti da effettuare, sia scaduti che non."},
    {"cmdEffettuate", "Effettuati", "✓", Look::seaGreen(), "Visualizza il riepilogo storico dei pagamenti effettuati."},
    StandardCommands::command("cmdGuida", "Visualizza la pagina della guida sensibile al contesto."),
    StandardCommands::command("cmdEsci", "Esci da questa schermata di lavoro."),
};

// The buttons named after a field's kind in kFields. impPag opens the contact picker and
// btnCodFisc checks the tax code.
const QList<RecordLayout::Command> kFieldButtons = {
    {"impPag", "", "☺", Look::darkOrange(), "Importa i dati dall'archivio dei contatti."},
    {"btnCodFisc", "", "✓", Look::royalBlue(), "Controlla il codice fiscale."},
};

// Assembles the record panel's description from the tables above; each of the four combos receives
// its item list here.
RecordLayout scadenzarioLayout()
{
    RecordLayout l;
    l.caption = kCaption;
    l.gradientTop = Look::firebrick4();
    l.stripColour = Look::crimson();
    // Six glyphs, one for each section number from 0 to 5 used in kFields.
    l.sectionGlyphs = {"31", "!", "☺", "☎", "€", "✍"};
    l.fields = kFields;
    l.comboItems = {{"txtGiorno", PickCombo::days()},
                    {"txtMese", PickCombo::months()},
                    {"txtOreApp", PickCombo::hours()},
                    {"txtMinutiApp", PickCombo::minutes()}};
    l.commands = kCommands;
    l.fieldButtons = kFieldButtons;
    return l;
}

// --- what the pattern needs to know --------------------------------------------------------

RecordConfig scadenzarioConfig(QWidget *window)
{
    // Tells the record pattern what the layout does not carry: the card layout, where the archive
    // path comes from, input rules, blank values, hints, what a duplicate does, failure kinds and
    // help.
    RecordConfig c;
    c.layout = &Scadenza::layout();
    // The archive path is the text of lblFile, which btnApriClick sets, so the record panel reads
    // and writes the year opened most recently.
    c.archive = LabelSource::fromLabel(window, QStringLiteral("lblFile"));
    c.firstField = QStringLiteral("txtGiorno");
    // A new entry keeps the open year and the last date and time built (subNuovoRecord).
    c.commands.newCard.clear();
    c.commands.attach.clear();
    c.texts.inserted = TfrmScadenzario::insertedText();
    using namespace InputRule;
    // txtAvviso takes the DigitsQuantity rule. txtCodFisc is trimmed and upper-cased on each key.
    c.inputRules = {{"txtAvviso", DigitsQuantity}, {"txtCodFisc", TrimOnKey | UpperOnKey}};
    // The texts a blank card shows: 00 for hours and minutes and Amount::zero() for the cost.
    // FormCreate sets the same values at start.
    c.blankValues = {{"txtOreApp", "00"}, {"txtMinutiApp", "00"}, {"txtCosto", Amount::zero()}};
    c.hints = {
        {"chkDaConfermare", "Spunta questa casella per annotare che l'appuntamento è in attesa di conferma."},
        {"chkEffettuata", "Spunta questa casella per annotare che il pagamento è stata effettuato."},
    };
    // A duplicate keeps every field except the date and time pickers and then puts the focus on
    // the day, so a repeated entry needs only its new date and time.
    c.duplicateClears = {"txtGiorno", "txtMese", "txtOreApp", "txtMinutiApp"};
    c.duplicateFocus = QStringLiteral("txtGiorno");
    // A failed duplicate or save is reported as an error message.
    c.duplicateFailure = Platform::MsgKind::Error;
    c.saveFailure = Platform::MsgKind::Error;
    c.helpTitle = QStringLiteral("Applicazione Scadenzario e appuntamenti.");
    // The paragraphs of the help page for this window.
    c.helpParagraphs = {
        "L'applicazione Scadenzario e appuntamenti consente di tenere sotto controllo le scadenze "
        "dei pagamenti e gli appuntamenti con i propri contatti, registrati in un archivio distinto "
        "per ciascun anno solare, e avvisa l'utente quando la data di una scadenza si avvicina.",

        "E' possibile importare i dati del contatto dall'archivio anagrafico facendo clic sul "
        "pulsante posto accanto al campo Cognome e nome contatto: dall'elenco dei contatti trovati "
        "basta scegliere quello desiderato con un doppio clic perché nome, codice fiscale, zona, "
        "questioni in sospeso, telefono cellulare e recapito preferenziale vengano copiati nella scheda.",

        "L'utente può registrare un numero illimitato di scadenze o appuntamenti per ciascun giorno. "
        "Le scadenze vengono presentate in ordine di data e ora, e per ciascuna è possibile indicare "
        "un proprio periodo di preavviso espresso in giorni.",

        "Una volta entrati nella schermata per la gestione delle scadenze, dopo aver indicato l'anno "
        "e premuto Apri, per registrare una nuova scheda bisogna fare clic sul pulsante Nuovo, "
        "compilare i campi e premere Salva. La data e l'ora della scadenza, i giorni di preavviso, il "
        "nome del contatto e la causale sono obbligatori; il giorno, il mese, l'ora e i minuti si "
        "scelgono dagli elenchi a cascata.",

        "Se si ha la necessità di inserire in archivio scadenze che si ripeteranno nel corso "
        "dell'anno, è sufficiente visualizzare una scheda già salvata e premere Duplica: tutti i dati, "
        "tranne la data e l'ora, vengono copiati in una nuova scheda, che dopo aver indicato la nuova "
        "data si inserisce in archivio premendo Salva.",

        "Come già accennato, per ogni scadenza o appuntamento si può stabilire con quanti giorni di "
        "anticipo essere avvisati: all'apertura dello Scadenzario un'immagine e un segnale acustico "
        "annunciano la presenza di scadenze imminenti nell'anno in corso, e il pulsante OK ne "
        "visualizza l'elenco. Il calendario consente inoltre di richiamare le scadenze di un giorno o "
        "di un mese qualsiasi.",

        "La casella Appuntamento da confermare va spuntata quando l'appuntamento attende ancora la "
        "conferma del contatto: il pulsante Da confermare visualizza l'elenco di questi appuntamenti, "
        "con la causale, la data e l'ora, il contatto, l'agente incaricato e l'importo.",

        "E' buona norma aggiornare lo scadenzario ogni volta che viene saldato un pagamento, spuntando "
        "la casella Pagamento effettuato e salvando la scheda. Il pulsante Da effettuare elenca tutti i "
        "pagamenti non ancora effettuati, scaduti o meno; per trovare una scheda nell'elenco si può "
        "cercare il nome del contatto con il pulsante Trova e aprirla con un doppio clic.",

        "E' possibile salvare un numero illimitato di scadenze o appuntamenti per ciascun giorno. Le "
        "scadenze vengono sempre presentate in ordine cronologico, qualunque sia l'ordine di "
        "inserimento. Il pulsante Effettuati elenca i pagamenti già effettuati, utile per un "
        "riepilogo di fine anno; la causale può indicare se si tratta di un incasso o di un pagamento.",

        "Nello Scadenzario è disponibile una funzione di ricerca avanzata, che consente di combinare "
        "più criteri contemporaneamente: per esempio un mese, indicato come 03/2015 nel campo della "
        "data, e il nome di un contatto.",

        "Il pulsante Esporta archivio consente di esportare tutte le scadenze in archivio in un foglio "
        "di lavoro di Microsoft Excel.",
    };
    return c;
}

// The save's checks, in order: the field, and the warning when its trimmed text is empty or
// shorter than two characters.
struct Check {
    // The component whose trimmed text the check measures.
    const char *component;
    bool twoDigits;  // false: empty; true: shorter than two characters
    const char *warning;
};

// Order matters, because the first check that fails refuses the save. An empty day gets the
// missing-day warning before the two-digit rule is tested. Hours and minutes are both tested for
// emptiness before either is tested for two digits. Example: a day of "5" passes the first check
// and fails the second.
const QList<Check> kChecks = {
    {"txtGiorno", false, "Attenzione: per salvare la scheda è necessario indicare il giorno della scadenza."},
    {"txtGiorno", true,
     "Attenzione: per salvare la scheda è necessario indicare il giorno della scadenza usando due cifre."},
    {"txtMese", false, "Attenzione: per salvare la scheda è necessario indicare il mese della scadenza."},
    {"txtOreApp", false, "Attenzione: per salvare la scheda è necessario indicare l'ora dell'appuntamento."},
    {"txtMinutiApp", false,
     "Attenzione: per salvare la scheda è necessario indicare i minuti dell'ora dell'appuntamento."},
    {"txtOreApp", true,
     "Attenzione: per salvare la scheda è necessario indicare l'ora dell'appuntamento usando due cifre."},
    {"txtMinutiApp", true,
     "Attenzione: per salvare la scheda è necessario indicare i minuti dell'ora dell'appuntamento usando due "
     "cifre."},
    {"txtAvviso", false, "Attenzione: per salvare la scheda è necessario indicare i giorni di preavviso."},
    {"txtPagatore", false, "Attenzione: per salvare la scheda è necessario indicare il nome del contatto."},
    {"txtDettagli", false, "Attenzione: per salvare la scheda è necessario indicare la causale della scadenza."},
};

// Shown when DateText::monthNumber gives 0 for the month's text.
const char kMonthWarning[] = "Attenzione: selezionare il mese dal menu a cascata.\n\r\n\r"
                             "Per poter salvare la scheda è necessario indicare una data valida.";

// A bold 10-point Verdana label. The parent may be null, because groupFields and inLine give the
// label its parent when they place it.
QLabel *textLabel(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setFont(Look::verdana(10, true));
    return l;
}

// The box of rows of a section that holds a field's cell.
QBoxLayout *rowOf(QWidget *cell)
{
    // Searches every box layout under the cell's parent widget for the one that holds the cell; if
    // none does, the result is null.
    for (QBoxLayout *row : cell->parentWidget()->findChildren<QBoxLayout *>())
        if (row->indexOf(cell) >= 0)
            return row;
    return nullptr;
}

// A group box with its caption in place of the cells of `fields`, in the row of the first: each
// field under its own label, `between` (when given) standing between the first two fields at
// the height of the fields, and `after` at the right of the last field.
QGroupBox *groupFields(const QString &caption, const QList<QWidget *> &fields, QWidget *between, QWidget *after)
{
    // Each field's parent is its cell, which holds the field and its label. The group takes the
    // place of the first cell in that cell's row.
    QWidget *firstCell = fields.first()->parentWidget();
    QBoxLayout *row = rowOf(firstCell);
    Q_ASSERT(row);
    auto *group = new QGroupBox(caption, firstCell->parentWidget());
    group->setFont(Look::verdana(10, true));
    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(8, 4, 8, 6);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(5);
    // The group is inserted before the first cell, so once the cells are removed it stands where
    // they were.
    row->insertWidget(row->indexOf(firstCell), group, 0);
    int column = 0;
    for (QWidget *field : fields) {
        QWidget *cell = field->parentWidget();
        // The cell's label moves into the group above its field: row 0 holds labels and row 1
        // holds fields.
        auto *label = cell->findChild<QLabel *>();
        label->setParent(group);
        field->setParent(group);
        grid->addWidget(label, 0, column, Qt::AlignLeft | Qt::AlignBottom);
        grid->addWidget(field, 1, column);
        // The emptied cell is taken out of the row and deleted. Its label and field survive only
        // because they were reparented first.
        row->removeWidget(cell);
        delete cell;
        ++column;
        // Only after the first field does `between` take the next column, pushing the second field
        // one column right. For the time, hours sit in column 0, the colon in 1 and minutes in 2.
        if (between && column == 1) {
            between->setParent(group);
            grid->addWidget(between, 1, column++, Qt::AlignCenter);
        }
    }
    // `after` spans both rows in the column after the last field. In the date group, lblAnno sits
    // in column 2, to the right of day and month.
    if (after) {
        after->setParent(group);
        grid->addWidget(after, 0, column, 2, 1, Qt::AlignLeft | Qt::AlignBottom);
    }
    return group;
}

// "before" [field] "after" on one line, in the field's cell.
void inLine(QWidget *field, QWidget *after)
{
    // The field's cell must have a grid layout. Its label and the field are placed again in
    // columns 0 and 1 of row 0, with `after` in column 2.
    QWidget *cell = field->parentWidget();
    auto *grid = qobject_cast<QGridLayout *>(cell->layout());
    Q_ASSERT(grid);
    auto *before = cell->findChild<QLabel *>();
    grid->removeWidget(before);
    grid->removeWidget(field);
    after->setParent(cell);
    grid->addWidget(before, 0, 0, Qt::AlignVCenter);
    grid->addWidget(field, 0, 1);
    grid->addWidget(after, 0, 2, Qt::AlignVCenter);
    // The empty column 3 takes the spare width, so the three pieces stay together at the left.
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(3, 1);
}

}  // namespace

// --- texts -----------------------------------------------------------------------------------

QString TfrmScadenzario::yearWarning() { return YearWindow::yearWarning(); }

// The pattern also shows this text after it inserts a new card (scadenzarioConfig).
QString TfrmScadenzario::insertedText()
{
    return QStringLiteral("La scheda corrente è stata salvata in archivio.");
}

// Built around the date as lblData holds it, for a day the month lacks, such as 31/02/2014, which
// beforeSave refuses.
QString TfrmScadenzario::dateMissingText(const QString &date)
{
    return QStringLiteral("Attenzione: la data ") + date + QStringLiteral(" non esiste.\n\r\n\r") +
           QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida.");
}

// --- creation --------------------------------------------------------------------------------

TfrmScadenzario::TfrmScadenzario(QWidget *parent) : RecordWindow(parent)
{
    // The widgets are built later through LazyBuild, so until FormCreate runs the window has none
    // of its components.
    setObjectName(QStringLiteral("frmScadenzario"));
    LazyBuild::later(this, [this] { FormCreate(); });
}

void TfrmScadenzario::FormCreate()
{
    setWindowTitle(kCaption);
    Look::maximised(this);
    Look::gradient(this, Look::firebrick4(), Qt::white);
    auto *panels = new QVBoxLayout(this);
    panels->setContentsMargins(0, 0, 0, 0);
    panels->setSpacing(0);

    // The record panel: the pattern's layout, built on a page of its own so that the start
    // panel can take its place.
    m_recordPage = new QWidget(this);
    // Stretch 1 lets the record page fill the window. The start panel goes in the same layout, and
    // showStartPanel keeps only one of the two visible.
    panels->addWidget(m_recordPage, 1);
    buildLayout(scadenzarioLayout(), m_recordPage);
    // Set again after buildLayout; the layout carries the same caption.
    setWindowTitle(kCaption);

    // The date (day, month and the open year) and the time (hours : minutes) in their groups,
    // the notice days between their two texts.
    auto *lblAnno = Names::child<QLabel>(this, QStringLiteral("lblAnno"));
    // ANNO stays as the text until btnApriClick writes the opened year here.
    lblAnno->setText(QStringLiteral("ANNO"));
    lblAnno->setFont(Look::verdana(26, true));
    Look::textColour(lblAnno, Look::crimson());
    // Shown although kFields makes it Hidden, because groupFields places it to the right of day
    // and month.
    lblAnno->show();
    // Day and month join one group, with lblAnno at their right.
    groupFields(QStringLiteral(" Data scadenza: "),
                {component(QStringLiteral("txtGiorno")), component(QStringLiteral("txtMese"))},
                nullptr, lblAnno);
    // Created without a parent; groupFields gives it the group as its parent.
    QLabel *colon = textLabel(QStringLiteral(":"), nullptr);
    colon->setFont(Look::verdana(14, true));
    groupFields(QStringLiteral(" Ora appuntamento: "),
                {component(QStringLiteral("txtOreApp")), component(QStringLiteral("txtMinutiApp"))},
                colon, nullptr);
    // The notice days read as one line: the label, the field, then the trailing text.
    inLine(component(QStringLiteral("txtAvviso")), textLabel(QStringLiteral("giorni prima della scadenza."), nullptr));

    // Each combo is installed and stored in m_combos, in kCombos order, for beforeSave and
    // cardDuplicated.
    for (const QString &name : kCombos) {
        auto *c = Names::child<QComboBox>(this, name);
        PickCombo::install(c);
        m_combos.append(c);
    }
    // Hours and minutes start at 00, matching the blank values in scadenzarioConfig.
    Names::child<QComboBox>(this, QStringLiteral("txtOreApp"))->setEditText(QStringLiteral("00"));
    Names::child<QComboBox>(this, QStringLiteral("txtMinutiApp"))->setEditText(QStringLiteral("00"));
    auto *costo = Names::child<QLineEdit>(this, QStringLiteral("txtCosto"));
    costo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The cost starts at zero and is right-aligned, then AmountField is installed on it.
    costo->setText(Amount::zero());
    AmountField::install(costo);

    // cmdNuovo goes through subNuovoRecord so that the year, date and time survive a new card. The
    // pattern's own new-card command was cleared in scadenzarioConfig.
    onClick("cmdNuovo", &TfrmScadenzario::subNuovoRecord);
    onClick("cmdTrova", &TfrmScadenzario::cmdTrovaClick);
    onClick("cmdImporta", &TfrmScadenzario::cmdImportaClick);
    onClick("cmdStampa", &TfrmScadenzario::cmdStampaClick);
    onClick("cmdEsporta", &TfrmScadenzario::cmdEsportaClick);
    onClick("cmdDaConfermare", &TfrmScadenzario::cmdDaConfermareClick);
    onClick("cmdDaEffettuare", &TfrmScadenzario::cmdDaEffettuareClick);
    onClick("cmdEffettuate", &TfrmScadenzario::cmdEffettuateClick);
    onClick("impPag", &TfrmScadenzario::impPagClick);
    onClick("btnCodFisc", &TfrmScadenzario::btnCodFiscClick);
    setupRecord(scadenzarioConfig(this));

    // The start panel comes after the pattern's hints: it shows none.
    panAvvio = buildStartPanel();
    // Index 0 puts the start panel ahead of the record page in the same layout. Both have stretch
    // 1, and only one is shown at a time.
    panels->insertWidget(0, panAvvio, 1);
    // Sizes can be matched only once both panels exist.
    matchPanels();
    showStartPanel(true);
}

// The two panels are of one size in one place, only one of them showing: the start panel's box
// and the record panel take the larger of their two sizes, and each is centred in the same area,
// the window less the record panel's status strip, so that nothing moves when a year opens.
void TfrmScadenzario::matchPanels()
{
    QWidget *record = component(QStringLiteral("panContainer"));
    // expandedTo takes width and height separately. A record panel of 900x500 and a start box of
    // 700x600 both become 900x600.
    const QSize size = record->sizeHint().expandedTo(m_startBox->sizeHint());
    record->setFixedSize(size);
    m_startBox->setFixedSize(size);
    // The spacer under the start box is as tall as the status strip panInfo. The box is then
    // centred in the same area as the record panel, which sits above that strip.
    m_stripRoom->changeSize(0, component(QStringLiteral("panInfo"))->sizeHint().height(),
                            QSizePolicy::Minimum, QSizePolicy::Fixed);
    // Invalidated so that the start panel's layout applies the new fixed sizes.
    panAvvio->layout()->invalidate();
}

QWidget *TfrmScadenzario::buildStartPanel()
{
    // A centring grid holds the framed box in its middle cell, with the strip's room at the
    // bottom. The box has the title, then two columns: the year and the imminent notice on the
    // left, and the calendar with its view buttons on the right. Help and exit sit below.
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panAvvio"));
    auto *page = new QVBoxLayout(panel);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    auto *centre = new QGridLayout;
    centre->setContentsMargins(0, 0, 0, 0);
    // Stretch in rows and columns 0 and 2 keeps the box in the centre cell (1,1) at its fixed
    // size.
    centre->setRowStretch(0, 1);
    centre->setRowStretch(2, 1);
    centre->setColumnStretch(0, 1);
    centre->setColumnStretch(2, 1);
    page->addLayout(centre, 1);
    // Zero high until matchPanels gives it the height of the status strip.
    m_stripRoom = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    page->addItem(m_stripRoom);
    auto *box = new QFrame(panel);
    m_startBox = box;
    Look::solid(box, Look::floralWhite());
    box->setFrameShape(QFrame::StyledPanel);
    centre->addWidget(box, 1, 1);
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(24, 16, 24, 16);
    v->setSpacing(14);

    // Makes a named, word-wrapped Verdana label in the box; it is 11 points and regular unless the
    // caller says otherwise.
    auto text = [box](const char *name, const QString &t, int size = 11, bool bold = false) {
        auto *l = new QLabel(t, box);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(Look::verdana(size, bold));
        l->setWordWrap(true);
        return l;
    };

    v->addWidget(new PictureView(box, QStringLiteral("imgTitolo"),
                                 ShellPictures::banner(QStringLiteral("Scadenzario e appuntamenti"), QSize(620, 56),
                                                       Look::firebrick4(), 34)),
                 0, Qt::AlignHCenter);

    auto *columns = new QHBoxLayout;
    columns->setSpacing(30);
    v->addLayout(columns);

    // The year to open.
    auto *year = new QVBoxLayout;
    year->setSpacing(8);
    year->addWidget(
        text("lblInfo05", QStringLiteral("Accedi all'archivio annuale per inserire o modificare le scadenze.")));
    year->addWidget(text("lblApri", QStringLiteral("Indicare l'anno solare e premere Apri.")));
    auto *yearRow = new QHBoxLayout;
    txtAnno = new QLineEdit(box);
    txtAnno->setObjectName(QStringLiteral("txtAnno"));
    txtAnno->setFont(Look::verdana(24, true));
    txtAnno->setAlignment(Qt::AlignCenter);
    txtAnno->setFixedWidth(140);
    // The typing rule is not the only guard: btnApriClick checks the year again.
    FieldRules::yearOnly(txtAnno);
    btnApri = new QPushButton(QStringLiteral("Apri"), box);
    btnApri->setObjectName(QStringLiteral("btnApri"));
    // No auto-default on the button; FieldRules::enterMovesTo ties Enter in txtAnno to it instead.
    btnApri->setAutoDefault(false);
    btnApri->setFont(Look::verdana(12, true));
    btnApri->setMinimumHeight(44);
    FieldRules::enterMovesTo(txtAnno, btnApri);
    yearRow->addWidget(txtAnno);
    yearRow->addWidget(btnApri);
    yearRow->addStretch(1);
    year->addLayout(yearRow);
    // Hidden holder of the opened file's full path, whose text the record pattern reads as its
    // archive. "FilePath" stays as the text until a year is opened.
    lblFile = new QLabel(QStringLiteral("FilePath"), box);
    lblFile->setObjectName(QStringLiteral("lblFile"));
    lblFile->hide();
    year->addStretch(1);

    // The imminent entries.
    year->addWidget(text("lblInfo06", QStringLiteral("Visualizza le scadenze imminenti."), 11, true));
    imgPresenti = new PictureView(box, QStringLiteral("imgPresenti"),
                                  ShellPictures::banner(QStringLiteral("CI SONO SCADENZE IMMINENTI"), QSize(420, 48),
                                                        Look::signalRed(), 24));
    imgAssenti = new PictureView(box, QStringLiteral("imgAssenti"),
                                 ShellPictures::banner(QStringLiteral("NESSUNA SCADENZA IMMINENTE"), QSize(420, 48),
                                                       Look::signalBlue(), 24));
    // The "no imminent entries" picture shows at first. FormShow sets the two pictures once the
    // file has been read.
    imgPresenti->hide();
    year->addWidget(imgPresenti);
    year->addWidget(imgAssenti);
    auto *okRow = new QHBoxLayout;
    okRow->addWidget(text("lblOK", QStringLiteral("Premere OK per ottenere l'elenco delle scadenze.")));
    // FormShow enables it only when it finds an imminent entry.
    btnOK = new QPushButton(QStringLiteral("OK"), box);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setAutoDefault(false);
    btnOK->setFont(Look::verdana(12, true));
    btnOK->setMinimumHeight(40);
    okRow->addWidget(btnOK);
    okRow->addStretch(1);
    year->addLayout(okRow);
    columns->addLayout(year, 1);

    // The calendar and the day and month views.
    auto *cal = new QVBoxLayout;
    cal->setSpacing(4);
    cal->addWidget(text("lblInfo01", QStringLiteral("Selezionare una data dal calendario")));
    cal->addWidget(text("lblInfo02", QStringLiteral("e fare clic sui pulsanti in calce per")));
    cal->addWidget(text("lblInfo03", QStringLiteral("visualizzare le scadenze relative a")));
    cal->addWidget(text("lblInfo04", QStringLiteral("un giorno o a un mese dell'anno.")));
    calAppuntamenti = new QCalendarWidget(box);
    calAppuntamenti->setObjectName(QStringLiteral("calAppuntamenti"));
    calAppuntamenti->setGridVisible(true);
    calAppuntamenti->setFirstDayOfWeek(Qt::Monday);
    calAppuntamenti->setMinimumSize(360, 240);
    // Today, once: the calendar keeps the user's choice for the rest of the run.
    calAppuntamenti->setSelectedDate(DateText::today());
    cal->addWidget(calAppuntamenti);
    auto *views = new QHBoxLayout;
    btnGiorno = new ClickImage(box, QStringLiteral("btnGiorno"), QStringLiteral("SCADENZE DEL GIORNO"),
                               Pictures::tile(QStringLiteral("1"), Look::firebrick4(), 40));
    btnMese = new ClickImage(box, QStringLiteral("btnMese"), QStringLiteral("SCADENZE DEL MESE"),
                             Pictures::tile(QStringLiteral("31"), Look::firebrick4(), 40));
    for (ClickImage *b : {btnGiorno, btnMese}) {
        b->setFont(Look::verdana(9, true));
        // Each view button is fixed at its own size hint so that it does not stretch with the
        // calendar.
        b->setFixedSize(b->sizeHint());
        views->addWidget(b, 0, Qt::AlignCenter);
    }
    cal->addLayout(views);
    columns->addLayout(cal, 0);

    // Help and exit.
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    auto *imgGuida = new ClickImage(box, QStringLiteral("imgGuida"), QString(),
                                    Pictures::tile(QStringLiteral("?"), Look::dodgerBlue(), 40));
    auto *imgEsci = new ClickImage(box, QStringLiteral("imgEsci"), QString(),
                                   Pictures::tile(QStringLiteral("✖"), Look::firebrick(), 40));
    bottom->addWidget(imgGuida);
    bottom->addWidget(imgEsci);
    v->addLayout(bottom);

    // The start panel's controls lead to opening a year, the imminent view, the day and month
    // views, help and closing.
    connect(btnApri, &QPushButton::clicked, this, &TfrmScadenzario::btnApriClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmScadenzario::btnOKClick);
    connect(btnGiorno, &ClickImage::clicked, this, &TfrmScadenzario::btnGiornoClick);
    connect(btnMese, &ClickImage::clicked, this, &TfrmScadenzario::btnMeseClick);
    connect(imgGuida, &ClickImage::clicked, this, &TfrmScadenzario::imgGuidaClick);
    connect(imgEsci, &ClickImage::clicked, this, &TfrmScadenzario::imgEsciClick);
    return panel;
}

// Shows one panel and hides the other. panContainer, whose size matchPanels fixes, is shown or
// hidden together with the record page.
void TfrmScadenzario::showStartPanel(bool start)
{
    panAvvio->setVisible(start);
    m_recordPage->setVisible(!start);
    component(QStringLiteral("panContainer"))->setVisible(!start);
}

// --- the start panel -------------------------------------------------------------------------

void TfrmScadenzario::FormShow()
{
    // Every showing starts on the start panel with this year typed in as four digits, padded with
    // leading zeros, and refreshes the imminent notice.
    setWindowTitle(kCaption);
    showStartPanel(true);
    txtAnno->setText(QStringLiteral("%1").arg(DateText::today().year(), 4, 10, QLatin1Char('0')));
    txtAnno->setFocus(Qt::OtherFocusReason);

    // A file that cannot be read leaves the notice as it was, silently.
    const std::optional<bool> imminent = anyImminent();
    if (!imminent)
        return;
    imgAssenti->setVisible(!*imminent);
    imgPresenti->setVisible(*imminent);
    btnOK->setEnabled(*imminent);
    // The warning sound plays only when an imminent entry exists; closeEvent stops it.
    if (*imminent)
        Platform::playSound(Platform::programFile(QStringLiteral("Avviso.mp3")));
}

std::optional<bool> TfrmScadenzario::anyImminent() const
{
    // This year's file, created empty when missing, whatever year the record panel has open.
    ArchiveFile file(Scadenza::layout(), Scadenza::todaysFile().path());
    // If the file cannot be opened, the result is nothing, and FormShow leaves the notice as it
    // was.
    if (!file.open(ArchiveFile::Read))
        return std::nullopt;
    const QDate today = DateText::today();
    bool found = false;
    // An entry whose date or notice cannot be read is passed over: the next ones still count.
    const bool ok = file.scan([&](const CardView &entry, qint64) {
        // found holds the latest entry's result. Returning false stops the scan at the first
        // imminent entry, so found stays true from then on.
        found = Scadenza::isImminent(entry, today).value_or(false);
        return !found;
    });
    file.close();
    // If the scan reports failure after an imminent entry was already seen, that entry still
    // counts. A failure with none found gives nothing, and a scan that completes with none found
    // gives false.
    if (!ok && !found)
        return std::nullopt;
    return found;
}

void TfrmScadenzario::btnApriClick()
{
    // Exactly four digits, typed or pasted: nothing else becomes part of the file's name.
    const QString year = txtAnno->text();
    if (!YearWindow::isYear(year)) {
        Platform::warning(this, yearWarning());
        txtAnno->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The path is the program's file for that year, such as 2014.sca, and from now on the record
    // pattern reads it from lblFile.
    lblFile->setText(Platform::programFile(Scadenza::fileName(year)));
    // lblAnno receives the year before subNuovoRecord runs, and subNuovoRecord keeps it across the
    // new card.
    FieldRules::setTextOf(component(QStringLiteral("lblAnno")), year);
    setWindowTitle(kCaption + QStringLiteral(" anno ") + year);
    showStartPanel(false);
    // Starts with a blank card in the opened year.
    subNuovoRecord();
}

// Each view and list opens as a secondary window of this one.
void TfrmScadenzario::btnOKClick() { Platform::runSecondary<TfrmExpImminenti>(this); }
void TfrmScadenzario::btnGiornoClick() { Platform::runSecondary<TfrmExpGiornaliere>(this); }
void TfrmScadenzario::btnMeseClick() { Platform::runSecondary<TfrmExpMensili>(this); }
// Help on the start panel is the same help command as on the record panel.
void TfrmScadenzario::imgGuidaClick() { cmdGuidaClick(); }
void TfrmScadenzario::imgEsciClick() { close(); }

void TfrmScadenzario::closeEvent(QCloseEvent *e)
{
    // Unsaved edits are dropped; the next showing starts from the start panel again.
    Platform::stopSound();
    showStartPanel(true);
    RecordWindow::closeEvent(e);
}

// --- the record panel ------------------------------------------------------------------------

void TfrmScadenzario::subNuovoRecord()
{
    // The open year and the date and time built by the last save stay.
    QStringList kept;
    // The three labels are read before cmdNuovoClick clears the card, then written back in the
    // same order, with i walking through kept.
    for (const char *name : {"lblAnno", "lblData", "lblOra"})
        kept.append(FieldRules::textOf(component(QString::fromLatin1(name))));
    cmdNuovoClick();
    int i = 0;
    for (const char *name : {"lblAnno", "lblData", "lblOra"})
        FieldRules::setTextOf(component(QString::fromLatin1(name)), kept.at(i++));
}

QString TfrmScadenzario::trimmedText(const char *name) const
{
    // The component's text after trimCodes; the checks and the built date use this form.
    return Text::trimCodes(FieldRules::textOf(component(QString::fromLatin1(name))));
}

// Warns, puts the focus on the field at fault and returns false, so beforeSave can return the
// result directly.
bool TfrmScadenzario::refuse(const QString &warning, const char *focus)
{
    Platform::warning(this, warning);
    focusField(component(QString::fromLatin1(focus)));
    return false;
}

// A false result refuses the save, and every path that warns returns false. The steps run in
// order: the combos lose their selection, an empty cost becomes zero, the field checks run, lblOra
// is written, the month is checked, lblData is built, and finally the date itself is checked.
bool TfrmScadenzario::beforeSave()
{
    // The combos lose their list selection and keep their texts.
    for (QComboBox *c : m_combos)
        PickCombo::deselectKeepingText(c);
    auto *costo = qobject_cast<QLineEdit *>(component(QStringLiteral("txtCosto")));
    // An empty cost is saved as zero rather than refused.
    if (Text::trimCodes(costo->text()).isEmpty())
        costo->setText(Amount::zero());

    for (const Check &c : kChecks) {
        const qsizetype n = trimmedText(c.component).size();
        // A twoDigits check needs a trimmed length of at least 2, and the others need at least 1.
        // For example, a day of "7" fails the second txtGiorno check.
        if (c.twoDigits ? n < 2 : n == 0)
            return refuse(QString::fromUtf8(c.warning), c.component);
    }

    // Example: hours 09 and minutes 30 give 09:30.
    FieldRules::setTextOf(component(QStringLiteral("lblOra")),
                          trimmedText("txtOreApp") + QLatin1Char(':') + trimmedText("txtMinutiApp"));
    // A month text without a month number (0) is refused before any date is built.
    if (DateText::monthNumber(trimmedText("txtMese")) == 0)
        return refuse(QString::fromUtf8(kMonthWarning), "txtMese");
    // Builds the date from the day, the month and the open year. lblData holds it even when the
    // check below refuses it. Example: day 15, the third month and 2014 give 15/03/2014, the form
    // that isImminent later reads.
    const QString date = DateText::build(trimmedText("txtGiorno"), trimmedText("txtMese"), trimmedText("lblAnno"));
    FieldRules::setTextOf(component(QStringLiteral("lblData")), date);
    // A day the month lacks, such as 31 in the fourth month, is refused with a plain message
    // rather than a warning, and the focus goes back to the day.
    if (!DateText::isDate(Text::trimCodes(date))) {
        Platform::plain(this, dateMissingText(Text::trimCodes(date)));
        focusField(component(QStringLiteral("txtGiorno")));
        return false;
    }
    return true;
}

// After a duplicate, each combo loses its list index but keeps the text it shows, as
// deselectKeepingText does in beforeSave.
void TfrmScadenzario::cardDuplicated()
{
    for (QComboBox *c : m_combos) {
        const QString text = c->currentText();
        // Index -1 clears the selection, and setting the edit text afterwards restores what was
        // shown.
        c->setCurrentIndex(-1);
        c->setEditText(text);
    }
}

// --- the archive's own commands --------------------------------------------------------------

void TfrmScadenzario::cmdTrovaClick()
{
    // The search window runs with the tag Scadenzario.
    SearchWindow::run<TfrmTrovaScadenzario>(this, QStringLiteral("Scadenzario"));
}

// The preview is reached by the click of cmdImporta (kCommands).
void TfrmScadenzario::cmdImportaClick() { SchedaScadenza::anteprima(this); }
void TfrmScadenzario::cmdStampaClick() { SchedaScadenza::stampa(this); }
void TfrmScadenzario::cmdEsportaClick() { Platform::runSecondary<TfrmExpScadenzario>(this); }
void TfrmScadenzario::cmdDaConfermareClick() { Platform::runSecondary<TfrmDaConfermare>(this); }
// Da effettuare opens TfrmConfermati, and Effettuati (below) opens TfrmNonConfermati.
void TfrmScadenzario::cmdDaEffettuareClick() { Platform::runSecondary<TfrmConfermati>(this); }
void TfrmScadenzario::cmdEffettuateClick() { Platform::runSecondary<TfrmNonConfermati>(this); }
// The tag scadenzario selects the copy that kTargets registers. A chosen contact's Cliente,
// CodFisc, Zona, Questioni, TelCel and Recapito fill txtPagatore, txtCodFisc, txtNumTessera,
// txtCarica, txtTelCel and txtRecapito.
void TfrmScadenzario::impPagClick() { ContactPicker::pick(this, QStringLiteral("scadenzario")); }
// Checks the tax code as it is typed, trimmed.
void TfrmScadenzario::btnCodFiscClick() { CheckButtons::taxCode(this, trimmedText("txtCodFisc")); }
