/*
 * Runs the bills window: a card of one fixed file, shown as fields, a toolbar, a photograph panel
 * and a clear icon beside each date. Construction defers FormCreate through LazyBuild; FormCreate
 * builds the layout, inserts the photograph panel and the icons, wires the window's own commands,
 * sets the tab order and then calls setupRecord. Saving checks the required fields first, then
 * beforeSave. The hooks blankCard, cardDuplicated, cardShown, cardSaved and saveReported keep the
 * photograph in step with the card through m_photoFile, m_photoKept and m_photoNotSaved; the
 * photograph is written after the card.
 */
#include "archives/bills/Bolletta.h"

#include "archives/bills/AnteprimaPrev.h"
#include "archives/bills/BollettaCard.h"
#include "archives/bills/BollettaFoto.h"
#include "archives/bills/BollettaPictures.h"
#include "archives/bills/BolletteGuida.h"
#include "archives/bills/ExpBollette.h"
#include "archives/bills/Scadute.h"
#include "archives/bills/Sospesi.h"
#include "archives/bills/StampaBol.h"
#include "archives/bills/TrovaBollette.h"
#include "archives/bills/WebCam.h"
#include "archives/bills/Zoom.h"
#include "core/Amount.h"
#include "core/DateText.h"
#include "core/Names.h"
#include "core/TextRules.h"
#include "dialogs/Targets.h"
#include "patterns/RecordParts.h"
#include "patterns/StandardCommands.h"
#include "platform/LazyBuild.h"
#include "platform/WindowRegistry.h"
#include "widgets/AmountField.h"
#include "widgets/ClickImage.h"
#include "widgets/FieldRules.h"
#include "widgets/Look.h"
#include "widgets/PhotoBox.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

VELMORA_WINDOW(TfrmBolletta, frmBolletta)

// What the shared dialogs fill in this window, or read from it, by their callers' tags.
const bool kTargets = Targets::add({
    Targets::Attach{"bolletta", "frmBolletta"},
});

