#include "patterns/ListWindow.h"

#include "core/ArchiveFile.h"
#include "core/ArchiveTexts.h"
#include "core/Formats.h"
#include "core/ListLine.h"
#include "core/Names.h"
#include "core/TextRules.h"
#include "patterns/ListBox.h"
#include "patterns/ListPrint.h"
#include "patterns/RecordWindow.h"
#include "platform/LazyBuild.h"
#include "platform/Platform.h"
#include "platform/WindowRegistry.h"
#include "widgets/CardBinding.h"
#include "widgets/FieldRules.h"
#include "widgets/DialogFrame.h"
#include "widgets/Look.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel *textLine(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setWordWrap(true);
    return l;
}

// Whole card and position into a record window: every field into its component, the check
// box by the yes/no rule, the 1-based position into `lblPosizione`.
void loadWholeCard(QWidget *window, const CardView &card, int position)
{
    if (auto *record = qobject_cast<RecordWindow *>(window)) {
        record->showCard(card, position);
        return;
    }
    CardBinding::toWindow(card, window);
    Names::child<QLabel>(window, QStringLiteral("lblPosizione"))->setText(QString::number(position));
}

}  // namespace

QString ListWindow::emptyListText() { return ListBox::emptyListText(); }

ListWindow::ListWindow(const ListTable &table, QWidget *parent) : Showing<QDialog>(parent), m_table(table)
{
    Formats::apply();
    setWindowTitle(table.caption);
    setWindowFlags(DialogFrame::withoutWindowButtons());
    DialogFrame::place(this, DialogFrame::Place::ScreenCentre);
    setFixedSize(1000, 640);

    m_model = new CardListModel(this);

    // A list filled at creation reads its archive while the program starts (which creates an
    // archive that is missing), so it is built at once.
    if (m_table.fill == ListTable::Fill::OnCreate)
        buildList();
    else
        LazyBuild::later(this, [this] { buildList(); });
}

void ListWindow::buildList()
{
    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panContainer);

    m_resultsLayout = new QVBoxLayout(panContainer);
    m_resultsLayout->setContentsMargins(16, 12, 16, 12);
    const ListBox::FindBox find = ListBox::addFindBox(panContainer, m_resultsLayout, QStringLiteral("scheda"));
    txtTrova = find.text;
    btnTrova = find.button;

    lstRecords = ListBox::create(panContainer, m_model, m_table.itemWidth, [this] { lstRecordsDblClick(); });
    m_resultsLayout->addWidget(lstRecords, 1);

    auto *hint = textLine(panContainer,
        QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."));
    Look::textColour(hint, Look::crimson());
    m_resultsLayout->addWidget(hint);

    auto *buttons = new QHBoxLayout;
    btnChiudi = new QPushButton(QStringLiteral("Chiudi"), panContainer);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    btnStampa = new QPushButton(QStringLiteral("Stampa"), panContainer);
    btnStampa->setObjectName(QStringLiteral("btnStampa"));
    buttons->addWidget(btnChiudi);
    buttons->addStretch(1);
    buttons->addWidget(btnStampa);
    m_resultsLayout->addLayout(buttons);

    btnChiudi->setAutoDefault(false);
    btnStampa->setAutoDefault(false);
    connect(btnTrova, &QPushButton::clicked, this, &ListWindow::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &ListWindow::btnStampaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &ListWindow::btnChiudiClick);

    if (m_table.fill == ListTable::Fill::OnCreate)
        fillList();
}

QLabel *ListWindow::addCountLine()
{
    auto *l = new QLabel(panContainer);
    Look::textColour(l, Look::darkCyan());
    // Above the buttons, under the crimson line.
    m_resultsLayout->insertWidget(m_resultsLayout->count() - 1, l);
    return l;
}

bool ListWindow::fillList(const std::function<bool(const CardView &)> &accept)
{
    CardListModel::Lines lines;
    ArchiveFile file(*m_table.layout, archivePath());
    // A list holds positions the windows can show: an archive of more cards is refused.
    bool ok = file.open(ArchiveFile::Read) && file.count() <= ArchiveFile::MaxShown;
    if (ok) {
        const ListLine &line = *m_table.line;
        // Room for the longest line of every card at once: the block is not copied while it
        // grows, and a long list is sorted as it comes.
        lines = m_model->collect(file.count(), line.maxLength());
        const auto &filter = m_table.filter;
        ok = file.scan([&](const CardView &card, qint64 p) {
            if ((!filter || filter(card)) && (!accept || accept(card))) {
                char *to = lines.room(line.maxLength());
                lines.end(int(p), line.write(card, to) - to);
            }
            return true;
        });
    }
    file.close();
    m_model->setLines(std::move(lines));
    ListBox::showScrollBars(lstRecords);
    return ok;
}

void ListWindow::FormShow()
{
    m_find.forget();
    txtTrova->clear();
    onShow();
}

void ListWindow::onShow()
{
    // A list that could not read its archive says so, as the search does, rather than look like
    // an archive without cards. (A list built while the program starts stays silent: no window
    // is shown then.)
    if (m_table.fill == ListTable::Fill::OnShow && !fillList())
        Platform::plain(this, ArchiveTexts::accessFailure());
    txtTrova->setFocus();
}

void ListWindow::FormClose()
{
    m_model->clear();
    onClose();
}

void ListWindow::onClose() {}

int ListWindow::selectedRow() const { return ListBox::selectedRow(lstRecords); }

void ListWindow::selectRow(int row) { ListBox::selectRow(lstRecords, row); }

void ListWindow::btnTrovaClick() { m_find.next(this, lstRecords, *m_model, txtTrova->text()); }

void ListWindow::btnStampaClick() { ListPrint::print(this, m_table.printTitle, m_model->lines()); }

void ListWindow::btnChiudiClick() { close(); }

void ListWindow::lstRecordsDblClick()
{
    // The card the selected line stands for, read afresh from the archive. Any failure only
    // closes the window.
    const int p = m_model->cardFor(selectedRow());
    if (p >= 0) {
        ArchiveFile file(*m_table.layout, archivePath());
        Card card(*m_table.layout);
        if (file.open(ArchiveFile::Read) && file.read(p, card)) {
            file.close();
            loadCard(card.view(), p + 1);
        }
    }
    close();
}

void ListWindow::loadCard(const CardView &card, int position)
{
    if (m_table.load)
        m_table.load(card, position);
}

CardLoader ListWindow::loadInto(const QString &global)
{
    Names::tie(QStringLiteral("ListWindow::loadInto"), global, QString());
    return [global](const CardView &card, int position) {
        if (QWidget *w = WindowRegistry::find(global))
            loadWholeCard(w, card, position);
    };
}

CardLoader ListWindow::copyInto(const QString &global, const QList<QPair<QString, QString>> &fields)
{
    for (const auto &f : fields)
        Names::tie(QStringLiteral("ListWindow::copyInto"), global, f.first);
    return [global, fields](const CardView &card, int) {
        QWidget *w = WindowRegistry::find(global);
        if (!w)
            return;
        for (const auto &f : fields)
            if (QWidget *c = w->findChild<QWidget *>(f.first))
                FieldRules::setTextOf(c, card.text(f.second));
    };
}
