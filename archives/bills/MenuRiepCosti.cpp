/*
 * Builds the criteria window of the payments summary: the year, the executor, the bill type and a
 * start and end day and month. The constructor sets only the title and size and defers building
 * the widgets to buildWindow, which wires the field rules and then calls FormCreate. FormShow
 * empties the fields and puts in the current year, which yearTyped copies into both year labels.
 * When "Visualizza riepilogo" is pressed, the waiting line is shown; the click then checks the
 * year and the four combos and writes both dates into hidden labels. It checks that both dates
 * exist and are in order, then builds TfrmRiepCosti and runs it modally. Closing the window shows
 * the start window.
 */
#include "archives/bills/MenuRiepCosti.h"

#include "archives/bills/RiepCosti.h"
#include "core/DateText.h"
#include "core/Formats.h"
#include "core/TextRules.h"
#include "patterns/RecordParts.h"
#include "platform/LazyBuild.h"
#include "platform/Platform.h"
#include "platform/WindowRegistry.h"
#include "widgets/DialogFrame.h"
#include "widgets/FieldRules.h"
#include "widgets/Look.h"
#include "widgets/PickCombo.h"
#include "widgets/PictureView.h"
#include "widgets/Pictures.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

VELMORA_WINDOW(TfrmMenuRiepCosti, frmMenuRiepCosti)

