/*
 * Builds the list box shared by the list windows and the search behind its find box. `create`
 * makes a single-selection, read-only list view over a CardListModel, with uniform rows and a
 * delegate that paints each row as one unwrapped line of text. `selectedRow` and `selectRow` read
 * and set the selection through the view's selection model, which exists only once `create` has
 * set the model. `Find::next` combines them with `CardListModel::findNext` and keeps the folded
 * key between clicks. `addFindBox` builds the instruction labels, the text box and the "Trova"
 * button that drives that search.
 */
#include "patterns/ListBox.h"

#include "core/CardListModel.h"
#include "core/TextRules.h"
#include "platform/Platform.h"
#include "widgets/DialogFrame.h"
#include "widgets/FieldRules.h"
#include "widgets/Look.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace ListBox {

namespace {

// A list view that runs a callback after every left-button double click, whether or not a row is
// under the pointer.
class DoubleClickList : public QListView {
public:
    DoubleClickList(QWidget *parent, std::function<void()> onDoubleClick)
        : QListView(parent), m_onDoubleClick(std::move(onDoubleClick))
    {
    }

protected:
    void mouseDoubleClickEvent(QMouseEvent *e) override
    {
        // The base handler runs first, so the row under the pointer is already selected when the
        // callback reads the selection.
        QListView::mouseDoubleClickEvent(e);
        // A double click with another button, or an empty callback, does nothing more.
        if (e->button() == Qt::LeftButton && m_onDoubleClick)
            m_onDoubleClick();
    }

private:
    std::function<void()> m_onDoubleClick;
};

// Paints a line as the item views of the style do (panel, selection, focus), its text drawn as a
// single line from its baseline: a list line is never wrapped nor elided, and so is spared the
// text layout that the view's own delegate makes for every line it paints.
class LineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        // Fills the copy with the row's text, font and state from the model; without it the text
        // would be empty and no line would be drawn.
        initStyleOption(&opt, index);
        const QWidget *w = opt.widget;
        // With no widget in the option, the application style paints instead.
        QStyle *style = w ? w->style() : QApplication::style();
        // The panel and the selection as the style draws them, without the text and the focus
        // frame, which are drawn here after them, in the style's order.
        QStyleOptionViewItem panel = opt;
        panel.text.clear();
        // The style must not draw its own focus frame here: the frame is drawn last, over the
        // text.
        panel.state &= ~QStyle::State_HasFocus;
        style->drawControl(QStyle::CE_ItemViewItem, &panel, p, w);
        if (!opt.text.isEmpty())
            drawLine(p, opt, style);
        if (opt.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect o;
            // Copies only the base option's fields (rect, state, palette, font) into the focus
            // option.
            o.QStyleOption::operator=(opt);
            o.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &opt, w);
            o.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            const QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
            // The frame is given the highlight colour as background on a selected row, so the
            // style can draw it in a contrasting colour.
            o.backgroundColor = opt.palette.color(group, (opt.state & QStyle::State_Selected) ? QPalette::Highlight
                                                                                              : QPalette::Window);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &o, p, w);
        }
    }

private:
    static void drawLine(QPainter *p, const QStyleOptionViewItem &opt, QStyle *style)
    {
        const QWidget *w = opt.widget;
        // A line has neither icon nor check box: its text takes the whole item, less the
        // style's text margins. (The style's own rectangle would measure the text to say so.)
        QRect r = opt.rect;
        // The focus frame's horizontal margin plus one pixel on each side. With a metric of 2, for
        // example, 3 pixels are taken off each end of the row.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
        r.adjust(margin, 0, -margin, 0);
        // Disabled wins over everything; an enabled row in an inactive window takes the Inactive
        // colours.
        const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (opt.state & QStyle::State_Active) ? QPalette::Normal
                                                                                : QPalette::Inactive;
        p->save();
        // Text that runs past the shortened rectangle is cut off; `restore` afterwards undoes the
        // clip, font and pen.
        p->setClipRect(r, Qt::IntersectClip);
        p->setFont(opt.font);
        p->setPen(opt.palette.color(group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                 : QPalette::Text));
        const QFontMetrics fm(opt.font);
        // The baseline is centred vertically. For a row 20 pixels high with a font 16 high and an
        // ascent of 13, it lies at top + 2 + 13 = top + 15.
        p->drawText(QPoint(r.left(), r.top() + (r.height() - fm.height()) / 2 + fm.ascent()), opt.text);
        p->restore();
    }
};

}  // namespace