namespace {

using Kind = RecordLayout::Kind;

// --- the fields, in tab order ------------------------------------------------------------------

const QList<RecordLayout::Field> kFields = {
    {"txtConto", "Conto corrente n.", 0, 0, 2, Kind::Edit},
    {"txtImporto", "Importo: €", 0, 0, 1, Kind::Edit},
    {"txtIntestatario", "Intestatario C/C:", 0, 1, 1, Kind::Edit},
    {"txtCausale", "Causale:", 0, 1, 1, Kind::Edit},
    {"txtCodContratto", "Codice contratto:", 1, 0, 1, Kind::Edit},
    {"txtCodPod", "Codice POD / PRD:", 1, 0, 1, Kind::Edit},
    {"txtEsecutore", "Esecutore:", 1, 0, 1, Kind::Edit},
    {"txtCodCliente", "Codice Cliente:", 1, 1, 1, Kind::Edit},
    {"txtCodMigrazione", "Codice migrazione:", 1, 1, 1, Kind::Edit},
    {"txtTipoBolletta", "Tipo bolletta (es. luce, gas, acqua ecc.):", 2, 0, 2, Kind::Edit},
    {"txtFattura", "Bolletta / Fattura n.", 2, 0, 2, Kind::Edit},
    {"txtDataFat", "Data emissione:", 2, 0, 1, Kind::Centred},
    {"txtUfficio", "Ufficio e sportello:", 2, 1, 1, Kind::Edit},
    {"txtNote", "Note:", 2, 1, 2, Kind::Edit},
    {"chkPagato", "Pagato", 3, 0, 1, Kind::Check},
    {"txtDataSca", "Data scadenza:", 3, 0, 2, Kind::Date, nullptr, "datasca"},
    {"txtPreavviso", "Giorni preavviso:", 3, 0, 1, Kind::Centred},
    {"txtDataPag", "Data pagamento:", 3, 0, 2, Kind::Date, nullptr, "datapag"},
    {"txtTimbro", "Estremi timbro:", 3, 1, 1, Kind::Edit},
};

// The date picker's rows: one per date field of the table, tagged as the field is.
const bool kDateTargets = Targets::add(RecordLayout::dateTargets("frmBolletta", kFields));

// --- the toolbar and the clear icons ---------------------------------------------------------------

// The toolbar: the standard commands under the bills window's own names, and its two lists.
const QList<RecordLayout::Command> kCommands = {
    StandardCommands::like("cmdNuovo", "btnNuovo", "Predispone la schermata per l'inserimento di una nuova scheda."),
    StandardCommands::like("cmdDuplica", "btnDuplica",
                           "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."),
    StandardCommands::like("cmdSalva", "btnSalva", "Salva la scheda corrente in archivio."),
    StandardCommands::like("cmdTrova", "btnTrova", "Trova schede in archivio."),
    StandardCommands::like("cmdFile", "btnAllegati", "Allega file alla scheda corrente.", "Allegati"),
    StandardCommands::like("cmdAnteprima", "btnAnteprima", "Visualizza l'anteprima di stampa."),
    StandardCommands::like("cmdStampa", "btnStampa", "Stampa la scheda corrente."),
    {"btnScadenze", "Scadenze", "◷", Look::darkOrange(),
     "Visualizza il riepilogo delle bollette in scadenza o scadute e non pagate."},
    {"btnScadute", "Scadute", "⚠", Look::crimson(), "Visualizza il riepilogo delle bollette scadute e non pagate."},
    StandardCommands::like("cmdEsporta", "btnEsporta", "Esporta l'archivio in un foglio di Microsoft Excel."),
    StandardCommands::like("cmdGuida", "btnGuida", "Visualizza la pagina della guida sensibile al contesto."),
    StandardCommands::like("cmdEsci", "btnEsci", "Esci da questa schermata di lavoro."),
};

// The clear icon beside each date field: its name and its field.
const QList<QPair<const char *, const char *>> kClearIcons = {
    {"delDataSca", "txtDataSca"},
    {"delDataPag", "txtDataPag"},
};
// Shared by both clear icons; bollettaConfig adds it as the hint of each name in kClearIcons.
const QString kClearHint = QStringLiteral("Cancella la data.");

// --- the photograph's commands ---------------------------------------------------------------------

struct PhotoCommand {
    // The component name under which onClick and the hints reach the icon.
    const char *name;
    const char *caption;
    const char *glyph;
    QColor colour;
    const char *hint;
};
// photoPanel picks these by index. The first three go in the row under the box at size 40; entry 3
// (zoom) and entry 4 (clear) sit on the box's lower corners at size 28. The order must therefore
// stay as it is. bollettaConfig adds all five hints.
const PhotoCommand kPhotoCommands[] = {
    {"btnCaricaFoto", "Carica foto", "⇪", Look::steelBlue(), "Carica una foto esistente."},
    {"btnAcquisisciFoto", "Acquisisci foto", "◉", Look::seaGreen(), "Acquisisci la foto da WebCam."},
    {"btnSalvaFoto", "Salva foto", "⇩", Look::midnightBlue(), "Salva la foto su disco."},
    {"btnZoomFoto", "", "⚲", Look::darkCyan(), "Visualizza la foto nelle sue dimensioni reali."},
    {"btnCancFoto", "", "✖", Look::firebrick(), "Cancella la foto."},
};

const QString kDateHint =
    QStringLiteral("Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario.");

RecordLayout bollettaLayout()
{
    RecordLayout l;
    l.caption = QStringLiteral(" Velmora Pro 3.0 - Registrazione ricevute bollette");
    l.gradientTop = Look::goldenrod4();
    l.stripColour = Look::slateBlue();
    l.sectionGlyphs = {"€", "#", "✉", "◷"};
    l.fields = kFields;
    l.commands = kCommands;
    l.arrowsAbove = true;
    return l;
}

// The archive is one fixed file, Bolletta::fileName(), unlike the article window's label. The
// standard commands are mapped to the btn names under which kCommands created them, so the record
// logic reaches them under those names.
RecordConfig bollettaConfig()
{
    RecordConfig c;
    c.layout = &Bolletta::layout();
    c.archive = ArchiveSource::fixed(QString::fromLatin1(Bolletta::fileName()));
    c.tag = QStringLiteral("bolletta");
    c.firstField = QStringLiteral("txtConto");
    c.commands.newCard = QStringLiteral("btnNuovo");
    c.commands.duplicate = QStringLiteral("btnDuplica");
    c.commands.attach = QStringLiteral("btnAllegati");
    c.commands.save = QStringLiteral("btnSalva");
    c.commands.help = QStringLiteral("btnGuida");
    c.commands.exit = QStringLiteral("btnEsci");
    // The first seven checks of saving; the rest are the window's own (beforeSave).
    c.required = {
        {"txtConto", "Attenzione: per salvare la scheda è necessario indicare il numero di conto corrente."},
        {"txtImporto", "Attenzione: per salvare la scheda è necessario indicare l'importo della bolletta."},
        {"txtIntestatario", "Attenzione: per salvare la scheda è necessario indicare l'Intestatario."},
        {"txtCausale", "Attenzione: per salvare la scheda è necessario indicare la causale della bolletta."},
        {"txtEsecutore", "Attenzione: per salvare la scheda è necessario indicare l'Esecutore."},
        {"txtTipoBolletta", "Attenzione: per salvare la scheda è necessario indicare il tipo di bolletta."},
        {"txtDataSca",
         "Attenzione: per salvare la scheda è necessario indicare la data di scadenza della bolletta."},
    };
    c.inputRules = {{"txtPreavviso", InputRule::DigitsQuantity}};
    // A blank card starts with the zero amount and 0 notice days. beforeSave's empty-notice check
    // therefore fires only when the user has cleared that field.
    c.blankValues = {{"txtImporto", Amount::zero()}, {"txtPreavviso", QStringLiteral("0")}};
    c.hints = {
        {"chkPagato", "Contrassegna questa casella per indicare che il pagamento è stato effettuato."},
        {"txtDataSca", kDateHint},
        {"txtDataPag", kDateHint},
    };
    // The clear icons and the photograph commands are not fields, so their hints are added here
    // from their own tables.
    for (const auto &icon : kClearIcons)
        c.hints.append({QString::fromLatin1(icon.first), kClearHint});
    for (const PhotoCommand &p : kPhotoCommands)
        c.hints.append({QString::fromLatin1(p.name), QString::fromUtf8(p.hint)});
    c.helpTitle = BolletteGuida::windowTitle();
    c.helpParagraphs = BolletteGuida::windowParagraphs();
    // A duplicate stays in the window until it is saved.
    c.duplicateOpensArchive = false;
    return c;
}

// Field text passed through Text::trimCodes. beforeSave uses it for the due date, the notice days
// and the unpaid-with-date check.
QString trimmedText(const QWidget *w) { return Text::trimCodes(FieldRules::textOf(w)); }

}  // namespace