namespace {

constexpr QColor kColour = Look::seaGreen();

// A wrapped Verdana 10 label for the instructions and field captions, bold on request.
QLabel *text(QWidget *parent, const QString &t, bool bold = false)
{
    auto *l = new QLabel(t, parent);
    l->setWordWrap(true);
    l->setFont(Look::verdana(10, bold));
    return l;
}

// Input fields are named so they can be found by name, and use a larger bold font than the labels.
QLineEdit *edit(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setFont(Look::verdana(12, true));
    return e;
}

// Keeps the default font; callers set fonts and colours afterwards where they need them.
QLabel *named(QWidget *parent, const char *name, const QString &t)
{
    auto *l = new QLabel(t, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

}  // namespace

// The widget members stay null until buildWindow has run, and FormShow and the slots use them
// without checks.
TfrmMenuRiepCosti::TfrmMenuRiepCosti(QWidget *parent) : Showing<QWidget>(parent)
{
    setWindowTitle(QStringLiteral(" Velmora Pro 3.0 - Riepilogo versamenti"));
    Look::maximised(this);

    LazyBuild::later(this, [this] { buildWindow(); });
}

void TfrmMenuRiepCosti::buildWindow()
{
    Look::gradient(this, kColour.darker(170), Qt::white);

    // The grid centres the fixed-width panel in the maximised window.
    auto *outer = new QGridLayout(this);
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panContainer"));
    panel->setFixedWidth(720);
    panel->setFrameShape(QFrame::StyledPanel);
    Look::solid(panel, Qt::white);
    outer->addWidget(panel, 0, 0, Qt::AlignCenter);

    auto *v = new QVBoxLayout(panel);
    v->setContentsMargins(32, 24, 32, 24);
    v->setSpacing(10);

    auto *head = new QHBoxLayout;
    head->addWidget(new PictureView(panel, QStringLiteral("imgTitolo"), Pictures::tile(QStringLiteral("Σ"), kColour, 56)));
    auto *title = new QLabel(QStringLiteral("Riepilogo versamenti"), panel);
    title->setFont(Look::verdana(18, true));
    Look::textColour(title, kColour.darker(130));
    head->addWidget(title, 1);
    v->addLayout(head);

    v->addWidget(text(panel, QStringLiteral("E' possibile visualizzare il riepilogo per intervallo di tempo dei "
                                            "versamenti effettuati da ciascun Esecutore per tipologia di bolletta.")));
    v->addWidget(text(panel, QStringLiteral("Compilare i campi sottostanti e premere il pulsante Visualizza riepilogo.")));
    v->addWidget(text(panel, QStringLiteral("Indicare l'anno solare di interesse, l'Esecutore e la tipologia di bolletta."), true));
    v->addWidget(text(panel, QStringLiteral("Per ottenere il riepilogo di tutti i versamenti effettuati nell'intervallo "
                                            "di tempo, lasciare in bianco i campi di testo.")));

    // The third field, txtCCP, sits beside the "Tipo bolletta:" caption.
    txtAnno = edit(panel, "txtAnno");
    txtAnno->setFixedWidth(90);
    txtAnno->setAlignment(Qt::AlignCenter);
    txtEsecutore = edit(panel, "txtEsecutore");
    txtCCP = edit(panel, "txtCCP");
    auto *fields = new QGridLayout;
    fields->addWidget(text(panel, QStringLiteral("Anno:"), true), 0, 0);
    fields->addWidget(txtAnno, 0, 1, Qt::AlignLeft);
    fields->addWidget(text(panel, QStringLiteral("Esecutore:"), true), 1, 0);
    fields->addWidget(txtEsecutore, 1, 1);
    fields->addWidget(text(panel, QStringLiteral("Tipo bolletta:"), true), 2, 0);
    fields->addWidget(txtCCP, 2, 1);
    fields->setColumnStretch(1, 1);
    v->addLayout(fields);

    v->addWidget(text(panel, QStringLiteral("Indicare l'intervallo di tempo relativo al periodo da riepilogare in base "
                                            "alla data dei pagamenti."), true));

    // Day and month combos are filled from PickCombo's day and month lists.
    txtGiornoInizio = RecordParts::makeComboEdit(panel, QStringLiteral("txtGiornoInizio"), PickCombo::days());
    txtMeseInizio = RecordParts::makeComboEdit(panel, QStringLiteral("txtMeseInizio"), PickCombo::months());
    txtGiornoFine = RecordParts::makeComboEdit(panel, QStringLiteral("txtGiornoFine"), PickCombo::days());
    txtMeseFine = RecordParts::makeComboEdit(panel, QStringLiteral("txtMeseFine"), PickCombo::months());
    // The labels show "ANNO" until yearTyped first copies the year into them.
    lblAnnoInizio = named(panel, "lblAnnoInizio", QStringLiteral("ANNO"));
    lblAnnoFine = named(panel, "lblAnnoFine", QStringLiteral("ANNO"));
    // The same grid for both intervals: captions on row 0 and day, month and year on row 1. The
    // widgets are moved into the group box before they are laid out.
    const auto group = [panel](const QString &caption, QComboBox *day, QComboBox *month, QLabel *year) {
        auto *g = new QGroupBox(caption, panel);
        auto *grid = new QGridLayout(g);
        grid->addWidget(new QLabel(QStringLiteral("Giorno:"), g), 0, 0);
        grid->addWidget(new QLabel(QStringLiteral("Mese:"), g), 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Anno:"), g), 0, 2);
        day->setParent(g);
        month->setParent(g);
        year->setParent(g);
        day->setFixedWidth(80);
        month->setFixedWidth(160);
        year->setFont(Look::verdana(12, true));
        grid->addWidget(day, 1, 0);
        grid->addWidget(month, 1, 1);
        grid->addWidget(year, 1, 2);
        return g;
    };
    auto *dates = new QHBoxLayout;
    dates->addWidget(group(QStringLiteral(" Data inizio intervallo: "), txtGiornoInizio, txtMeseInizio, lblAnnoInizio));
    dates->addWidget(group(QStringLiteral(" Data fine intervallo: "), txtGiornoFine, txtMeseFine, lblAnnoFine));
    v->addLayout(dates);

    lblAttendere = named(panel, "lblAttendere", QStringLiteral("Caricamento riepilogo in corso. Attendere..."));
    Look::textColour(lblAttendere, Look::darkCyan());
    // The line keeps its room while hidden: it shows as the button goes down, and nothing may
    // move under the pointer before the button comes up, or the click would be lost.
    QSizePolicy keepRoom = lblAttendere->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    lblAttendere->setSizePolicy(keepRoom);
    lblAttendere->hide();
    v->addWidget(lblAttendere);

    // Exit sits on the left and the summary button on the right, with a stretch between them.
    btnEsci = DialogFrame::button(panel, QStringLiteral("btnEsci"), QStringLiteral("Esci"));
    btnVisualizza = DialogFrame::button(panel, QStringLiteral("btnVisualizza"), QStringLiteral("Visualizza riepilogo"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnEsci);
    buttons->addStretch(1);
    buttons->addWidget(btnVisualizza);
    v->addLayout(buttons);

    // Hidden labels that hold the built start and end dates; each click empties them first.
    lblDataInizio = named(panel, "lblDataInizio", QString());
    lblDataFine = named(panel, "lblDataFine", QString());
    lblDataInizio->hide();
    lblDataFine->hide();

    // The year: four digits; every change shows in both year labels. The combos take no typing
    // and empty themselves when left holding anything but an item.
    FieldRules::yearOnly(txtAnno);
    connect(txtAnno, &QLineEdit::textChanged, this, &TfrmMenuRiepCosti::yearTyped);
    connect(txtAnno, &QLineEdit::editingFinished, this, &TfrmMenuRiepCosti::yearTyped);
    // Days and months are installed with different match modes, days Exact and months Folded.
    PickCombo::install(txtGiornoInizio, PickCombo::Match::Exact);
    PickCombo::install(txtMeseInizio, PickCombo::Match::Folded);
    PickCombo::install(txtGiornoFine, PickCombo::Match::Exact);
    PickCombo::install(txtMeseFine, PickCombo::Match::Folded);
    // Sets the order the Enter key follows through the fields, ending on the summary button.
    FieldRules::enterChain({txtAnno, txtEsecutore, txtCCP, txtGiornoInizio, txtMeseInizio, txtGiornoFine,
                            txtMeseFine, btnVisualizza},
                           false);

    // pressed fires on button down, before clicked, so the waiting line appears before the checks
    // and the summary run.
    connect(btnVisualizza, &QPushButton::pressed, this, &TfrmMenuRiepCosti::btnVisualizzaMouseDown);
    connect(btnVisualizza, &QPushButton::clicked, this, &TfrmMenuRiepCosti::btnVisualizzaClick);
    connect(btnEsci, &QPushButton::clicked, this, &TfrmMenuRiepCosti::btnEsciClick);

    FormCreate();
}

QString TfrmMenuRiepCosti::yearWarning()
{
    return QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
}

// The text is derived from the combo's object name. For "txtMeseFine" the name does not end in
// "Inizio" and does not start with "txtGiorno", giving "Attenzione: indicare il mese di fine
// intervallo selezionandolo dall'elenco a cascata."
QString TfrmMenuRiepCosti::missingWarning(const QString &combo)
{
    const bool start = combo.endsWith(QLatin1String("Inizio"));
    const QString what = combo.startsWith(QLatin1String("txtGiorno")) ? QStringLiteral("il giorno")
                                                                       : QStringLiteral("il mese");
    return QStringLiteral("Attenzione: indicare ") + what +
           (start ? QStringLiteral(" di inizio") : QStringLiteral(" di fine")) +
           QStringLiteral(" intervallo selezionandolo dall'elenco a cascata.");
}

// The date shown is the trimmed text built from the combos, and "\n\r\n\r" separates it from the
// advice line.
QString TfrmMenuRiepCosti::startDateMissing(const QString &date)
{
    return QStringLiteral("Attenzione: la data ") + date + QStringLiteral(" di inizio intervallo non esiste.\n\r\n\r") +
           QStringLiteral("Per poter visualizzare il riepilogo è necessario indicare una data valida.");
}

QString TfrmMenuRiepCosti::endDateMissing(const QString &date)
{
    return QStringLiteral("Attenzione: la data ") + date + QStringLiteral(" di fine intervallo non esiste.\n\r\n\r") +
           QStringLiteral("Per poter visualizzare il riepilogo è necessario indicare una data valida.");
}

// The end date is quoted before the start date in the wording.
QString TfrmMenuRiepCosti::reversedInterval(const QString &start, const QString &end)
{
    return QStringLiteral("Attenzione: la data di fine intervallo (") + end +
           QStringLiteral(") non può essere anteriore a quella di inizio intervallo (") + start +
           QStringLiteral(").\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare un intervallo di "
                          "tempo valido.");
}

QString TfrmMenuRiepCosti::archiveFailure()
{
    return QStringLiteral("Attenzione: il file di archivio non risulta accessibile.");
}

// Runs at the end of buildWindow, once the fields exist: the year is limited to 4 characters, days
// to 2 and months to 9.
void TfrmMenuRiepCosti::FormCreate()
{
    Formats::apply();
    txtAnno->setMaxLength(4);
    txtGiornoInizio->lineEdit()->setMaxLength(2);
    txtGiornoFine->lineEdit()->setMaxLength(2);
    txtMeseInizio->lineEdit()->setMaxLength(9);
    txtMeseFine->lineEdit()->setMaxLength(9);
}

// Clearing both the index and the edit text leaves the editable combos blank. The year is the
// current one padded to four digits, and focus goes to the executor field.
void TfrmMenuRiepCosti::FormShow()
{
    txtEsecutore->clear();
    txtCCP->clear();
    for (QComboBox *c : {txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    lblDataInizio->clear();
    lblDataFine->clear();
    lblAttendere->hide();
    txtAnno->setText(QStringLiteral("%1").arg(Platform::now().date().year(), 4, 10, QLatin1Char('0')));
    yearTyped();
    txtEsecutore->setFocus(Qt::OtherFocusReason);
}

// The trimmed year goes into both labels, and dateOf later reads the year from these labels, not
// from txtAnno.
void TfrmMenuRiepCosti::yearTyped()
{
    const QString year = Text::trimCodes(txtAnno->text());
    lblAnnoInizio->setText(year);
    lblAnnoFine->setText(year);
}

void TfrmMenuRiepCosti::btnVisualizzaMouseDown() { lblAttendere->show(); }

// Each refused click hides the waiting line; focus moves only when a widget is given.
void TfrmMenuRiepCosti::refuse(QWidget *focus)
{
    lblAttendere->hide();
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
}

// Built from the combos' texts and the year label, so it follows whatever yearTyped last copied.
QString TfrmMenuRiepCosti::dateOf(QComboBox *day, QComboBox *month, QLabel *year) const
{
    return DateText::build(day->currentText(), month->currentText(), year->text());
}

void TfrmMenuRiepCosti::btnVisualizzaClick()
{
    lblDataInizio->clear();
    lblDataFine->clear();
    // Checks the raw length: a three-character year such as "202" is refused, and the focus goes
    // back to the year.
    if (txtAnno->text().size() != 4) {
        Platform::warning(this, yearWarning());
        refuse(txtAnno);
        return;
    }
    // Checked in the order start day, start month, end day, end month; only the first empty combo
    // is reported.
    for (QComboBox *c : {txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine}) {
        if (Text::trimCodes(c->currentText()).isEmpty()) {
            Platform::warning(this, missingWarning(c->objectName()));
            refuse(c);
            return;
        }
    }
    // The date is written into its hidden label and read back trimmed before parsing. A date that
    // DateText::parse cannot turn into a valid QDate is reported as one that does not exist.
    lblDataInizio->setText(dateOf(txtGiornoInizio, txtMeseInizio, lblAnnoInizio));
    const QString start = Text::trimCodes(lblDataInizio->text());
    const QDate from = DateText::parse(start);
    if (!from.isValid()) {
        Platform::plain(this, startDateMissing(start));
        refuse(txtGiornoInizio);
        return;
    }
    lblDataFine->setText(dateOf(txtGiornoFine, txtMeseFine, lblAnnoFine));
    const QString end = Text::trimCodes(lblDataFine->text());
    const QDate to = DateText::parse(end);
    if (!to.isValid()) {
        Platform::plain(this, endDateMissing(end));
        refuse(txtGiornoFine);
        return;
    }
    // Equal dates pass, so a single-day interval is allowed; here the focus is left where it is.
    if (from > to) {
        Platform::plain(this, reversedInterval(start, end));
        lblAttendere->hide();
        return;
    }
    // The summary is built before it is shown: an archive that cannot be read is told here,
    // rather than shown as a summary without payments.
    std::unique_ptr<TfrmRiepCosti> summary(new TfrmRiepCosti(this));
    if (!summary->build()) {
        lblAttendere->hide();
        Platform::plain(this, archiveFailure());
        return;
    }
    // The waiting line stays visible until the summary window closes.
    Platform::runModal(summary.get());
    lblAttendere->hide();
}

void TfrmMenuRiepCosti::btnEsciClick() { close(); }

// Always accepted, so the start window is shown whichever way this window closes.
void TfrmMenuRiepCosti::closeEvent(QCloseEvent *e)
{
    FormClose();
    e->accept();
}

// Runs on every close, by "Esci" or by the window frame; if no start window is registered, nothing
// is shown.
void TfrmMenuRiepCosti::FormClose()
{
    if (QWidget *menu = WindowRegistry::find(QStringLiteral("frmAvvio")))
        menu->show();
}
