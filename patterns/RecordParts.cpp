#include "patterns/RecordParts.h"

#include "core/Formats.h"
#include "core/Names.h"
#include "dialogs/DateField.h"
#include "patterns/DigitalCopy.h"
#include "platform/Platform.h"
#include "widgets/ClickImage.h"
#include "widgets/Hints.h"
#include "widgets/Look.h"
#include "widgets/MemoLayout.h"
#include "widgets/PictureView.h"
#include "widgets/Pictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QStyle>

namespace RecordParts {

// --- fields ------------------------------------------------------------------------------------

QLineEdit *makeEdit(QWidget *parent, const QString &name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setFont(Look::verdana(12, true));
    return e;
}

QComboBox *makeComboEdit(QWidget *parent, const QString &name, const QStringList &items)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    // The font first: the edit made next inherits it, instead of being laid out again for it.
    c->setFont(Look::verdana(12, true));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    c->addItems(items);
    c->setMaxVisibleItems(16);
    // The box asks for the room of a dozen characters, not of its longest item: a long list
    // item would otherwise widen the box over its row and the whole panel. The open list still
    // shows the items whole.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(12);
    c->setCurrentIndex(-1);
    return c;
}

QCheckBox *makeCheckBox(QWidget *parent, const QString &name, const QString &text)
{
    auto *c = new QCheckBox(text, parent);
    c->setObjectName(name);
    c->setFont(Look::verdana(12, true));
    return c;
}

QPlainTextEdit *makeMemo(QWidget *parent, const QString &name)
{
    auto *m = new QPlainTextEdit(parent);
    m->setObjectName(name);
    MemoLayout::install(m);
    m->setFont(Look::verdana(12, true));
    m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves on, as in the other fields; Enter starts a new line.
    m->setTabChangesFocus(true);
    m->setMinimumHeight(4 * m->fontMetrics().lineSpacing() + 12);
    return m;
}

QLabel *makeHidden(QWidget *parent, const QString &name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->hide();
    return l;
}

QLineEdit *makeDateField(QWidget *parent, const QString &name, const QString &pickerTag, QWidget *today)
{
    QLineEdit *e = makeEdit(parent, name);
    e->setAlignment(Qt::AlignCenter);
    DateField::install(e, pickerTag);
    if (auto *button = qobject_cast<ClickImage *>(today))
        QObject::connect(button, &ClickImage::clicked, e,
                         [e] { e->setText(Formats::shortDate(Platform::now().date())); });
    return e;
}

namespace {

// The label above a field, which may wrap. The panel's layout measures it by its size at no
// particular width, where it takes one line; at the width its row then gives it, it may take two,
// and a row only as high as one line would cut both. Once laid out, the label asks for the height
// of the lines it takes at its width, and asks again whenever its width changes.
class FieldLabel : public QLabel {
public:
    using QLabel::QLabel;
    QSize minimumSizeHint() const override { return atItsWidth(QLabel::minimumSizeHint()); }
    QSize sizeHint() const override { return atItsWidth(QLabel::sizeHint()); }

protected:
    void resizeEvent(QResizeEvent *e) override
    {
        QLabel::resizeEvent(e);
        m_laidOut = true;
        if (e->oldSize().width() != width())
            updateGeometry();
    }

private:
    QSize atItsWidth(QSize s) const
    {
        if (m_laidOut)
            s.setHeight(qMax(s.height(), heightForWidth(width())));
        return s;
    }
    bool m_laidOut = false;
};

}  // namespace

QWidget *labelledField(QWidget *parent, const QString &label, QWidget *field, QWidget *button)
{
    auto *cell = new QWidget(parent);
    auto *g = new QGridLayout(cell);
    g->setContentsMargins(5, 0, 5, 4);  // room for the highlight, 4 units around the field
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(5);
    if (!label.isEmpty()) {
        auto *l = new FieldLabel(label, cell);
        l->setFont(Look::verdana(10, true));
        // A long label may take two lines rather than widen its whole section; above a narrow
        // field of fixed width, a short one widens the cell rather than wrap.
        l->setWordWrap(true);
        if (field->minimumWidth() == field->maximumWidth())
            l->setMinimumWidth(qMin(l->fontMetrics().horizontalAdvance(label) + 1, 2 * field->maximumWidth()));
        g->addWidget(l, 0, 0, 1, button ? 2 : 1);
    }
    field->setParent(cell);
    g->addWidget(field, 1, 0);
    if (button) {
        button->setParent(cell);
        g->addWidget(button, 1, 1, Qt::AlignVCenter);
    }
    g->setColumnStretch(0, 1);
    return cell;
}

QWidget *fieldBox(QWidget *parent, QWidget *field, QWidget *button, bool narrow)
{
    auto *box = new QWidget(parent);
    auto *h = new QHBoxLayout(box);
    h->setContentsMargins(5, 4, 5, 4);  // room for the highlight, 4 units around the field
    h->setSpacing(8);
    field->setParent(box);
    h->addWidget(field, narrow ? 0 : 1);
    if (button) {
        button->setParent(box);
        h->addWidget(button, 0, Qt::AlignVCenter);
    }
    if (narrow)
        h->addStretch(1);
    return box;
}

