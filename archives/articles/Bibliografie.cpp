/*
 * Runs the article window. Its fields, toolbar and card settings are declared here as tables and
 * handed to RecordWindow, which reads, shows and saves the cards. Construction is deferred through
 * LazyBuild: FormCreate builds the layout, adds the hidden archive label, wires the window's three
 * own commands and only then calls setupRecord. The tag bibliografie ties the window to the shared
 * dialogs: the Targets entries for attachments and the RTF sheet, and the search window's loader.
 */
#include "archives/articles/Bibliografie.h"

#include "archives/articles/ArticoliGuida.h"
#include "archives/articles/ArticoloCard.h"
#include "archives/articles/ExpBibliografie.h"
#include "archives/articles/TrovaBibliografie.h"
#include "dialogs/CreaRTF.h"
#include "dialogs/Targets.h"
#include "patterns/RecordParts.h"
#include "patterns/StandardCommands.h"
#include "platform/LazyBuild.h"
#include "platform/WindowRegistry.h"
#include "widgets/LabelSource.h"
#include "widgets/Look.h"

#include <QLabel>

VELMORA_WINDOW(TfrmBibliografie, frmBibliografie)

// What the shared dialogs fill in this window, or read from it, by their callers' tags.
const bool kTargets = Targets::add({
    Targets::Attach{"bibliografie", "frmBibliografie"},
    Targets::Sheet{"bibliografie", "frmBibliografie", "Scheda_Articolo.rtf", "SCHEDA ARTICOLO",
                   "Questa procedura esporterà la scheda corrente in un documento in formato RTF."
                   "\r\n\r\nSi conferma la creazione del file?",
                   {{"Titolo articolo", "txtTitolo"},
                    {"Data pubblicazione", "txtDataPub"},
                    {"Genere", "txtGenere"},
                    {"Nome autore", "txtAutore"},
                    {"Nome testata", "txtTestata"},
                    {"Numero testata", "txtNumTestata"},
                    {"Testo articolo", "txtTesto"},
                    {"Sintesi", "txtSintesi"},
                    {"Valutazione", "txtValutazione"},
                    {"Note", "txtNote"}}},
});

namespace {

using Kind = RecordLayout::Kind;

// One row per field, in the order shown. The Sheet entry in kTargets names the same ten components
// for the RTF export, so a renamed field must be changed in both places.
const QList<RecordLayout::Field> kFields = {
    {"txtTitolo", "Titolo articolo:", 0, 0, 1, Kind::Edit},
    {"txtDataPub", "Data pubblicazione:", 0, 1, 1, Kind::Centred},
    {"txtGenere", "Genere:", 0, 1, 2, Kind::Edit},
    {"txtAutore", "Nome autore:", 0, 1, 3, Kind::Edit},
    {"txtTestata", "Nome testata:", 0, 2, 3, Kind::Edit},
    {"txtNumTestata", "Numero:", 0, 2, 1, Kind::Edit},
    {"txtTesto", "Testo articolo:", 1, 0, 1, Kind::Memo},
    {"txtSintesi", "Sintesi:", 2, 0, 1, Kind::Edit},
    {"txtValutazione", "Valutazione:", 2, 1, 1, Kind::Edit},
    {"txtNote", "Note:", 2, 2, 1, Kind::Edit},
};

// The standard commands keep their names, except the attach command, shown as cmdCartella. The RTF
// command belongs to this window alone.
const QList<RecordLayout::Command> kCommands = {
    StandardCommands::command("cmdNuovo", "Predisponi la schermata per l'inserimento di una nuova scheda."),
    StandardCommands::command("cmdSalva", "Salva la scheda corrente in archivio."),
    StandardCommands::command("cmdTrova", "Trova una scheda in archivio."),
    StandardCommands::like("cmdFile", "cmdCartella", "Allega file alla scheda corrente."),
    {"cmdWord", "Scheda RTF", "RTF", Look::midnightBlue(), "Esporta la scheda corrente in formato RTF."},
    StandardCommands::like("cmdEsporta", "cmdExcel",
                           "Esporta tutte le schede in archivio in un file di Microsoft Excel."),
    StandardCommands::command("cmdGuida", "Visualizza la pagina della guida sensibile al contesto."),
    StandardCommands::command("cmdEsci", "Esci da questa schermata di lavoro."),
};

RecordLayout bibliografieLayout()
{
    RecordLayout l;
    l.caption = QStringLiteral(" Velmora Pro 3.0 - Articoli giornalistici");
    l.gradientTop = Look::darkOliveGreen();
    l.stripColour = Look::slateBlue();
    l.sectionGlyphs = {"❝", "✍", "★"};
    l.fields = kFields;
    l.commands = kCommands;
    l.toolbar = RecordLayout::Toolbar::Row;
    // The navigation arrows follow the RTF command in the single toolbar row.
    l.arrowsAfter = "cmdWord";
    return l;
}

// The archive is not a fixed file: it is whatever the hidden label lblFile holds. That is why
// FormCreate makes the label before this config is built.
RecordConfig bibliografieConfig(QWidget *window)
{
    RecordConfig c;
    c.layout = &Articolo::layout();
    c.archive = LabelSource::fromLabel(window, QStringLiteral("lblFile"));
    c.tag = QStringLiteral("bibliografie");
    c.firstField = QStringLiteral("txtTitolo");
    // The article window's own names for the attach command; it has no duplicate.
    c.commands.attach = QStringLiteral("cmdCartella");
    c.commands.duplicate.clear();
    // The only required field, as the help text also says.
    c.required = {{"txtTitolo", "Attenzione: per salvare la scheda è necessario indicare il titolo dell'articolo."}};
    c.helpTitle = ArticoliGuida::title();
    c.helpParagraphs = ArticoliGuida::paragraphs();
    c.saveFailure = Platform::MsgKind::Plain;
    return c;
}

}  // namespace

TfrmBibliografie::TfrmBibliografie(QWidget *parent) : RecordWindow(parent)
{
    setObjectName(QStringLiteral("frmBibliografie"));
    LazyBuild::later(this, [this] { FormCreate(); });
}

void TfrmBibliografie::FormCreate()
{
    buildLayout(bibliografieLayout());
    RecordParts::makeHidden(component(QStringLiteral("panContainer")), QStringLiteral("lblFile"));
    onClick("cmdTrova", &TfrmBibliografie::cmdTrovaClick);
    onClick("cmdWord", &TfrmBibliografie::cmdWordClick);
    onClick("cmdExcel", &TfrmBibliografie::cmdExcelClick);
    setupRecord(bibliografieConfig(this));
}

void TfrmBibliografie::cmdTrovaClick()
{
    // The tag bibliografie is the one the search window's table pairs with loading into
    // frmBibliografie, so a chosen line is loaded back into this window.
    SearchWindow::run<TfrmTrovaBibliografie>(this, QStringLiteral("bibliografie"));
}

// The same tag selects the Sheet target registered above: Scheda_Articolo.rtf with its ten
// labelled fields.
void TfrmBibliografie::cmdWordClick() { CreaRTF::run(this, QStringLiteral("bibliografie")); }

// The export window takes its archive from this window's lblFile, so it lists the same year.
void TfrmBibliografie::cmdExcelClick() { Platform::runSecondary<TfrmExpBibliografie>(this); }
