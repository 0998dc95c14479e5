/*
 * Builds the projects record window. A header section is always shown, and five pages below it are
 * chosen by a column of tabs. The RecordWindow pattern lays the window out from kFields, kCommands
 * and kFieldButtons, and refertiConfig binds it to the year's card file. The constructor defers
 * FormCreate through LazyBuild. FormCreate then builds the layout, the hidden file label, the
 * pages and the field rules, connects the window's own commands, calls setupRecord and shows the
 * first page. Registrations made at namespace scope tell the shared attachment, RTF, contact and
 * date dialogs which fields of frmReferti they use, keyed by the tag "referti".
 */
#include "archives/projects/Referti.h"

#include "archives/projects/ExpReferti.h"
#include "archives/projects/ProgettiGuida.h"
#include "archives/projects/ProgettiScaduti.h"
#include "archives/projects/ProgettoCard.h"
#include "archives/projects/TrovaProgetti.h"
#include "core/Amount.h"
#include "core/Names.h"
#include "core/TextRules.h"
#include "dialogs/ContactPicker.h"
#include "dialogs/CreaRTF.h"
#include "dialogs/Targets.h"
#include "patterns/RecordParts.h"
#include "patterns/StandardCommands.h"
#include "platform/LazyBuild.h"
#include "platform/WindowRegistry.h"
#include "widgets/AmountField.h"
#include "widgets/ClickImage.h"
#include "widgets/FieldRules.h"
#include "widgets/LabelSource.h"
#include "widgets/Look.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

// The macro takes the class and the global pointer that the header declares.
VELMORA_WINDOW(TfrmReferti, frmReferti)

// What the shared dialogs fill in this window, or read from it, by their callers' tags.
const bool kTargets = Targets::add({
    Targets::Attach{"referti", "frmReferti"},
    Targets::Sheet{"referti", "frmReferti", "Scheda_Progetto.rtf", "SCHEDA RIEPILOGATIVA PROGETTO",
                   "Questa procedura esporterà la scheda del progetto corrente in un documento in formato RTF."
                   "\r\n\r\nSi conferma la creazione del file?",
                   {{"Nome progetto", "txtNome"},
                    {"Codice identificativo", "txtCodice"},
                    {"Ambito", "txtAmbito"},
                    {"Descrizione sintetica", "txtDescrizione"},
                    {"Data inizio", "txtDataInizio"},
                    {"Data scadenza", "txtDataScade"},
                    {"Costo preventivato", "txtCostoPrev"},
                    {"Stato avanzamento", "txtStato"},
                    {"Responsabile", "txtResponsabile"},
                    {"Telefono preferenziale", "txtRecapito"},
                    {"Obiettivi finali", "txtObiettivi"},
                    {"Questioni in sospeso", "txtQuestioni"},
                    {"Fasi previste", "txtFasi"},
                    {"Membri del team e compiti assegnati", "txtMembri"},
                    {"Totale partecipanti", "txtTotMembri"},
                    {"Materiali e strumenti", "txtMateriali"},
                    {"Tecniche di lavoro", "txtTecniche"},
                    {"Compiti espletati", "txtEspletate"},
                    {"Compiti da svolgere", "txtSvolgere"},
                    {"Elenco costi preventivati", "txtCosti"},
                    {"Pagamenti effettuati", "txtEffettuati"},
                    {"Pagamenti da effettuare", "txtEffettuare"},
                    {"Totale importi versati alla data attuale", "txtTotCosti"},
                    {"Annotazioni", "txtAnnotazioni"}}},
    Targets::Contact{"referti", "frmReferti", {{"txtResponsabile", "Cliente"}, {"txtRecapito", "Recapito"}}},
});

