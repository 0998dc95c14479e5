#include "widgets/FieldRules.h"

#include "core/TextRules.h"
#include "widgets/CardBinding.h"
#include "widgets/Look.h"
#include "widgets/MemoLayout.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QTextEdit>

namespace FieldRules {

namespace {

bool isEnter(const QKeyEvent *k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

// The widget that receives the keys of `w`: the line edit inside an editable combo box.
QWidget *keyTarget(QWidget *w)
{
    if (auto *c = qobject_cast<QComboBox *>(w))
        if (c->lineEdit())
            return c->lineEdit();
    return w;
}

// Installs a key or focus filter where the field's events pass. An editable combo box is its
// line edit's focus proxy: it receives the keys and focus changes itself and hands them to the
// line edit by a direct call that no filter of the line edit sees, so the filter goes on both.
void installKeyFilter(QWidget *field, QObject *filter)
{
    field->installEventFilter(filter);
    QWidget *t = keyTarget(field);
    if (t != field)
        t->installEventFilter(filter);
}

class EnterFilter : public QObject {
public:
    EnterFilter(QWidget *from, QWidget *to) : QObject(from), m_to(to) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent *>(e))) {
            if (m_to)
                m_to->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return false;
    }

private:
    QPointer<QWidget> m_to;
};

// Lets through the digits, Backspace, Delete, the left and right arrows and Enter, and swallows
// every other key. With `pasteShortcut` the paste shortcut passes too, for a field whose
// validator judges what is pasted.
class DigitsFilter : public QObject {
public:
    DigitsFilter(QObject *parent, bool pasteShortcut = false) : QObject(parent), m_paste(pasteShortcut) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        if (m_paste && k->matches(QKeySequence::Paste))
            return false;
        switch (k->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return false;
        default:
            break;
        }
        const QString t = k->text();
        return !(t.size() == 1 && t.at(0) >= QLatin1Char('0') && t.at(0) <= QLatin1Char('9'));
    }

private:
    bool m_paste;
};

// Selects the whole text when the focus arrives (see selectOnFocus).
class SelectOnFocus : public QObject {
public:
    explicit SelectOnFocus(QLineEdit *field) : QObject(field), m_field(field) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::FocusIn:
            switch (static_cast<QFocusEvent *>(e)->reason()) {
            case Qt::MouseFocusReason:
                // The press that follows places the cursor; the release selects.
                m_clicked = true;
                break;
            case Qt::ActiveWindowFocusReason:
                // The window coming back keeps the field as it was left; the window shown with
                // the focus given to this field (a window's first field) selects, as Tab does.
                if (!m_keptOnLeaving)
                    m_field->selectAll();
                m_keptOnLeaving = false;
                break;
            case Qt::PopupFocusReason:
                break;
            default:
                m_field->selectAll();
                break;
            }
            break;
        case QEvent::FocusOut:
            m_clicked = false;
            m_keptOnLeaving = static_cast<QFocusEvent *>(e)->reason() == Qt::ActiveWindowFocusReason;
            break;
        case QEvent::Show:
            // Shown afresh (the window opened again): nothing is kept from the last time.
            m_keptOnLeaving = false;
            break;
        case QEvent::MouseButtonRelease:
            if (m_clicked && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
                m_clicked = false;
                if (!m_field->hasSelectedText())
                    m_field->selectAll();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    QLineEdit *m_field;
    bool m_clicked = false;
    bool m_keptOnLeaving = false;  // the field had the focus when its window lost it
};

// Digits alone, the empty text included.
class DigitsValidator : public QRegularExpressionValidator {
public:
    explicit DigitsValidator(QObject *parent)
        : QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), parent)
    {
    }
};

QString apply(const QString &s, int rules)
{
    QString r = s;
    if (rules & Trim)
        r = Text::trimCodes(r);
    if (rules & Upper)
        r = Text::upperAZ(r);
    return r;
}

class KeyReleaseFilter : public QObject {
public:
    KeyReleaseFilter(QWidget *field, int rules) : QObject(field), m_field(field), m_rules(rules) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyRelease) {
            const QString t = textOf(m_field);
            const QString r = apply(t, m_rules);
            if (r != t) {
                auto *le = qobject_cast<QLineEdit *>(keyTarget(m_field));
                const int pos = le ? le->cursorPosition() : 0;
                setTextOf(m_field, r);
                if (le)
                    le->setCursorPosition(qMin(pos, int(r.size())));
            }
        }
        return false;
    }

private:
    QWidget *m_field;
    int m_rules;
};

class LeaveFilter : public QObject {
public:
    LeaveFilter(QWidget *field, int rules) : QObject(field), m_field(field), m_rules(rules) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::FocusOut) {
            const QString t = textOf(m_field);
            const QString r = apply(t, m_rules);
            if (r != t)
                setTextOf(m_field, r);
        }
        return false;
    }

private:
    QWidget *m_field;
    int m_rules;
};

// The yellow rectangle itself, painted directly: a style sheet per field would make every
// record window slow to create. It is filled yellow, and its border runs from yellow at the top
// to white at the bottom.
class HighlightFrame : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QColor yellow = Look::yellow();
        QLinearGradient border(0, 0, 0, height());
        border.setColorAt(0, yellow);
        border.setColorAt(1, Qt::white);
        p.fillRect(rect(), border);
        p.fillRect(rect().adjusted(2, 2, -2, -2), yellow);
    }
};

