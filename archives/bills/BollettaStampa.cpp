/*
 * Builds the dialog that prints or previews the bill sheet of the card in the bills window. The
 * constructor keeps the output mode and the texts, then defers building the widgets to
 * buildWindow. Each time the application shows the dialog, FormShow copies the bills window's
 * photograph into the hidden imgLogo. The radio buttons only write "con" or "senza" into the
 * hidden lblMemory. btnStampaClick reads that label, takes the matching sheet from sheet(), loads
 * its template and fills it from the bills window. It then previews or prints, and closes only
 * when CardPrint::reportOutcome returns true.
 */
#include "archives/bills/BollettaStampa.h"

#include "archives/bills/BollettaPictures.h"
#include "core/Formats.h"
#include "core/Names.h"
#include "core/Report.h"
#include "core/TextRules.h"
#include "patterns/CardPrint.h"
#include "platform/LazyBuild.h"
#include "platform/Platform.h"
#include "platform/WindowRegistry.h"
#include "widgets/DialogFrame.h"
#include "widgets/Look.h"
#include "widgets/PhotoBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Label and the bills window's field printed beside it. Row 13's label has always been printed
// with one "f"; the paid row prints "Sì" or "No" from the check box.
struct Row {
    // Printed verbatim as the left-hand text of the row.
    const char *label;
    // Object name of the bills window's widget whose value is printed; nullptr marks the paid row,
    // which sheet() turns into the chkPagato flag.
    const char *field;
};
// Rows are printed in this order, so changing the order here changes the sheet.
constexpr Row kRows[] = {
    {"Conto corrente n.", "txtConto"},
    {"Importo in euro:", "txtImporto"},
    {"Intestatario C/C:", "txtIntestatario"},
    {"Causale:", "txtCausale"},
    {"Codice contratto:", "txtCodContratto"},
    {"Codice POD/PRD:", "txtCodPod"},
    {"Esecutore:", "txtEsecutore"},
    {"Codice Cliente:", "txtCodCliente"},
    {"Codice migrazione:", "txtCodMigrazione"},
    {"Tipo bolletta:", "txtTipoBolletta"},
    {"Bolletta / Fattura n.", "txtFattura"},
    {"Data emissione:", "txtDataFat"},
    {"Uficio e sportello:", "txtUfficio"},
    {"Note:", "txtNote"},
    {"Data scadenza:", "txtDataSca"},
    {"Data pagamento:", "txtDataPag"},
    {"Estremi timbro:", "txtTimbro"},
    {"Pagato:", nullptr},
};

// Gives the label an object name so it can be found by name, with Verdana 10 as the default;
// callers such as the title override the font afterwards.
QLabel *named(QWidget *parent, const QString &name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(Look::verdana(10));
    return l;
}

}  // namespace

// Only the template differs between the two variants; the title, rows, logo and orientation are
// the same. The rows hold field names, not values, and the values are read later by
// CardPrint::fill from the window it is given.
CardPrint::Sheet BollettaStampa::sheet(bool withPhoto)
{
    CardPrint::Sheet s;
    s.templatePath = withPhoto ? QStringLiteral(":/reports/scheda_bolletta_foto.json")
                               : QStringLiteral(":/reports/scheda_bolletta.json");
    s.title = heading();
    for (const Row &r : kRows) {
        const QString label = QString::fromUtf8(r.label);
        if (r.field)
            s.rows.append({label, {CardPrint::field(QLatin1String(r.field))}});
        else
            s.rows.append({label, {CardPrint::flag(QStringLiteral("chkPagato"))}});
    }
    s.logoGlyph = QStringLiteral("€");
    s.logoColour = Look::goldenrod();
    s.orientation = QPageLayout::Portrait;
    return s;
}

// The widget members stay null until buildWindow runs; FormShow and the slots use them without
// checks, so they depend on it having run before the dialog is shown or clicked.
BollettaStampa::BollettaStampa(Output output, const Texts &texts, QWidget *parent)
    : Showing<QDialog>(parent), m_output(output), m_texts(texts)
{
    Formats::apply();

    LazyBuild::later(this, [this] { buildWindow(); });
}

