#include "patterns/RecordBuilder.h"

#include "core/Names.h"

#include "patterns/DigitalCopy.h"
#include "patterns/RecordParts.h"
#include "widgets/ClickImage.h"
#include "widgets/Look.h"
#include "widgets/PictureView.h"
#include "widgets/Pictures.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// The layout of the scroll area's canvas, which centres the panel. It tells the scroll area that
// the canvas's height does not follow its width: the scroll area then measures the canvas by its
// smallest size, and not by the height that the panel would like at the screen's full width
// (memos at their preferred height, wrapped labels), so that a panel whose smallest size fits
// the screen gets no scroll bar. The panel's own layout still fits its wrapped labels to their
// widths.
class CanvasGrid : public QGridLayout {
public:
    using QGridLayout::QGridLayout;
    bool hasHeightForWidth() const override { return false; }
};
}  // namespace

QList<RecordHint> RecordBuilder::build(const RecordLayout &layout)
{
    m_hints.clear();
    m_stripSection = -1;
    m_window->setWindowTitle(layout.caption);
    Look::maximised(m_window);
    Look::gradient(m_window, layout.gradientTop, Qt::white);

    QFrame *container = frame(layout);
    auto *sectionsBox = new QVBoxLayout;
    sectionsBox->setSpacing(8);
    if (layout.toolbar == RecordLayout::Toolbar::Row) {
        // The toolbar along the top, the sections below it across the panel (in a row of their
        // own, where a window may add a column of tabs at their left).
        auto *body = new QVBoxLayout(container);
        body->setContentsMargins(8, 8, 8, 8);
        body->setSpacing(8);
        fields(layout, container, sections(layout, container, sectionsBox));
        QFrame *bar = toolbarRow(layout, container);
        body->addWidget(bar, 0);
        auto *beside = new QHBoxLayout;
        beside->setObjectName(QStringLiteral("laySections"));
        beside->setSpacing(10);
        beside->addLayout(sectionsBox, 1);
        body->addLayout(beside, 1);
        place(layout, sectionsBox, kScreenWidth - 2 * 8, sectionsHeight() - bar->sizeHint().height() - body->spacing());
    } else {
        // The sections at the left, the command column at the right.
        auto *body = new QHBoxLayout(container);
        body->setObjectName(QStringLiteral("laySections"));
        body->setContentsMargins(8, 8, 8, 8);
        body->setSpacing(10);
        body->addLayout(sectionsBox, 1);
        fields(layout, container, sections(layout, container, sectionsBox));
        QFrame *column = commandColumn(layout, container);
        place(layout, sectionsBox, kScreenWidth - 2 * 8 - body->spacing() - column->minimumSizeHint().width(),
              sectionsHeight());
        body->addWidget(column, 0);
    }

    RecordParts::makeAttachmentLabels(container);
    return m_hints;
}