// The message quotes the trimmed text of the due date field, so the user sees what was rejected.
QString TfrmBolletta::dueDateMissing(const QString &date)
{
    return QStringLiteral("Attenzione: la data di scadenza ") + date + QStringLiteral(" non esiste.\n\r\n\r") +
           QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/aaaa.");
}

QString TfrmBolletta::paymentDateNeeded()
{
    return QStringLiteral("Attenzione: è necessario indicare la data dell'avvenuto pagamento poiché è stata "
                          "spuntata la casella Pagato.");
}

QString TfrmBolletta::paidFlagNeeded()
{
    return QStringLiteral("Attenzione: è necessario spuntare la casella Pagato poiché è stata indicata la data "
                          "dell'avvenuto pagamento.");
}

TfrmBolletta::TfrmBolletta(QWidget *parent) : RecordWindow(parent)
{
    setObjectName(QStringLiteral("frmBolletta"));
    // FormCreate waits for LazyBuild: at startup deferral is on, so the widgets are made when the
    // window is first needed or in idle time.
    LazyBuild::later(this, [this] { FormCreate(); });
}

void TfrmBolletta::FormCreate()
{
    // Must come first: panContainer, the fields and the toolbar icons that the later steps look up
    // are all made here.
    buildLayout(bollettaLayout());
    // The photograph stands at the top left, beside the fields.
    auto *container = Names::child<QFrame>(this, QStringLiteral("panContainer"));
    if (auto *body = qobject_cast<QBoxLayout *>(container->layout()))
        body->insertWidget(0, photoPanel(container), 0, Qt::AlignTop);

    // The clear icon of each date field, beside it (the date kind's own button would write today).
    for (const auto &icon : kClearIcons) {
        // Each date field's parent holds a QGridLayout. The icon goes at row 1, column 1 of that
        // grid, at size 26, and takes its name from kClearIcons so that onClick below can reach
        // it.
        QWidget *field = component(QLatin1String(icon.second));
        auto *cell = qobject_cast<QGridLayout *>(field->parentWidget()->layout());
        ClickImage *clear = RecordParts::makeCommand(field->parentWidget(), QString::fromLatin1(icon.first), QString(),
                                                     QStringLiteral("✖"), Look::firebrick(), 26);
        cell->addWidget(clear, 1, 1, Qt::AlignVCenter);
    }

    // Only the window's own commands are wired here; the ones named in RecordConfig::commands are
    // left to setupRecord.
    onClick("btnTrova", &TfrmBolletta::btnTrovaClick);
    onClick("btnAnteprima", &TfrmBolletta::btnAnteprimaClick);
    onClick("btnStampa", &TfrmBolletta::btnStampaClick);
    onClick("btnScadenze", &TfrmBolletta::btnScadenzeClick);
    onClick("btnScadute", &TfrmBolletta::btnScaduteClick);
    onClick("btnEsporta", &TfrmBolletta::btnEsportaClick);
    onClick("delDataSca", &TfrmBolletta::delDataScaClick);
    onClick("delDataPag", &TfrmBolletta::delDataPagClick);
    onClick("btnCaricaFoto", &TfrmBolletta::btnCaricaFotoClick);
    onClick("btnAcquisisciFoto", &TfrmBolletta::btnAcquisisciFotoClick);
    onClick("btnSalvaFoto", &TfrmBolletta::btnSalvaFotoClick);
    onClick("btnZoomFoto", &TfrmBolletta::btnZoomFotoClick);
    onClick("btnCancFoto", &TfrmBolletta::btnCancFotoClick);

    // The amount and the notice days.
    auto *amount = Names::child<QLineEdit>(this, QStringLiteral("txtImporto"));
    amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The amount field gets AmountField's input handling and is right-aligned like a figure.
    AmountField::install(amount);
    Names::child<QLineEdit>(this, QStringLiteral("txtPreavviso"))->setAlignment(Qt::AlignCenter);

    // The tab order of the fields is the table's.
    QWidget *previous = nullptr;
    // Tab order follows kFields (txtConto, txtImporto, txtIntestatario and so on down to
    // txtTimbro), whatever grid positions the layout gave the fields.
    for (const RecordLayout::Field &f : kFields) {
        QWidget *w = component(QLatin1String(f.component));
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }

    // Last, because the config's hints name the clear icons and the photograph commands, which
    // exist only from this point.
    setupRecord(bollettaConfig());
}