namespace {

// --- the fields ----------------------------------------------------------------------------

using Kind = RecordLayout::Kind;

// Section 0 is always shown; sections 1 to 5 are the pages.
const QList<RecordLayout::Field> kFields = {
    {"txtNome", "Nome progetto:", 0, 0, 4, Kind::Edit},
    {"txtCodice", "Codice identificativo:", 0, 0, 2, Kind::Edit},
    {"txtAmbito", "Ambito:", 0, 0, 2, Kind::Edit},
    {"txtAnnotazioni", "Annotazioni:", 0, 1, 1, Kind::Memo},

    {"txtDescrizione", "Descrizione sintetica:", 1, 0, 1, Kind::Edit},
    {"txtDataInizio", "Data inizio:", 1, 1, 0, Kind::Date, nullptr, "referti_datainizio"},
    {"txtDataScade", "Data scadenza:", 1, 1, 0, Kind::Date, nullptr, "referti_datascade"},
    {"txtCostoPrev", "Costo preventivato:", 1, 1, 2, Kind::Edit},
    {"txtStato", "Stato avanzamento:", 1, 1, 3, Kind::Edit},
    {"txtResponsabile", "Responsabile:", 1, 2, 3, Kind::Edit, "impResponsabile"},
    {"txtRecapito", "Telefono preferenziale:", 1, 2, 2, Kind::Edit},
    {"txtObiettivi", "Obiettivi finali:", 1, 3, 1, Kind::Edit},
    {"txtQuestioni", "Questioni in sospeso:", 1, 4, 1, Kind::Edit},
    {"txtFasi", "Fasi previste:", 1, 5, 4, Kind::Memo},
    {"chkTerminato", "Progetto terminato", 1, 5, 1, Kind::Check},

    {"txtMembri", "Membri del team e compiti assegnati:", 2, 0, 1, Kind::Memo},
    {"txtTotMembri", "Totale partecipanti:", 2, 1, 0, Kind::Centred},

    {"txtMateriali", "Materiali e strumenti:", 3, 0, 1, Kind::Memo},
    {"txtTecniche", "Tecniche di lavoro:", 3, 1, 1, Kind::Memo},

    {"txtEspletate", "Attività espletate:", 4, 0, 1, Kind::Memo},
    {"txtSvolgere", "Attività da svolgere:", 4, 1, 1, Kind::Memo},

    {"txtCosti", "Elenco costi preventivati:", 5, 0, 1, Kind::Memo},
    {"txtEffettuati", "Pagamenti effettuati:", 5, 1, 1, Kind::Memo},
    {"txtEffettuare", "Pagamenti da effettuare:", 5, 2, 1, Kind::Memo},
    {"txtTotCosti", "TOTALE IMPORTI VERSATI ALLA DATA ATTUALE:", 5, 3, 1, Kind::Edit},
};

// The date picker's rows: one per date field of the table, tagged as the field is.
const bool kDateTargets = Targets::add(RecordLayout::dateTargets("frmReferti", kFields));

// The pages: tab name, caption of the tab, glyph, and the field that a click on the tab focuses.
struct PageDef {
    // Becomes part of the panel's name and of both tab commands: Costi gives panCosti, btnCosti_A
    // and btnCosti_B.
    const char *name;
    const char *caption;
    // Stored as UTF-8 and decoded with fromUtf8 in buildPages, so any non-ASCII glyph must stay
    // UTF-8 encoded.
    const char *glyph;
    // Must name a field that lies inside the page at the same index, as buildPages asserts;
    // chooseSection focuses it.
    const char *first;
};
// Entry i is section i + 1 of kFields, page i of the stack, and handlers[i] in buildPages, so all
// four must keep the same order. The glyphs repeat those in sectionGlyphs after its first glyph.
const PageDef kPages[] = {
    {"Descrizione", "Descrizione", "ℹ", "txtDescrizione"},
    {"Partecipanti", "Partecipanti", "☺", "txtMembri"},
    {"Materiali", "Materiali", "⚒", "txtMateriali"},
    {"Registro", "Registro", "✍", "txtEspletate"},
    {"Costi", "Costi", "€", "txtCosti"},
};

// --- the commands --------------------------------------------------------------------------

const QList<RecordLayout::Command> kCommands = {
    StandardCommands::command("cmdNuovo", "Prepara la schermata per l'inserimento di una nuova scheda."),
    StandardCommands::command("cmdDuplica",
                              "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."),
    StandardCommands::command("cmdSalva", "Salva la scheda corrente in archivio."),
    StandardCommands::command("cmdTrova", "Trova una scheda in archivio."),
    StandardCommands::command("cmdFile", "Allega file alla scheda corrente."),
    {"cmdStampa", "Stampa", "RTF", Look::midnightBlue(), "Stampa la scheda riepilogativa del progetto corrente."},
    StandardCommands::command("cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."),
    {"cmdScaduti", "Scaduti", "⚠", Look::darkOrange(),
     "Visualizza il riepilogo dei progetti non ultimati alla data di scadenza."},
    StandardCommands::command("cmdGuida", "Visualizza la guida in linea."),
    StandardCommands::command("cmdEsci", "Esci da questa schermata di lavoro."),
};

// The name impResponsabile also appears in txtResponsabile's entry in kFields, and FormCreate
// connects its click.
const QList<RecordLayout::Command> kFieldButtons = {
    {"impResponsabile", "", "➜", Look::darkOrange(), "Importa i dati dall'archivio anagrafico dei contatti."},
};

// Both date fields share this hint through c.hints.
const char kDateHint[] = "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario.";

// --- what the pattern needs to know --------------------------------------------------------

RecordLayout refertiLayout()
{
    RecordLayout l;
    l.caption = QStringLiteral(" Velmora Pro 3.0 - Archivio progetti");
    l.gradientTop = Look::steelBlue();
    l.stripColour = Look::slateBlue();
    // Six glyphs: index 0 is for the always-shown section 0, and indexes 1 to 5 match kPages.
    l.sectionGlyphs = {"✎", "ℹ", "☺", "⚒", "✍", "€"};
    // Sections numbered from 1 up are pages, while section 0 stays above them; this agrees with
    // the section numbers in kFields.
    l.pagesFrom = 1;
    l.fields = kFields;
    l.commands = kCommands;
    l.toolbar = RecordLayout::Toolbar::Row;
    l.arrowsAfter = "cmdStampa";
    l.fieldButtons = kFieldButtons;
    return l;
}

// Takes the window because the archive is read from that window's own lblFile label. The label is
// created in FormCreate before setupRecord calls this function, so the order there matters.
RecordConfig refertiConfig(QWidget *window)
{
    RecordConfig c;
    c.layout = &Progetto::layout();
    c.archive = LabelSource::fromLabel(window, QStringLiteral("lblFile"));
    c.tag = QStringLiteral("referti");
    c.firstField = QStringLiteral("txtNome");
    // Each entry pairs a field with the message shown when that field is missing at save: six of
    // the card's fields are required.
    c.required = {
        {"txtNome", "Attenzione: per salvare la scheda è necessario indicare il nome del progetto."},
        {"txtCodice", "Attenzione: per salvare la scheda è necessario indicare il codice identificativo del progetto."},
        {"txtDataInizio", "Attenzione: per salvare la scheda è necessario indicare la data di inizio del progetto."},
        {"txtDataScade", "Attenzione: per salvare la scheda è necessario indicare la data di scadenza del progetto."},
        {"txtCostoPrev",
         "Attenzione: per salvare la scheda è necessario indicare il costo totale preventivato del progetto."},
        {"txtResponsabile",
         "Attenzione: per salvare la scheda è necessario indicare il nome del responsabile del progetto."},
    };
    // No Enter chain: Enter in an edit does nothing, in a memo it starts a new line.
    c.noEnterChain = true;
    // The participants' count accepts only digits; CountField also turns an emptied count into
    // "0".
    c.inputRules = {{"txtTotMembri", InputRule::DigitsQuantity}};
    // The total paid takes 10 typed characters, although its card field holds 12: a longer
    // stored total is still shown and saved whole.
    c.typingLimits = {{"txtTotCosti", 10}};
    // The values put into these fields for a blank card: zero amounts for the two money fields and
    // "0" for the count.
    c.blankValues = {{"txtCostoPrev", Amount::zero()}, {"txtTotCosti", Amount::zero()}, {"txtTotMembri", "0"}};
    c.hints = {{"txtDataInizio", kDateHint}, {"txtDataScade", kDateHint}};
    c.helpTitle = ProgettiGuida::title();
    c.helpParagraphs = ProgettiGuida::paragraphs();
    // Duplicating keeps every field but the attachments and the position, and touches no file.
    c.duplicateOpensArchive = false;
    // Selects the plain message kind for a failed save.
    c.saveFailure = Platform::MsgKind::Plain;
    return c;
}

// The participants' count: an empty text becomes "0" when the focus leaves it.
class CountField : public QObject {
public:
    // The filter is parented to the field, so it is deleted together with the field.
    explicit CountField(QLineEdit *field) : QObject(field), m_field(field) { field->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Only on focus-out, and only when the text is empty after Text::trimCodes. A count of
        // "12" is left alone, while an empty field becomes "0".
        if (e->type() == QEvent::FocusOut && Text::trimCodes(m_field->text()).isEmpty())
            m_field->setText(QStringLiteral("0"));
        // Returning false lets the focus event go on to the field itself, so the filter only adds
        // the "0".
        return false;
    }

private:
    QLineEdit *m_field;
};

}  // namespace