// The content, centred, in a scroll area for screens smaller than the panel; the status strip
// below it.
QFrame *RecordBuilder::frame(const RecordLayout &layout)
{
    auto *outer = new QVBoxLayout(m_window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *scroll = new QScrollArea(m_window);
    scroll->setFrameShape(QFrame::NoFrame);
    // A click on a command picture would give the focus to the scroll area, the first
    // focusable widget above it: the field being typed keeps it instead (an amount field is not
    // left, and the focus does not move when a card is saved).
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    auto *canvas = new QWidget;
    auto *centre = new CanvasGrid(canvas);
    centre->setContentsMargins(0, 0, 0, 0);  // the panel has margins of its own
    centre->setRowStretch(0, 1);
    centre->setRowStretch(2, 1);
    centre->setColumnStretch(0, 1);
    centre->setColumnStretch(2, 1);
    auto *container = new QFrame(canvas);
    container->setObjectName(QStringLiteral("panContainer"));
    container->setMaximumWidth(1500);
    // Under a toolbar row the panel goes across the window, its width to the fields, and from its
    // top, so that the toolbar stands along the top of the window whatever height the sections
    // take; the space they leave is below them.
    if (layout.toolbar == RecordLayout::Toolbar::Row) {
        centre->setColumnStretch(0, 0);
        centre->setColumnStretch(2, 0);
        centre->setRowStretch(0, 0);
    }
    centre->addWidget(container, 1, 1);
    scroll->setWidget(canvas);
    canvas->setAutoFillBackground(false);  // setWidget turned it on: let the gradient show
    outer->addWidget(scroll, 1);
    outer->addWidget(RecordParts::makeInfoStrip(m_window, layout.stripColour));
    return container;
}

// The shaded sections, top to bottom, each with its picture at the left; returns the box of
// rows of each.
QList<QVBoxLayout *> RecordBuilder::sections(const RecordLayout &layout, QFrame *container, QVBoxLayout *box)
{
    QList<QVBoxLayout *> sectionRows;
    for (const QString &glyph : layout.sectionGlyphs) {
        auto *section = new QFrame(container);
        Look::solid(section, layout.sectionColour);
        auto *h = new QHBoxLayout(section);
        h->setContentsMargins(0, 0, 6, 4);
        auto *picture = new PictureView(section, QString(), Pictures::tile(glyph, Look::slateBlue(), 40));
        Look::solid(picture, Qt::white);
        picture->setFixedWidth(56);
        h->addWidget(picture);
        auto *rows = new QVBoxLayout;
        rows->setSpacing(0);
        h->addLayout(rows, 1);
        sectionRows.append(rows);
        box->addWidget(section);
    }
    return sectionRows;
}

// Every field of the table in its section and row, in table order, with its button.
void RecordBuilder::fields(const RecordLayout &layout, QFrame *container, const QList<QVBoxLayout *> &sectionRows)
{
    QHash<QString, ClickImage *> buttons;
    for (const RecordLayout::Command &b : layout.fieldButtons)
        buttons.insert(QString::fromLatin1(b.name), picture(container, b, 26));
    if (layout.halves) {
        halves(layout, container, sectionRows, buttons);
        return;
    }

    QMap<QPair<int, int>, QHBoxLayout *> rows;
    for (const RecordLayout::Field &f : layout.fields) {
        const RecordParts::Made made = field(layout, container, f, buttons, sectionRows.size());
        if (!made.cell)
            continue;
        QHBoxLayout *&row = rows[{f.section, f.row}];
        if (!row) {
            row = new QHBoxLayout;
            row->setSpacing(2);
            sectionRows[f.section]->addLayout(row);
        }
        row->addWidget(made.cell, f.stretch);
    }
}

// The rows of every section in two halves: a grid of four columns in each section (the left
// label, the left field, the right label, the right field), the labels of each half as wide as
// the widest of that half in the whole window, so that every section's columns start at the
// same places.
void RecordBuilder::halves(const RecordLayout &layout, QFrame *container, const QList<QVBoxLayout *> &sectionRows,
                           const QHash<QString, ClickImage *> &buttons)
{
    QList<QGridLayout *> grids;
    for (QVBoxLayout *rows : sectionRows) {
        auto *grid = new QGridLayout;
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(0);
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(3, 1);
        rows->addLayout(grid);
        grids.append(grid);
    }
    QMap<QPair<int, int>, int> taken;  // the halves of each row already given
    QList<QWidget *> labels[2];
    for (const RecordLayout::Field &f : layout.fields) {
        const RecordParts::Made made = field(layout, container, f, buttons, sectionRows.size());
        if (!made.cell)
            continue;
        int &half = taken[{f.section, f.row}];
        const int shares = f.stretch == 2 ? 2 : 1;
        if (half + shares > 2)
            Names::missing(m_window->objectName() + QLatin1Char('/') + QString::fromLatin1(f.component),
                          QStringLiteral("room in row %1 of section %2").arg(f.row).arg(f.section));
        QGridLayout *grid = grids.at(f.section);
        if (made.label) {
            grid->addWidget(made.label, f.row, 2 * half);
            labels[half].append(made.label);
        }
        const bool narrow = f.kind == RecordLayout::Kind::Check;
        grid->addWidget(made.cell, f.row, 2 * half + 1, 1, 2 * shares - 1,
                        narrow ? Qt::AlignLeft | Qt::AlignVCenter : Qt::Alignment());
        half += shares;
    }
    for (int half : {0, 1}) {
        int widest = 0;
        for (QWidget *label : std::as_const(labels[half]))
            widest = qMax(widest, label->sizeHint().width());
        for (QGridLayout *grid : std::as_const(grids))
            grid->setColumnMinimumWidth(2 * half, widest);
    }
}

// The field `f` made by its kind, with its button; a misnamed button or section stops the program.
RecordParts::Made RecordBuilder::field(const RecordLayout &layout, QFrame *container, const RecordLayout::Field &f,
                                       const QHash<QString, ClickImage *> &buttons, int sectionCount)
{
    QWidget *button = f.button ? buttons.value(QString::fromLatin1(f.button)) : nullptr;
    if (f.button && !button)
        Names::missing(m_window->objectName() + QLatin1Char('/') + QString::fromLatin1(f.component),
                      QString::fromLatin1(f.button));
    const RecordParts::Made made = RecordParts::field(container, layout, f, button);
    if (f.kind == RecordLayout::Kind::Copy) {
        m_hints += DigitalCopy::hints();
        m_stripSection = f.section;
    }
    if (made.cell && (f.section < 0 || f.section >= sectionCount))
        Names::missing(m_window->objectName() + QLatin1Char('/') + QString::fromLatin1(f.component),
                      QStringLiteral("section %1").arg(f.section));
    return made;
}

// The sections in `width` and `height`: the pages in one area, or the sections flowing into
// columns; the section of the digital copy in a strip along the bottom, across the others.
void RecordBuilder::place(const RecordLayout &layout, QVBoxLayout *box, int width, int height)
{
    QWidget *strip = m_stripSection >= 0 ? box->itemAt(m_stripSection)->widget() : nullptr;
    if (strip) {
        box->removeWidget(strip);
        height -= strip->sizeHint().height() + box->spacing();
    }
    if (layout.pagesFrom >= 0)
        pages(box, layout.pagesFrom);
    else
        flow(box, width, height);
    if (strip)
        box->addWidget(strip);
}

// Sections taller together than `height` (what a 768-pixel screen leaves for them) stand in two
// columns side by side, the first sections in the left one, so that the window needs no scrolling; the split
// keeps the table order (and so the order of the Tab and Enter chains) and evens out the heights.
// When the two columns would not fit `width` either, the sections stay in one column (scrolling
// down is kinder than scrolling sideways).
void RecordBuilder::flow(QVBoxLayout *box, int width, int height)
{
    QList<QWidget *> stack;
    QList<int> heights;
    int total = 0;
    for (int i = 0; i < box->count(); ++i) {
        QWidget *section = box->itemAt(i)->widget();
        stack.append(section);
        heights.append(section->sizeHint().height());
        total += heights.last() + box->spacing();
    }
    if (stack.size() < 2 || total <= height)
        return;
    int split = 1, best = total, above = 0;
    for (int k = 1; k < stack.size(); ++k) {
        above += heights.at(k - 1) + box->spacing();
        const int taller = qMax(above, total - above);
        if (taller < best) {
            best = taller;
            split = k;
        }
    }
    const auto widest = [&stack](int from, int to) {
        int w = 0;
        for (int k = from; k < to; ++k)
            w = qMax(w, stack.at(k)->minimumSizeHint().width());
        return w;
    };
    if (widest(0, split) + 8 + widest(split, stack.size()) > width)
        return;
    auto *columns = new QHBoxLayout;
    columns->setSpacing(8);
    QVBoxLayout *column = nullptr;
    for (int k = 0; k < stack.size(); ++k) {
        if (k == 0 || k == split) {
            column = new QVBoxLayout;
            column->setSpacing(box->spacing());
            columns->addLayout(column, 1);
        }
        box->removeWidget(stack.at(k));
        column->addWidget(stack.at(k));
    }
    // Each column's sections keep their height; the shorter column leaves space below.
    for (int c = 0; c < columns->count(); ++c)
        static_cast<QVBoxLayout *>(columns->itemAt(c)->layout())->addStretch(1);
    box->addLayout(columns);
}

// The sections from `first` on become the pages of one stack, in table order, below the others;
// the first page is shown. The memos above the pages keep their smallest height, so that the
// pages take the rest of the screen.
void RecordBuilder::pages(QVBoxLayout *box, int first)
{
    for (int i = 0; i < first; ++i)
        for (QPlainTextEdit *memo : box->itemAt(i)->widget()->findChildren<QPlainTextEdit *>())
            memo->setMaximumHeight(memo->minimumHeight());
    auto *stack = new QStackedWidget(box->parentWidget());
    while (box->count() > first) {
        QWidget *section = box->itemAt(first)->widget();
        box->removeWidget(section);
        stack->addWidget(section);
    }
    box->addWidget(stack, 1);
}

int RecordBuilder::sectionsHeight()
{
    // A 768-pixel screen less the status strip and the margins of the panel.
    return kScreenHeight - 28 - 2 * 8;
}

// The white column of commands, two to a row, with the arrows and the position below.
QFrame *RecordBuilder::commandColumn(const RecordLayout &layout, QFrame *container)
{
    auto *column = new QFrame(container);
    Look::solid(column, Qt::white);
    auto *commands = new QGridLayout(column);
    commands->setContentsMargins(10, 10, 10, 10);
    commands->setSpacing(10);
    const int perRow = qMax(1, layout.commandsPerRow);
    auto *arrows = new QHBoxLayout;
    arrows->setSpacing(4);
    addArrows(layout, column, arrows);
    // The arrows take the first row when they stand above the commands.
    const int first = layout.arrowsAbove ? 1 : 0;
    int i = 0;
    for (const RecordLayout::Command &c : layout.commands) {
        ClickImage *img = picture(column, c, 48);
        img->setFixedSize(img->sizeHint().expandedTo(QSize(110, 0)));
        commands->addWidget(img, first + i / perRow, i % perRow, Qt::AlignCenter);
        ++i;
    }
    const int rows = (i + perRow - 1) / perRow;
    commands->addLayout(arrows, layout.arrowsAbove ? 0 : rows, 0, 1, perRow);
    commands->setRowStretch(rows + 1, 1);
    return column;
}

// The white toolbar row along the top: the commands left to right in table order, the four
// arrows with the position between them after the command named `arrowsAfter`.
QFrame *RecordBuilder::toolbarRow(const RecordLayout &layout, QFrame *container)
{
    auto *bar = new QFrame(container);
    Look::solid(bar, Qt::white);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(10, 6, 10, 6);
    row->setSpacing(8);
    bool arrowsPlaced = false;
    for (const RecordLayout::Command &c : layout.commands) {
        row->addWidget(picture(bar, c, 40), 0, Qt::AlignVCenter);
        if (!layout.arrowsAfter || qstrcmp(c.name, layout.arrowsAfter) != 0)
            continue;
        addArrows(layout, bar, row);
        arrowsPlaced = true;
    }
    if (!arrowsPlaced)
        Names::missing(m_window->objectName() + QStringLiteral("/arrows after"),
                       QString::fromLatin1(layout.arrowsAfter ? layout.arrowsAfter : ""));
    row->addStretch(1);
    return bar;
}

// The four arrows into `row`, with the position `lblPosizione` between the second and the third.
void RecordBuilder::addArrows(const RecordLayout &layout, QWidget *parent, QBoxLayout *row)
{
    for (int a = 0; a < layout.arrows.size(); ++a) {
        if (a == 2)
            row->addWidget(RecordParts::makePositionLabel(parent), 0, Qt::AlignVCenter);
        ClickImage *img = picture(parent, layout.arrows.at(a), 32);
        img->setFixedSize(32, 32);
        row->addWidget(img, 0, Qt::AlignVCenter);
    }
}

ClickImage *RecordBuilder::picture(QWidget *parent, const RecordLayout::Command &c, int size)
{
    m_hints.append({QString::fromLatin1(c.name), QString::fromUtf8(c.hint)});
    if (c.wide)
        return RecordParts::makeWideCommand(parent, QString::fromLatin1(c.name), QString::fromUtf8(c.caption),
                                            QString::fromUtf8(c.glyph), c.colour, size);
    return RecordParts::makeCommand(parent, QString::fromLatin1(c.name), QString::fromUtf8(c.caption),
                                    QString::fromUtf8(c.glyph), c.colour, size);
}