// imgFoto shows the card's photograph in a 366×274 frame. imgBianco stays hidden and keeps the
// blank picture that putBlankPhoto copies into imgFoto.
QWidget *TfrmBolletta::photoPanel(QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("panFoto"));
    Look::solid(panel, Qt::white);
    auto *v = new QVBoxLayout(panel);
    v->setContentsMargins(8, 8, 8, 8);
    v->setSpacing(6);

    // The box, with the zoom and clear icons on its lower corners.
    auto *frame = new QWidget(panel);
    frame->setFixedSize(366, 274);
    imgFoto = new PhotoBox(frame, QStringLiteral("imgFoto"), QSize(366, 274));
    imgBianco = new PhotoBox(panel, QStringLiteral("imgBianco"), QSize(366, 274));
    imgBianco->setImage(BollettaPictures::blankPhoto());
    imgBianco->hide();
    const auto photoCommand = [](QWidget *p, const PhotoCommand &c, int size) {
        return RecordParts::makeCommand(p, QString::fromLatin1(c.name), QString::fromUtf8(c.caption),
                                        QString::fromUtf8(c.glyph), c.colour, size);
    };
    ClickImage *zoom = photoCommand(frame, kPhotoCommands[3], 28);
    ClickImage *clear = photoCommand(frame, kPhotoCommands[4], 28);
    // Both icons sit 4 pixels in from the frame's bottom corners. For a 28-pixel square icon, zoom
    // lands at (4, 242) and clear at (334, 242).
    zoom->move(4, 274 - zoom->height() - 4);
    clear->move(366 - clear->width() - 4, 274 - clear->height() - 4);
    // Raised because imgFoto was created in the frame first and would otherwise cover them.
    zoom->raise();
    clear->raise();
    v->addWidget(frame);

    auto *row = new QHBoxLayout;
    for (int i = 0; i < 3; ++i)
        row->addWidget(photoCommand(panel, kPhotoCommands[i], 40));
    v->addLayout(row);
    v->addStretch(1);
    // Done before the connection below, so filling the box with the blank picture at build time
    // does not reach photoChanged.
    imgFoto->assign(*imgBianco);
    // Whatever puts another picture in the box (loading, clearing, the camera window, a new
    // card) changes the photograph.
    connect(imgFoto, &PhotoBox::imageChanged, this, &TfrmBolletta::photoChanged);
    return panel;
}