// The constructor only names the window; the components are built later by FormCreate through
// LazyBuild::later, not during construction.
TfrmReferti::TfrmReferti(QWidget *parent) : RecordWindow(parent)
{
    setObjectName(QStringLiteral("frmReferti"));
    LazyBuild::later(this, [this] { FormCreate(); });
}

void TfrmReferti::FormCreate()
{
    // This goes first: every component the later steps look up, including panContainer and its
    // stack, is created here.
    buildLayout(refertiLayout());
    // lblFile has to exist before setupRecord, because refertiConfig reads the archive from it.
    RecordParts::makeHidden(component(QStringLiteral("panContainer")), QStringLiteral("lblFile"));
    // This needs the QStackedWidget that buildLayout put in panContainer.
    buildPages();

    // The amount rules before the pattern's typing limits, which keep asking them.
    AmountField::install(Names::child<QLineEdit>(this, QStringLiteral("txtCostoPrev")), AmountField::Enter::Swallowed);
    AmountField::install(Names::child<QLineEdit>(this, QStringLiteral("txtTotCosti")), AmountField::Enter::Swallowed);
    // CountField is owned by its field, so the pointer is not kept.
    new CountField(Names::child<QLineEdit>(this, QStringLiteral("txtTotMembri")));

    // Only these five commands get handlers in this class.
    onClick("cmdTrova", &TfrmReferti::cmdTrovaClick);
    onClick("cmdScaduti", &TfrmReferti::cmdScadutiClick);
    onClick("cmdEsporta", &TfrmReferti::cmdEsportaClick);
    onClick("cmdStampa", &TfrmReferti::cmdStampaClick);
    onClick("impResponsabile", &TfrmReferti::impResponsabileClick);
    // This comes after the amount rules, as the comment above requires.
    setupRecord(refertiConfig(this));
    // Shows the first page without moving the focus, because selectSection, unlike chooseSection,
    // focuses no field.
    selectSection(1);
}