class HighlightFilter : public QObject {
public:
    HighlightFilter(QWidget *field, QFrame *eff) : QObject(field), m_field(field), m_eff(eff) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (!m_eff)
            return false;
        switch (e->type()) {
        case QEvent::FocusIn:
            place();
            m_eff->show();
            break;
        case QEvent::FocusOut:
            m_eff->hide();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            place();
            break;
        default:
            break;
        }
        return false;
    }
    void place()
    {
        m_eff->setGeometry(m_field->geometry().adjusted(-4, -4, 4, 4));
        m_eff->stackUnder(m_field);
    }

private:
    QWidget *m_field;
    QPointer<QFrame> m_eff;
};

}  // namespace

namespace {
const char kEnterRule[] = "velmoraEnterRule";
}  // namespace

bool hasEnterRule(const QWidget *w) { return w && w->property(kEnterRule).toBool(); }

void enterMovesTo(QWidget *from, QWidget *to)
{
    from->setProperty(kEnterRule, true);
    installKeyFilter(from, new EnterFilter(from, to));
}

void enterChain(const QList<QWidget *> &chain, bool closed)
{
    for (int i = 0; i + 1 < chain.size(); ++i)
        enterMovesTo(chain[i], chain[i + 1]);
    if (closed && chain.size() > 1)
        enterMovesTo(chain.last(), chain.first());
}

void digitsOnly(QWidget *field, Digits holds)
{
    installKeyFilter(field, new DigitsFilter(field));
    auto *e = qobject_cast<QLineEdit *>(keyTarget(field));
    if (!e)
        return;
    // The validator judges what the keys cannot: a paste from the context menu, a drop, an input
    // method's text. A typing limit set before is taken off and put back around it, so that it
    // keeps cutting what is brought in to the room left.
    const int limit = CardBinding::typingLimit(e);
    if (limit > 0)
        CardBinding::limitTyping(e, 0);
    e->setValidator(new DigitsValidator(e));
    if (limit > 0)
        CardBinding::limitTyping(e, limit);
    if (holds == Digits::Quantity)
        selectOnFocus(e);
}

void selectOnFocus(QLineEdit *field)
{
    if (field)
        field->installEventFilter(new SelectOnFocus(field));
}

void chooserField(QLineEdit *field, std::function<void()> choose)
{
    class ChooserKeys : public QObject {
    public:
        ChooserKeys(QLineEdit *field, std::function<void()> choose)
            : QObject(field), m_field(field), m_choose(std::move(choose))
        {
        }
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() != QEvent::KeyPress)
                return false;
            switch (static_cast<QKeyEvent *>(e)->key()) {
            case Qt::Key_Backspace:
            case Qt::Key_Delete:
                m_field->clear();
                return true;
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Shift:
            case Qt::Key_Control:
            case Qt::Key_Alt:
            case Qt::Key_Meta:
            case Qt::Key_AltGr:
            case Qt::Key_CapsLock:
            case Qt::Key_NumLock:
                return false;
            default:
                m_choose();
                return true;
            }
        }

    private:
        QLineEdit *m_field;
        std::function<void()> m_choose;
    };
    field->setReadOnly(true);
    field->installEventFilter(new ChooserKeys(field, std::move(choose)));
}

void yearOnly(QLineEdit *field)
{
    // The keys: digits, the editing keys of digitsOnly and the paste shortcut, whose text the
    // validator judges (as it judges a paste from the context menu or a drop).
    field->setMaxLength(4);
    field->setValidator(new DigitsValidator(field));
    field->installEventFilter(new DigitsFilter(field, true));
    selectOnFocus(field);
}

void onKeyRelease(QWidget *field, int rules)
{
    installKeyFilter(field, new KeyReleaseFilter(field, rules));
}

void onLeave(QWidget *field, int rules)
{
    installKeyFilter(field, new LeaveFilter(field, rules));
}

QString textOf(const QWidget *w)
{
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return c->currentText();
    if (auto *m = qobject_cast<const QPlainTextEdit *>(w))
        return MemoLayout::text(m);
    if (auto *m = qobject_cast<const QTextEdit *>(w))
        return m->toPlainText();
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    return {};
}

void setTextOf(QWidget *w, const QString &text)
{
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        e->setText(text);
        e->setCursorPosition(0);
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        c->setEditText(text);
        if (c->lineEdit())
            c->lineEdit()->setCursorPosition(0);
    }
    else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        MemoLayout::setText(m, text);
    else if (auto *m = qobject_cast<QTextEdit *>(w))
        m->setPlainText(text);
    else if (auto *l = qobject_cast<QLabel *>(w))
        l->setText(text);
}

QFrame *focusHighlight(QWidget *field, const QString &effName)
{
    QWidget *parent = field->parentWidget();
    auto *eff = new HighlightFrame(parent);
    eff->setObjectName(effName);
    eff->setAttribute(Qt::WA_TransparentForMouseEvents);
    eff->hide();
    auto *filter = new HighlightFilter(field, eff);
    keyTarget(field)->installEventFilter(filter);
    if (keyTarget(field) != field)
        field->installEventFilter(filter);
    filter->place();
    return eff;
}

}  // namespace FieldRules