// --- saving: the window's own checks ---------------------------------------------------------

bool TfrmBolletta::beforeSave()
{
    // Four checks in order, each stopping at the first failure with a message and focus on the
    // field: a real due date, non-empty notice days, a payment date when Pagato is ticked, and
    // Pagato ticked when a payment date is given.
    QWidget *due = component(QStringLiteral("txtDataSca"));
    const QString dueText = trimmedText(due);
    // Text that is not a date, such as a day no month has, stops saving here. An empty due date
    // was already caught by the required fields.
    if (!DateText::isDate(dueText)) {
        Platform::plain(this, dueDateMissing(dueText));
        focusField(due);
        return false;
    }
    QWidget *notice = component(QStringLiteral("txtPreavviso"));
    if (trimmedText(notice).isEmpty()) {
        Platform::warning(this, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare i giorni di "
                                               "preavviso."));
        focusField(notice);
        return false;
    }
    auto *paid = Names::child<QCheckBox>(this, QStringLiteral("chkPagato"));
    QWidget *paidOn = component(QStringLiteral("txtDataPag"));
    if (paid->isChecked() && FieldRules::textOf(paidOn).isEmpty()) {
        Platform::warning(this, paymentDateNeeded());
        focusField(paidOn);
        return false;
    }
    if (!paid->isChecked() && !trimmedText(paidOn).isEmpty()) {
        Platform::warning(this, paidFlagNeeded());
        focusField(paid);
        return false;
    }
    return true;
}

// --- the photograph along the life of a card -----------------------------------------------------

void TfrmBolletta::putBlankPhoto() { imgFoto->assign(*imgBianco); }

// A new picture in the box no longer matches a stored file. The file name and the kept flag are
// therefore dropped, so the next save writes the picture.
void TfrmBolletta::photoChanged()
{
    m_photoFile.clear();
    m_photoKept = false;
}

// putBlankPhoto copies imgBianco into the box, which goes through photoChanged.
void TfrmBolletta::blankCard() { putBlankPhoto(); }

// A duplicated card does not carry the photograph over; it starts blank.
void TfrmBolletta::cardDuplicated() { putBlankPhoto(); }

void TfrmBolletta::cardShown(int) { subApriFoto(); }

// The order matters. Showing the picture fires photoChanged, which clears the file name and the
// kept flag; the two assignments after it then restore them from the loaded photo. Done the other
// way round, every card shown would look changed and be rewritten on save.
void TfrmBolletta::subApriFoto()
{
    // A card without a readable photograph file shows the blank photograph. A file that holds
    // no picture stays as it is until the user puts another photograph in its place; a card
    // without any file gets one at its next saving.
    const BollettaFoto::Photo photo =
        BollettaFoto::load(FieldRules::textOf(component(QStringLiteral("lblPosizione"))));
    if (photo.shown.isNull())
        putBlankPhoto();
    else
        imgFoto->setImage(photo.shown);
    m_photoFile = photo.file;
    m_photoKept = photo.stored;
}