// The builder lays the five pages in one area below the header, all in the same place; a column
// of tabs at the left chooses the one shown.
void TfrmReferti::buildPages()
{
    QWidget *container = component(QStringLiteral("panContainer"));
    // Takes the first QStackedWidget under the container. The assertion expects exactly five
    // pages, one per kPages entry.
    m_stack = container->findChild<QStackedWidget *>();
    Q_ASSERT(m_stack && m_stack->count() == 5);
    auto *tabs = new QFrame(container);
    tabs->setObjectName(QStringLiteral("panSchede"));
    auto *column = new QVBoxLayout(tabs);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(6);

    using Handler = void (TfrmReferti::*)();
    // This follows the order of kPages, so handlers[i] answers the tab of page i.
    const Handler handlers[] = {&TfrmReferti::btnDescrizione_AClick, &TfrmReferti::btnPartecipanti_AClick,
                                &TfrmReferti::btnMateriali_AClick, &TfrmReferti::btnRegistro_AClick,
                                &TfrmReferti::btnCosti_AClick};
    for (int i = 0; i < 5; ++i) {
        const PageDef &d = kPages[i];
        Page p;
        p.first = component(QString::fromLatin1(d.first));
        p.panel = m_stack->widget(i);
        // Checks that each page's first field really lies on that page, so that chooseSection
        // never focuses a hidden field.
        Q_ASSERT(p.panel->isAncestorOf(p.first));
        p.panel->setObjectName(QStringLiteral("pan") + QLatin1String(d.name));

        // The clickable and the selected look of the tab lie in the same place.
        auto *slot = new QWidget(tabs);
        // A grid with both looks in cell 0,0 stacks them in one place; selectSection keeps one of
        // them visible at a time.
        auto *stack = new QGridLayout(slot);
        stack->setContentsMargins(0, 0, 0, 0);
        const QString caption = QString::fromUtf8(d.caption);
        const QString glyph = QString::fromUtf8(d.glyph);
        // The clickable look is slate grey and the selected look is steel blue, both 44 in size.
        p.clickable = RecordParts::makeCommand(slot, QStringLiteral("btn%1_A").arg(QLatin1String(d.name)), caption,
                                               glyph, Look::slateGrey(), 44);
        p.selected = RecordParts::makeCommand(slot, QStringLiteral("btn%1_B").arg(QLatin1String(d.name)), caption,
                                              glyph, Look::steelBlue(), 44);
        stack->addWidget(p.clickable, 0, 0, Qt::AlignCenter);
        stack->addWidget(p.selected, 0, 0, Qt::AlignCenter);
        // Only the clickable look is connected, so a click on the selected look of the current tab
        // does nothing.
        connect(p.clickable, &ClickImage::clicked, this, handlers[i]);
        column->addWidget(slot);
        // m_pages[i] is section i + 1, which selectSection and chooseSection rely on when they
        // index with n - 1.
        m_pages.append(p);
    }
    // The stretch keeps the tabs at the top of the column.
    column->addStretch(1);
    // At the left of the sections, below the toolbar.
    Names::child<QBoxLayout>(container, QStringLiteral("laySections"))->insertWidget(0, tabs);
}

