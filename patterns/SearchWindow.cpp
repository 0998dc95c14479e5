/*
 * Builds a search window on top of the list-window pattern: a criteria panel of labelled edits
 * lies over the base window's results panel, and the results panel stays hidden until a search
 * succeeds. The panels are built after construction by buildSearch, so every widget pointer stays
 * null until it has run. A mouse press on Cerca shows the waiting notice, and the click that
 * follows builds a SearchCriteria from the edits, fills the list through fillList and swaps the
 * panels. A double click on a result reaches loadCard, which picks the loader from the tag table
 * by the caller tag held in the hidden lblMemory.
 */
#include "patterns/SearchWindow.h"

#include "core/ArchiveTexts.h"
#include "core/ListLine.h"
#include "core/Names.h"
#include "core/TextRules.h"
#include "platform/LazyBuild.h"
#include "platform/Platform.h"
#include "widgets/FieldRules.h"
#include "widgets/Look.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <string_view>

// --- SearchWindow ---------------------------------------------------------------------------

QString SearchWindow::countText(int n) const { return m_table.countLine.arg(n); }

QString SearchWindow::waitText() { return QStringLiteral("Ricerca schede in corso. Attendere..."); }

namespace {
// The copy's fill is forced to Never, leaving the filling of the list to btnCercaClick.
ListTable searchList(const SearchTable &table)
{
    ListTable l = table.list;
    l.fill = ListTable::Fill::Never;
    return l;
}
}  // namespace

SearchWindow::SearchWindow(const SearchTable &table, QWidget *parent)
    : ListWindow(searchList(table), parent), m_search(table)
{
    // buildSearch uses the base window's layout and panContainer, so it runs later rather than
    // inside the constructor.
    LazyBuild::later(this, [this] { buildSearch(); });
}

void SearchWindow::buildSearch()
{
    Look::gradient(this, Qt::black, Qt::white);

    // The criteria panel lies over the results panel, which stays hidden until a search has run.
    panAvvio = new QWidget(this);
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    // The base layout is taken to be a vertical box, and inserting at index 0 puts the criteria
    // panel above the results panel.
    auto *outer = static_cast<QVBoxLayout *>(layout());
    outer->insertWidget(0, panAvvio);
    panContainer->hide();
    // The black-to-white gradient runs through the whole window: the two panels only lay a
    // translucent white veil over it, which lightens its dark top enough for the black texts
    // and lets it show as a gradient. The panels reach the window's edges: a rim of the bare
    // gradient would run as a dark band along the top.
    outer->setContentsMargins(0, 0, 0, 0);
    for (QWidget *panel : {panAvvio, panContainer})
        Look::solid(panel, Look::whiteVeil());

    auto *v = new QVBoxLayout(panAvvio);
    v->setContentsMargins(24, 16, 24, 16);
    for (const char *t : {"Immettere nei campi prescelti una o più parole consecutive presenti nelle "
                          "schede da trovare e premere il pulsante Cerca.",
                          "Lasciare in bianco tutti gli altri campi.",
                          "Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente."}) {
        auto *l = new QLabel(QString::fromUtf8(t), panAvvio);
        l->setWordWrap(true);
        v->addWidget(l);
    }

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(10);
    const CardLayout &layout = *m_search.list.layout;
    QList<QWidget *> chain;
    for (int i = 0; i < m_search.criteria.size(); ++i) {
        const SearchCriterion &c = m_search.criteria.at(i);
        layout.at(QString::fromLatin1(c.field));  // a field the card lacks stops the program
        auto *label = new QLabel(QString::fromUtf8(c.label), panAvvio);
        auto *edit = new QLineEdit(panAvvio);
        const QString name = QString::fromLatin1(c.component);
        edit->setObjectName(name);
        // Clamped to at least 1, so a columns value of zero or less lays the criteria out one per
        // row instead of dividing by zero.
        const int columns = qMax(1, m_search.columns);
        // The label and its edit share a row, in adjacent columns. With columns 2, criterion 3
        // lands on row 3/2 = 1, its label in column 2*(3%2) = 2 and its edit in column 3.
        grid->addWidget(label, i / columns, 2 * (i % columns));
        grid->addWidget(edit, i / columns, 2 * (i % columns) + 1);
        FieldRules::focusHighlight(edit, c.focusName ? QString::fromLatin1(c.focusName)
                                                     : QStringLiteral("eff") + Text::bareName(name));
        // m_criteria keeps the table's order, which btnCercaClick relies on to pair each edit with
        // its criterion by index.
        m_criteria.append(edit);
        chain.append(edit);
    }
    v->addLayout(grid);
    v->addStretch(1);
    FieldRules::enterChain(chain, true);

    lblAttendere = new QLabel(waitText(), panAvvio);
    lblAttendere->setObjectName(QStringLiteral("lblAttendere"));
    Look::textColour(lblAttendere, Look::darkCyan());
    // The notice stays hidden until a mouse press on Cerca.
    lblAttendere->hide();
    v->addWidget(lblAttendere);
    lblConta = new QLabel(panAvvio);
    lblConta->setObjectName(QStringLiteral("lblConta"));
    lblConta->hide();
    lblMemory = new QLabel(panAvvio);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    auto *buttons = new QHBoxLayout;
    btnAnnulla = new QPushButton(QStringLiteral("Chiudi"), panAvvio);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    btnCerca = new QPushButton(QStringLiteral("Cerca"), panAvvio);
    btnCerca->setObjectName(QStringLiteral("btnCerca"));
    // Enter in the edits is left to the criteria chain and does not press either button.
    btnAnnulla->setAutoDefault(false);
    btnCerca->setAutoDefault(false);
    buttons->addWidget(btnAnnulla);
    buttons->addStretch(1);
    buttons->addWidget(btnCerca);
    v->addLayout(buttons);

    // The count line comes from the base window and is filled with countText after each search.
    lblTrovate = addCountLine();
    lblTrovate->setObjectName(QStringLiteral("lblTrovate"));

    // clicked is emitted on release, so catching the press lets the notice appear before the
    // search starts.
    btnCerca->installEventFilter(this);
    connect(btnCerca, &QPushButton::clicked, this, &SearchWindow::btnCercaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &SearchWindow::btnAnnullaClick);
}

