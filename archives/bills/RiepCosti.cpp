/*
 * Builds and shows the payments summary. The summary fills on its first showing: build() reads the
 * payer, the kind and the hidden date labels from the criteria window, found by name in the window
 * registry, then scans the bills archive and lists each bill whose amount Bolletta::summaryAmount
 * returns under that filter, adding it to the total. m_built is set once and never cleared here,
 * so later showings only reset the find box and the focus. Hiding clears the list and hides the
 * criteria window's wait notice. Printing takes the listed lines and adds the interval and the
 * total below them.
 */
#include "archives/bills/RiepCosti.h"

#include "archives/bills/BollettaCard.h"
#include "archives/bills/BollettaLine.h"
#include "archives/bills/BolletteGuida.h"
#include "core/Amount.h"
#include "core/ArchiveFile.h"
#include "core/CardListModel.h"
#include "core/DateText.h"
#include "core/Formats.h"
#include "core/Names.h"
#include "core/TextRules.h"
#include "dialogs/Help.h"
#include "patterns/ListBox.h"
#include "patterns/ListPrint.h"
#include "platform/Platform.h"
#include "platform/WindowRegistry.h"
#include "widgets/ClickImage.h"
#include "widgets/DialogFrame.h"
#include "widgets/FieldRules.h"
#include "widgets/Look.h"
#include "widgets/Pictures.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

VELMORA_WINDOW(TfrmRiepCosti, frmRiepCosti)

// The summary menu's criteria, read when the summary fills, and its wait notice, hidden when
// the summary closes.
const bool kTies = [] {
    for (const char *name : {"txtEsecutore", "txtCCP", "lblDataInizio", "lblDataFine", "lblAttendere"})
        Names::tie(QStringLiteral("frmRiepCosti"), QStringLiteral("frmMenuRiepCosti"), QString::fromLatin1(name));
    // The immediately invoked lambda runs once during static initialisation, so the ties exist
    // before either window is built; the value true only gives the lambda something to return.
    return true;
}();

namespace {

// Looks the criteria window up on each call; when it is not registered every criterion comes back
// empty, and the summary then builds with an empty payer, kind and dates.
QString criterion(const char *component)
{
    QWidget *criteria = WindowRegistry::find(QStringLiteral("frmMenuRiepCosti"));
    return criteria ? FieldRules::textOf(Names::child<QWidget>(criteria, QLatin1String(component))) : QString();
}

// Wrapping is on by default; the labels that hold a single value turn it off again after the call.
QLabel *line(QWidget *parent, const QString &t, bool bold = false)
{
    auto *l = new QLabel(t, parent);
    l->setWordWrap(true);
    l->setFont(Look::verdana(10, bold));
    return l;
}

}  // namespace

QString TfrmRiepCosti::emptyPrintText()
{
    return QStringLiteral("Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce.");
}

QString TfrmRiepCosti::printQuestion() { return QStringLiteral("Si vuole stampare il presente riepilogo?"); }

TfrmRiepCosti::TfrmRiepCosti(QWidget *parent) : Showing<QDialog>(parent)
{
    setObjectName(QStringLiteral("frmRiepCosti"));
    setWindowTitle(QStringLiteral(" Velmora Pro 3.0 - Riepilogo versamenti"));
    Look::maximised(this);
    Look::gradient(this, Look::seaGreen().darker(170), Qt::white);
    m_model = new CardListModel(this);

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(24, 16, 24, 16);
    v->setSpacing(8);

    auto *payer = new QHBoxLayout;
    lblTipologia = line(this, QStringLiteral("Esecutore selezionato:"), true);
    lblTipologia->setObjectName(QStringLiteral("lblTipologia"));
    lblTipologia->setWordWrap(false);
    titTipologia = line(this, QStringLiteral("- - -"), true);
    titTipologia->setObjectName(QStringLiteral("titTipologia"));
    Look::textColour(titTipologia, Look::midnightBlue());
    payer->addWidget(lblTipologia);
    payer->addWidget(titTipologia, 1);
    v->addLayout(payer);

    const ListBox::FindBox find =
        ListBox::addFindBox(this, v, QStringLiteral("scheda"), Look::verdana(10, false));
    txtTrova = find.text;
    btnTrova = find.button;

    // The summary's lines load no card: a double click does nothing.
    lstRecords = ListBox::create(this, m_model, 1600, {});
    v->addWidget(lstRecords, 1);

    auto *totals = new QGridLayout;
    totals->addWidget(line(this, QStringLiteral("Intervallo selezionato:"), true), 0, 0);
    lblIntervallo = line(this, QStringLiteral("Dal gg/mm/aaaa al gg/mm/aaaa"), true);
    lblIntervallo->setObjectName(QStringLiteral("lblIntervallo"));
    lblIntervallo->setWordWrap(false);
    totals->addWidget(lblIntervallo, 0, 1);
    totals->addWidget(line(this, QStringLiteral("Totale importi versati:"), true), 1, 0);
    lblTotCosti = line(this, QStringLiteral("0,00"), true);
    lblTotCosti->setObjectName(QStringLiteral("lblTotCosti"));
    lblTotCosti->setWordWrap(false);
    lblTotCosti->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTotCosti->setMinimumWidth(160);
    totals->addWidget(lblTotCosti, 1, 1, Qt::AlignLeft);
    totals->setColumnStretch(2, 1);
    v->addLayout(totals);

    auto *buttons = new QHBoxLayout;
    btnEsci = DialogFrame::button(this, QStringLiteral("btnEsci"), QStringLiteral("Esci"));
    btnStampa = DialogFrame::button(this, QStringLiteral("btnStampa"), QStringLiteral("Stampa riepilogo"));
    imgGuida = new ClickImage(this, QStringLiteral("imgGuida"), QString(),
                              Pictures::tile(QStringLiteral("?"), Look::dodgerBlue(), 32));
    buttons->addWidget(btnEsci);
    buttons->addWidget(imgGuida);
    buttons->addStretch(1);
    buttons->addWidget(btnStampa);
    v->addLayout(buttons);

    // Never shown: it holds how many of payer and kind were given, 0 to 2, written by build().
    lblConta = new QLabel(this);
    lblConta->setObjectName(QStringLiteral("lblConta"));
    lblConta->hide();

    connect(btnTrova, &QPushButton::clicked, this, &TfrmRiepCosti::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmRiepCosti::btnStampaClick);
    connect(btnEsci, &QPushButton::clicked, this, &TfrmRiepCosti::btnEsciClick);
    connect(imgGuida, &ClickImage::clicked, this, &TfrmRiepCosti::imgGuidaClick);
}