void BollettaStampa::buildWindow()
{
    Look::gradient(this, Qt::white, Look::dialogShade());

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(24, 18, 24, 18);
    v->setSpacing(2);
    lblTitolo = named(this, QStringLiteral("lblTitolo"), m_texts.title);
    lblTitolo->setFont(Look::arial(14, true));
    Look::textColour(lblTitolo, Look::midnightBlue());
    v->addWidget(lblTitolo);
    v->addSpacing(8);
    // Object names are padded to two digits: i = 0 gives "lblInfo01" and i = 2 gives "lblInfo03";
    // any number of lines is accepted.
    for (int i = 0; i < m_texts.info.size(); ++i)
        v->addWidget(named(this, QStringLiteral("lblInfo%1").arg(i + 1, 2, 10, QLatin1Char('0')), m_texts.info.at(i)));
    v->addSpacing(8);
    optUno = new QRadioButton(m_texts.withPhoto, this);
    optUno->setObjectName(QStringLiteral("optUno"));
    optDue = new QRadioButton(m_texts.withoutPhoto, this);
    optDue->setObjectName(QStringLiteral("optDue"));
    // setChecked emits no clicked signal, so lblMemory is given "con" directly below to match; the
    // variant is decided by lblMemory, not by the buttons.
    optUno->setChecked(true);
    v->addWidget(optUno);
    v->addWidget(optDue);
    v->addSpacing(8);
    for (int i = 0; i < m_texts.instructions.size(); ++i)
        v->addWidget(named(this, QStringLiteral("lblIstruz%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                           m_texts.instructions.at(i)));
    v->addSpacing(14);

    btnStampa = DialogFrame::button(this, QStringLiteral("btnStampa"), m_texts.command);
    btnAnnulla = DialogFrame::button(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnAnnulla);
    buttons->addStretch(1);
    buttons->addWidget(btnStampa);
    v->addLayout(buttons);

    // Hidden, and read back by btnStampaClick; its starting text must agree with the option
    // checked above.
    lblMemory = new QLabel(QStringLiteral("con"), this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();
    // Both picture boxes are hidden and serve only as holders of the image that goes onto the
    // photo sheet.
    imgLogo = new PhotoBox(this, QStringLiteral("imgLogo"), QSize(230, 307));
    imgLogo->hide();
    imgBianco = new PhotoBox(this, QStringLiteral("imgBianco"), QSize(230, 307));
    imgBianco->setImage(BollettaPictures::printPlaceholder());
    imgBianco->hide();

    connect(optUno, &QRadioButton::clicked, this, &BollettaStampa::optUnoClick);
    connect(optDue, &QRadioButton::clicked, this, &BollettaStampa::optDueClick);
    connect(btnStampa, &QPushButton::clicked, this, &BollettaStampa::btnStampaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &BollettaStampa::btnAnnullaClick);

    DialogFrame::fixed(this, m_texts.caption, DialogFrame::Place::OverOwner);
}

// Prefers the registered bills window and falls back to the owner; returns null when there is
// neither, and FormShow then uses the blank picture.
QWidget *BollettaStampa::bills() const
{
    if (QWidget *w = WindowRegistry::find(QStringLiteral("frmBolletta")))
        return w;
    return parentWidget();
}

// Spontaneous show events come from the window system, for example on restoring a minimised
// window, so the photograph is copied again only when the application itself shows the dialog.
void BollettaStampa::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void BollettaStampa::FormShow()
{
    // The photograph that the bills window shows now; its own blank picture when there is none
    // to copy.
    const PhotoBox *photo = bills() ? Names::child<PhotoBox>(bills(), QStringLiteral("imgFoto")) : nullptr;
    // A missing bills window, a missing imgFoto or an empty image all lead to the blank picture.
    if (photo && !photo->image().isNull())
        imgLogo->assign(*photo);
    else
        imgLogo->assign(*imgBianco);
}

// clicked is emitted only by user action, so programmatic checks do not reach these slots.
void BollettaStampa::optUnoClick() { lblMemory->setText(QStringLiteral("con")); }
void BollettaStampa::optDueClick() { lblMemory->setText(QStringLiteral("senza")); }

void BollettaStampa::btnStampaClick()
{
    // Any text other than "con" or "senza" ends the click without output.
    const QString variant = Text::trimCodes(lblMemory->text());
    const bool withPhoto = variant == QLatin1String("con");
    if (!withPhoto && variant != QLatin1String("senza"))
        return;
    const CardPrint::Sheet s = sheet(withPhoto);
    QWidget *source = bills();
    // An unreadable template is reported with the message for the current mode, and the dialog
    // stays open.
    Reports::Report report(s.templatePath);
    if (!report.isValid()) {
        Platform::plain(this, m_output == Output::Preview ? CardPrint::previewFailedText(report.errorString())
                                                          : CardPrint::printFailedText(report.errorString()));
        return;
    }
    CardPrint::fill(report, s, source);
    // Only the photo variant's picture is set, falling back to the blank when imgLogo is empty;
    // prepare is called only after that.
    if (withPhoto) {
        if (Reports::ReportObject *picture = report.findObject(QStringLiteral("imgFoto")))
            picture->setPicture(imgLogo->image().isNull() ? imgBianco->image() : imgLogo->image());
        report.prepare();
    }
    const Platform::PrintOutcome outcome = m_output == Output::Preview
                                               ? Platform::services().previewReport(this, report)
                                               : Platform::services().printReport(this, report);
    // A print that failed is told, and the window stays for another try.
    if (CardPrint::reportOutcome(this, outcome, m_output == Output::Preview))
        close();
}

// Closes without printing.
void BollettaStampa::btnAnnullaClick() { close(); }