bool TfrmBolletta::subSalvaFoto()
{
    // A photograph the user did not change is on disk already, byte for byte.
    if (m_photoKept)
        return true;
    // Written with the box's picture, the file name known from loading (empty after a change) and
    // the card's lblPosizione text. On failure the kept flag stays false, so the next save tries
    // again.
    if (!BollettaFoto::save({imgFoto->image(), m_photoFile},
                            FieldRules::textOf(component(QStringLiteral("lblPosizione")))))
        return false;
    m_photoKept = true;
    return true;
}

void TfrmBolletta::cardSaved(int)
{
    // A photograph file that cannot be written keeps the picture in the box; the user is told
    // once the save itself has been reported.
    m_photoNotSaved = !subSalvaFoto();
}

// The flag is cleared either way, so a failure is reported only once.
void TfrmBolletta::saveReported(int)
{
    if (m_photoNotSaved)
        Platform::warning(this, BollettaFoto::photoFileFailure());
    m_photoNotSaved = false;
}

// --- the photograph's commands ---------------------------------------------------------------------

void TfrmBolletta::btnCaricaFotoClick()
{
    // nullopt means nothing was picked, and the box is left as it was. The file name is set after
    // the picture, because setting the picture clears it through photoChanged. m_photoKept stays
    // false, so the next save writes the picture.
    const std::optional<BollettaFoto::Photo> picked = BollettaFoto::pickPicture(this);
    if (!picked)
        return;
    if (picked->shown.isNull())
        putBlankPhoto();
    else
        imgFoto->setImage(picked->shown);
    m_photoFile = picked->file;
}

void TfrmBolletta::btnAcquisisciFotoClick() { Platform::runSecondary<TfrmWebCam>(this); }

void TfrmBolletta::btnSalvaFotoClick() { BollettaFoto::saveAs(this, imgFoto->image(), m_photoFile); }

void TfrmBolletta::btnZoomFotoClick()
{
    // The zoom window gets a copy of the box's picture before it is shown.
    Platform::runSecondary<TfrmZoom>(this, [this](TfrmZoom &z) { z.imgFoto->assign(*imgFoto); });
}

void TfrmBolletta::btnCancFotoClick() { putBlankPhoto(); }

// --- the date fields' clear icons ---------------------------------------------------------------

void TfrmBolletta::delDataScaClick() { FieldRules::setTextOf(component(QStringLiteral("txtDataSca")), QString()); }
// Writes empty text, unlike the date kind's own button. Saving then rejects a missing due date; an
// empty payment date is allowed unless Pagato is ticked.
void TfrmBolletta::delDataPagClick() { FieldRules::setTextOf(component(QStringLiteral("txtDataPag")), QString()); }

// --- the secondary windows -----------------------------------------------------------------------

void TfrmBolletta::btnTrovaClick() { SearchWindow::run<TfrmTrovaBollette>(this, QStringLiteral("bolletta")); }

// The preview and the print window both use the box's current picture, copied into their imgLogo,
// even if it has not been saved yet.
void TfrmBolletta::btnAnteprimaClick()
{
    Platform::runSecondary<TfrmAnteprimaPrev>(this, [this](TfrmAnteprimaPrev &w) { w.imgLogo->assign(*imgFoto); });
}

void TfrmBolletta::btnStampaClick()
{
    Platform::runSecondary<TfrmStampaBol>(this, [this](TfrmStampaBol &w) { w.imgLogo->assign(*imgFoto); });
}

// The due, overdue and export windows take no data from the current card here.
void TfrmBolletta::btnScadenzeClick() { Platform::runSecondary<TfrmSospesi>(this); }
void TfrmBolletta::btnScaduteClick() { Platform::runSecondary<TfrmScadute>(this); }
void TfrmBolletta::btnEsportaClick() { Platform::runSecondary<TfrmExpBollette>(this); }