QLabel *besideLabel(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setFont(Look::verdana(10, true));
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

// --- the field kinds ---------------------------------------------------------------------------

namespace {

struct Maker {
    QWidget *parent;
    const RecordLayout &layout;
    const RecordLayout::Field &f;
    QWidget *button;

    QString name() const { return QString::fromLatin1(f.component); }
    QString label() const { return QString::fromUtf8(f.label); }
    Made labelled(QWidget *field, int narrowWidth) const
    {
        if (f.stretch == 0)
            field->setFixedWidth(narrowWidth);
        if (f.chars > 0) {
            // The text itself, the edit's frame and its margins of 2 on either side.
            const int text = field->fontMetrics().horizontalAdvance(QString(f.chars, QLatin1Char('X')));
            field->setMinimumWidth(text + 2 * field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8);
        }
        if (layout.halves)
            return {field, fieldBox(parent, field, button, f.stretch == 0), besideLabel(parent, label())};
        return {field, labelledField(parent, label(), field, button)};
    }
};

Made edit(const Maker &m) { return m.labelled(makeEdit(m.parent, m.name()), 70); }

Made centred(const Maker &m)
{
    QLineEdit *e = makeEdit(m.parent, m.name());
    e->setAlignment(Qt::AlignCenter);
    return m.labelled(e, 70);
}

Made combo(const Maker &m)
{
    return m.labelled(makeComboEdit(m.parent, m.name(), m.layout.comboItems.value(m.name())), 90);
}

Made check(const Maker &m)
{
    // The text is the box's own; no label above it.
    QCheckBox *c = makeCheckBox(m.parent, m.name(), m.label());
    if (m.layout.halves) {
        // On a small white panel of its own, with an icon at its left.
        auto *panel = new QFrame(m.parent);
        Look::solid(panel, Qt::white);
        auto *h = new QHBoxLayout(panel);
        h->setContentsMargins(4, 3, 10, 3);
        h->setSpacing(8);
        auto *icon = new PictureView(panel, QString(), Pictures::tile(QStringLiteral("✓"), Look::steelBlue(), 24));
        h->addWidget(icon);
        c->setParent(panel);
        h->addWidget(c);
        panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        return {c, panel};
    }
    if (m.f.stretch == 0)
        c->setFixedWidth(70);
    QWidget *cell = labelledField(m.parent, QString(), c);
    // The box keeps its own width at the left of a wide cell: stretched across the cell, most of
    // it would be blank space where a click does nothing.
    cell->layout()->setAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    return {c, cell};
}

Made memo(const Maker &m) { return m.labelled(makeMemo(m.parent, m.name()), 70); }

Made hidden(const Maker &m) { return {makeHidden(m.parent, m.name()), nullptr}; }

Made date(const Maker &m)
{
    if (!m.f.pickerTag)
        Names::missing(QString::fromLatin1(m.f.component), QStringLiteral("the date picker's tag"));
    return m.labelled(makeDateField(m.parent, m.name(), QString::fromLatin1(m.f.pickerTag), m.button), 120);
}

Made copy(const Maker &m)
{
    auto *block = new DigitalCopy(m.parent, m.label());
    return {block->pathField(), block};
}

}  // namespace

Made field(QWidget *parent, const RecordLayout &layout, const RecordLayout::Field &f, QWidget *button)
{
    const Maker m{parent, layout, f, button};
    switch (f.kind) {
    case RecordLayout::Kind::Edit: return edit(m);
    case RecordLayout::Kind::Centred: return centred(m);
    case RecordLayout::Kind::Combo: return combo(m);
    case RecordLayout::Kind::Check: return check(m);
    case RecordLayout::Kind::Memo: return memo(m);
    case RecordLayout::Kind::Hidden: return hidden(m);
    case RecordLayout::Kind::Date: return date(m);
    case RecordLayout::Kind::Copy: return copy(m);
    }
    return {};
}

// --- the rest of the window --------------------------------------------------------------------

ClickImage *makeCommand(QWidget *parent, const QString &name, const QString &caption, const QString &glyph,
                        const QColor &colour, int size)
{
    auto *c = new ClickImage(parent, name, caption, Pictures::tile(glyph, colour, size));
    c->setFont(Look::verdana(9, true));
    c->setFixedSize(c->sizeHint());
    return c;
}

ClickImage *makeWideCommand(QWidget *parent, const QString &name, const QString &caption, const QString &glyph,
                            const QColor &colour, int height)
{
    auto *c = new ClickImage(parent, name, QString(), Pictures::wideTile(glyph, caption, colour, height));
    c->setAccessibleName(caption);
    c->setFixedSize(c->sizeHint());
    return c;
}

QLabel *makePositionLabel(QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QStringLiteral("lblPosizione"));
    l->setFont(Look::verdana(12, true));
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(60);
    Hints::markBare(l);  // the position empties the strip, unlike the labels of the fields
    return l;
}

const QStringList &attachmentLabels()
{
    static const QStringList names = {
        QStringLiteral("lblFile01"), QStringLiteral("lblDesc01"), QStringLiteral("lblFile02"),
        QStringLiteral("lblDesc02"), QStringLiteral("lblFile03"), QStringLiteral("lblDesc03"),
    };
    return names;
}

void makeAttachmentLabels(QWidget *parent)
{
    for (const QString &name : attachmentLabels())
        makeHidden(parent, name);
}

QLabel *makeInfoStrip(QWidget *parent, const QColor &colour)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QStringLiteral("panInfo"));
    l->setFont(Look::tahoma(12));
    Look::solid(l, colour);
    Look::textColour(l, Qt::white);
    l->setContentsMargins(10, 4, 10, 4);
    l->setMinimumHeight(28);
    Hints::markBare(l);
    return l;
}

}  // namespace RecordParts
