#include "archives/books/Codici_Dewey.h"

#include "core/CardListModel.h"
#include "core/DeweyTable.h"
#include "core/Names.h"
#include "core/TextRules.h"
#include "patterns/ListBox.h"
#include "patterns/ListPrint.h"
#include "platform/LazyBuild.h"
#include "platform/WindowRegistry.h"
#include "widgets/DialogFrame.h"
#include "widgets/FieldRules.h"
#include "widgets/Look.h"
#include "widgets/PictureView.h"
#include "widgets/Pictures.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

VELMORA_WINDOW(TfrmCodici_Dewey, frmCodici_Dewey)

// The books window's Dewey field, which the chosen code goes into.
const bool kTies =
    Names::tie(QStringLiteral("frmCodici_Dewey"), QStringLiteral("frmLibri"), QStringLiteral("txtDewey"));

namespace {

constexpr int kItemWidth = 760;
// The table is built one second after the window is on screen, under its picture.
constexpr int kFillDelayMs = 1000;

// The find key outlives the window: searching again for the same text after reopening goes on
// after the selected entry.
ListBox::Find &findBox()
{
    static ListBox::Find find;
    return find;
}

// The books window's Dewey field, where the chosen code goes and where the focus returns.
QWidget *deweyField()
{
    QWidget *libri = WindowRegistry::find(QStringLiteral("frmLibri"));
    return libri ? Names::child<QWidget>(libri, QStringLiteral("txtDewey")) : nullptr;
}

QLabel *textLine(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setWordWrap(true);
    return l;
}

}  // namespace

QString TfrmCodici_Dewey::printTitle() { return QStringLiteral("Tabella Codici Dewey"); }

QString TfrmCodici_Dewey::waitText() { return QStringLiteral("Stampa in corso. Attendere..."); }

TfrmCodici_Dewey::TfrmCodici_Dewey(QWidget *parent)
    : Showing<QDialog>(parent), m_model(new CardListModel(this, CardListModel::Order::AsGiven))
{
    setObjectName(QStringLiteral("frmCodici_Dewey"));

    LazyBuild::later(this, [this] { buildWindow(); });
}

void TfrmCodici_Dewey::buildWindow()
{
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(16, 12, 16, 12);
    const ListBox::FindBox find = ListBox::addFindBox(this, v, QStringLiteral("voce"));
    txtTrova = find.text;
    btnTrova = find.button;

    // The list and, laid over it, the picture that hides it while it is being filled: both fill
    // the same place.
    auto *place = new QWidget(this);
    place->setMinimumSize(800, 440);
    auto *stack = new QStackedLayout(place);
    stack->setStackingMode(QStackedLayout::StackAll);
    lstRecords = ListBox::create(place, m_model, kItemWidth, [this] { lstRecordsDblClick(); });
    panDewey = new QWidget(place);
    panDewey->setObjectName(QStringLiteral("panDewey"));
    Look::solid(panDewey, Qt::white);
    auto *picture = new QVBoxLayout(panDewey);
    picture->addWidget(new PictureView(panDewey, QStringLiteral("imgDewey"),
                                       Pictures::tile(QStringLiteral("DDC"), Look::seaGreen(), 160)),
                       0, Qt::AlignCenter);
    stack->addWidget(lstRecords);
    stack->addWidget(panDewey);
    stack->setCurrentWidget(panDewey);
    v->addWidget(place, 1);

    auto *hint = textLine(this, QStringLiteral("Per importare un codice Dewey dall'elenco, selezionarlo con un doppio clic."));
    Look::textColour(hint, Look::crimson());
    v->addWidget(hint);

    auto *buttons = new QHBoxLayout;
    btnChiudi = DialogFrame::button(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    btnStampa = DialogFrame::button(this, QStringLiteral("btnStampa"), QStringLiteral("Stampa"));
    lblAttendere = new QLabel(waitText(), this);
    lblAttendere->setObjectName(QStringLiteral("lblAttendere"));
    Look::textColour(lblAttendere, Look::darkCyan());
    lblAttendere->hide();
    buttons->addWidget(btnChiudi);
    buttons->addStretch(1);
    buttons->addWidget(lblAttendere);
    buttons->addWidget(btnStampa);
    v->addLayout(buttons);

    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    timCarica = new QTimer(this);
    timCarica->setObjectName(QStringLiteral("timCarica"));
    timCarica->setInterval(kFillDelayMs);

    DialogFrame::fixed(this, QStringLiteral(" Tabella Codici Dewey"), DialogFrame::Place::ScreenCentre);

    connect(btnTrova, &QPushButton::clicked, this, &TfrmCodici_Dewey::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmCodici_Dewey::btnStampaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmCodici_Dewey::btnChiudiClick);
    connect(timCarica, &QTimer::timeout, this, &TfrmCodici_Dewey::timCaricaTimer);
}

void TfrmCodici_Dewey::FormShow()
{
    // The window comes up with its picture over an empty list; the table follows a moment later.
    ListBox::selectRow(lstRecords, -1);
    txtTrova->clear();
    m_model->clear();
    ListBox::showScrollBars(lstRecords);
    panDewey->show();
    panDewey->raise();
    timCarica->start();
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void TfrmCodici_Dewey::timCaricaTimer()
{
    // Once per showing: every entry in the table's order, added to the list in one batch.
    timCarica->stop();
    CardListModel::Lines lines;
    const QStringList &entries = DeweyTable::entries();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        lines.text() += Text::toWin1252(entries.at(i));
        lines.end(int(i));
    }
    m_model->setLines(std::move(lines));
    panDewey->hide();
}

void TfrmCodici_Dewey::FormClose()
{
    // A table not built yet is not built for a window that is gone.
    timCarica->stop();
    // However the window closes, the focus goes back to the field the code is meant for.
    if (QWidget *field = deweyField()) {
        field->activateWindow();
        field->setFocus(Qt::OtherFocusReason);
    }
}

void TfrmCodici_Dewey::btnTrovaClick() { findBox().next(this, lstRecords, *m_model, txtTrova->text()); }

void TfrmCodici_Dewey::btnStampaClick()
{
    // The whole table, also when the list is not filled yet.
    lblAttendere->show();
    lblAttendere->repaint();
    ListPrint::print(this, printTitle(), DeweyTable::entries());
    lblAttendere->hide();
}

void TfrmCodici_Dewey::btnChiudiClick() { close(); }

void TfrmCodici_Dewey::lstRecordsDblClick()
{
    // Only a line of the list gives a code: with none selected (or nothing listed yet) nothing is
    // written. The window closes either way.
    const int row = ListBox::selectedRow(lstRecords);
    if (row >= 0 && row < m_model->count() && Text::trimCodes(lblMemory->text()) == QLatin1String("libri")) {
        if (QWidget *field = deweyField())
            FieldRules::setTextOf(field, DeweyTable::codeOf(m_model->line(row)));
    }
    close();
}