bool TfrmRiepCosti::build()
{
    // Set before anything is read, so FormShow does not build again even when this build fails.
    m_built = true;
    const QString payer = criterion("txtEsecutore");
    const QString kind = criterion("txtCCP");
    const QString start = Text::trimCodes(criterion("lblDataInizio"));
    const QString end = Text::trimCodes(criterion("lblDataFine"));
    // For example, a payer given and no kind yields 1; spaces and codes that trimCodes removes
    // count as nothing.
    const int counted = int(!Text::trimCodes(payer).isEmpty()) + int(!Text::trimCodes(kind).isEmpty());
    lblConta->setText(QString::number(counted));
    titTipologia->setText(Text::trimCodes(payer).isEmpty() ? QStringLiteral("- - -") : Text::trimCodes(payer));

    // The dates come from the hidden labels in "dd/mm/yyyy" form and are parsed here once, before
    // the scan.
    const Bolletta::SummaryFilter filter{payer, kind, DateText::parse(start), DateText::parse(end)};
    const CardLayout &layout = Bolletta::layout();
    const ListLine &billLine = Bolletta::line();

    // A bill that cannot be read (its payment date or its amount) is left out, and the summary
    // goes on: the total is the sum of the bills listed, read as decimal text.
    CardListModel::Lines lines;
    Amount::Total total;
    ArchiveFile file(layout, Platform::programFile(QString::fromLatin1(Bolletta::fileName())));
    // A list holds positions the windows can show: an archive of more cards is refused.
    bool ok = file.open(ArchiveFile::Read) && file.count() <= ArchiveFile::MaxShown;
    if (ok) {
        // The callback always returns true, so the scan goes through every card; a false result
        // here comes from the archive itself.
        ok = file.scan([&](const CardView &card, qint64 p) {
            const std::optional<qint64> value = Bolletta::summaryAmount(card, filter);
            // A card is listed only when it passes the filter and its amount is accepted by the
            // total, so the list and the total always cover the same bills.
            if (value && total.addValue(*value)) {
                billLine.append(card, lines.text());
                lines.end(int(p));
            }
            return true;
        });
    }
    // Closed whether or not the open succeeded.
    file.close();
    // The model is replaced even after a failure, so the lines gathered so far are shown with
    // their partial total.
    m_model->setLines(std::move(lines));
    ListBox::showScrollBars(lstRecords);
    // The interval is shown as the raw label texts, with three spaces around "al".
    lblIntervallo->setText(QStringLiteral("Dal   ") + start + QStringLiteral("   al   ") + end);
    lblTotCosti->setText(total.text());
    txtTrova->setFocus(Qt::OtherFocusReason);
    // False when the archive cannot be opened, holds more than MaxShown cards, or its scan fails.
    return ok;
}

void TfrmRiepCosti::FormShow()
{
    // The find key and box are reset on every showing, before the possible build, so a search
    // never continues from a previous showing.
    m_find.forget();
    txtTrova->clear();
    if (!m_built)
        build();
    // Set again here because build() is skipped after the first showing.
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void TfrmRiepCosti::FormClose()
{
    // Called on hiding as well, so a closed summary keeps no lines; with m_built already true the
    // next showing does not refill them.
    m_model->clear();
    if (QWidget *criteria = WindowRegistry::find(QStringLiteral("frmMenuRiepCosti")))
        Names::child<QLabel>(criteria, QStringLiteral("lblAttendere"))->hide();
}

void TfrmRiepCosti::btnTrovaClick() { m_find.next(this, lstRecords, *m_model, txtTrova->text()); }

void TfrmRiepCosti::btnStampaClick()
{
    // An empty list is refused with a warning before the question is asked.
    if (m_model->count() == 0) {
        Platform::warning(this, emptyPrintText());
        return;
    }
    if (!Platform::question(this, printQuestion()))
        return;
    QStringList lines = m_model->lines();
    // The footer reads the shown labels, so it prints exactly the interval and total on screen,
    // with the euro sign added to the total.
    lines << QStringLiteral("- - - - - - - - - - - - - - - -")
          << QStringLiteral("INTERVALLO SELEZIONATO:  ") + Text::trimCodes(lblIntervallo->text())
          << QStringLiteral("TOTALE IMPORTI VERSATI:  € ") + Text::trimCodes(lblTotCosti->text());
    // The page layout comes from the report description in the program's resources.
    ListPrint::print(this, QStringLiteral("Riepilogo versamenti"), lines,
                     QStringLiteral(":/reports/riepilogo_versamenti.json"));
}

void TfrmRiepCosti::btnEsciClick() { close(); }

void TfrmRiepCosti::imgGuidaClick()
{
    Help::show(this, BolletteGuida::summaryTitle(), BolletteGuida::summaryParagraphs());
}