// n must be between 1 and 5, since m_pages.at(n - 1) has no other entries. For n = 3, page index 2
// shows its selected look, the other four show their clickable look, and the stack shows
// panMateriali.
void TfrmReferti::selectSection(int n)
{
    m_section = n;
    for (int i = 0; i < m_pages.size(); ++i) {
        const bool on = i + 1 == n;
        m_pages[i].clickable->setVisible(!on);
        m_pages[i].selected->setVisible(on);
    }
    m_stack->setCurrentWidget(m_pages.at(n - 1).panel);
}

// Same as selectSection, but it also moves the focus to the page's first field as named in kPages.
void TfrmReferti::chooseSection(int n)
{
    selectSection(n);
    focusField(m_pages.at(n - 1).first);
}

// --- the projects window's own commands ------------------------------------------------------

void TfrmReferti::cmdTrovaClick()
{
    // Passes the tag this window uses with the shared dialogs.
    SearchWindow::run<TfrmTrovaProgetti>(this, QStringLiteral("referti"));
}

// The list reads the year's file through frmReferti's label, so it shows the year open in this
// window.
void TfrmReferti::cmdScadutiClick() { Platform::runSecondary<TfrmProgettiScaduti>(this); }

// The export grid likewise takes its file from this window's label.
void TfrmReferti::cmdEsportaClick() { Platform::runSecondary<TfrmExpReferti>(this); }

// The tag selects the Sheet target registered above: Scheda_Progetto.rtf, its confirmation text
// and its field list.
void TfrmReferti::cmdStampaClick() { CreaRTF::run(this, QStringLiteral("referti")); }

// The tag selects the Contact target registered above, which fills txtResponsabile and
// txtRecapito.
void TfrmReferti::impResponsabileClick() { ContactPicker::pick(this, QStringLiteral("referti")); }