QListView *create(QWidget *parent, CardListModel *model, int itemWidth, std::function<void()> onDoubleClick)
{
    auto *list = new DoubleClickList(parent, std::move(onDoubleClick));
    list->setObjectName(QStringLiteral("lstRecords"));
    const QFont fixed = Look::courierNew(12);
    list->setFont(fixed);
    Look::textColour(list, Qt::black);
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setTextElideMode(Qt::ElideNone);
    list->setWordWrap(false);
    // Every row gets the same size: the given width, and the font's height plus 2 pixels (18 for a
    // 16-pixel font).
    model->setItemSize(QSize(itemWidth, QFontMetrics(fixed).height() + 2));
    list->setModel(model);
    // The delegate is parented to the list and is deleted with it; the model is not owned by the
    // list.
    list->setItemDelegate(new LineDelegate(list));
    return list;
}

void showScrollBars(QListView *list)
{
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

int selectedRow(const QListView *list)
{
    // With single selection, at most one full row can be selected. An empty selection gives -1.
    const QModelIndexList rows = list->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void selectRow(QListView *list, int row)
{
    if (row < 0) {
        // Only the selection is cleared; the current index stays where it was.
        list->clearSelection();
        return;
    }
    const QModelIndex i = list->model()->index(row, 0);
    list->setCurrentIndex(i);
    // Setting the current index alone does not guarantee that row is the only one selected.
    // ClearAndSelect makes it so, and then the row is scrolled into view.
    list->selectionModel()->select(i, QItemSelectionModel::ClearAndSelect);
    list->scrollTo(i);
}

QString emptyListText()
{
    return QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
}

void Find::next(QWidget *window, QListView *list, const CardListModel &model, const QString &text)
{
    if (model.count() == 0) {
        Platform::plain(window, emptyListText());
        return;
    }
    // With nothing selected, the first row is selected and the search counts from there.
    int selected = selectedRow(list);
    if (selected < 0) {
        selectRow(list, 0);
        selected = 0;
    }
    const QString key = Text::lowerAZ(text);
    // Keys are compared after folding, so "Rossi" and "rossi" are the same key. A repeated key
    // continues from the selected row; a new key starts at row 0 with the flag set to true.
    const int found = key == m_key ? model.findNext(selected, key, false) : model.findNext(0, key, true);
    // A failed search leaves the current selection untouched.
    if (found >= 0)
        selectRow(list, found);
    // The key is remembered even when nothing is found, so the same text clicked again goes on
    // from the selection.
    m_key = key;
}

FindBox addFindBox(QWidget *parent, QBoxLayout *into, const QString &item, const std::optional<QFont> &lineFont)
{
    const QStringList lines = {
        QStringLiteral("Immettere una o più parole consecutive presenti nella %1 in elenco da cercare e "
                       "premere il pulsante Trova.")
            .arg(item),
        QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di "
                       "nuovo clic su Trova."),
    };
    for (const QString &text : lines) {
        auto *l = new QLabel(text, parent);
        l->setWordWrap(true);
        if (lineFont)
            l->setFont(*lineFont);
        into->addWidget(l);
    }
    // The row layout has no parent of its own; `into` takes ownership when it is added.
    auto *find = new QHBoxLayout;
    FindBox box{new QLineEdit(parent), DialogFrame::button(parent, QStringLiteral("btnTrova"), QStringLiteral("Trova"))};
    box.text->setObjectName(QStringLiteral("txtTrova"));
    box.text->setFont(Look::verdana(12, true));
    // Stretch 1 lets the text box take all the width the button leaves free.
    find->addWidget(box.text, 1);
    find->addWidget(box.button);
    into->addLayout(find);
    // Enter in the text box only moves the focus to the button; the search runs when the button is
    // clicked.
    FieldRules::enterMovesTo(box.text, box.button);
    return box;
}

}  // namespace ListBox