void SearchWindow::onShow()
{
    if (!m_criteria.isEmpty())
        m_criteria.first()->setFocus();
}

void SearchWindow::onClose() { lblAttendere->hide(); }

bool SearchWindow::eventFilter(QObject *o, QEvent *e)
{
    if (o == btnCerca && e->type() == QEvent::MouseButtonPress)
        btnCercaMouseDown();
    // The press is passed on rather than consumed, so the button still gets its click.
    return ListWindow::eventFilter(o, e);
}

void SearchWindow::btnCercaMouseDown() { lblAttendere->show(); }

void SearchWindow::btnAnnullaClick() { close(); }

void SearchWindow::btnCercaClick()
{
    // Index i is the same criterion in m_search.criteria, the fields list and m_criteria, so each
    // text is searched in its own field.
    const CardLayout &layout = *m_table.layout;
    QList<int> fields;
    QStringList texts;
    for (int i = 0; i < m_search.criteria.size(); ++i) {
        fields.append(layout.at(QString::fromLatin1(m_search.criteria.at(i).field)));
        texts.append(m_criteria.at(i)->text());
    }
    const SearchCriteria criteria(fields, texts);
    lblConta->setText(QString::number(criteria.count()));

    // With no criterion in use every card passes: the list is filled without asking.
    const auto accept = criteria.count() == 0 ? std::function<bool(const CardView &)>()
                                              : [&criteria](const CardView &card) { return criteria.matches(card); };
    // On failure the user is told, and the criteria panel stays up for another try.
    if (!fillList(accept)) {
        Platform::plain(this, ArchiveTexts::accessFailure());
        return;
    }
    // The count is the number of lines the model holds after filling, worded by the table's
    // countLine.
    lblTrovate->setText(countText(m_model->count()));
    panContainer->show();
    panAvvio->hide();
    // txtTrova belongs to the results panel; it is cleared and focused for the work that follows
    // on the list.
    txtTrova->clear();
    txtTrova->setFocus();
}

void SearchWindow::loadCard(const CardView &card, int position)
{
    // The tag is trimmed of codes and compared exactly. Only the first matching row is used; a
    // matching row with no loader, or no match at all, leaves the card unloaded.
    const QString tag = Text::trimCodes(lblMemory->text());
    for (const SearchTag &t : m_search.tags)
        if (t.tag == tag) {
            if (t.load)
                t.load(card, position);
            return;
        }
}
