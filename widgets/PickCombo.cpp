/*
 * Makes an editable combo pick-only through one event filter, owned by the combo and installed on
 * both the combo and its line edit. The match rule is kept as a property on the combo, so isItem
 * reads it later without the filter. The filter swallows typing, input-method and wheel events and
 * lets Enter through. On a real focus loss it clears any text that isItem rejects.
 */
#include "widgets/PickCombo.h"

#include "core/DateText.h"
#include "core/TextRules.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace PickCombo {

namespace {

// The property under which install stores the Match; on a combo never given install it reads 0,
// which is Match::Exact.
const char kMatch[] = "velmoraPickMatch";

bool isEnter(const QKeyEvent *k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

class PickFilter : public QObject {
public:
    explicit PickFilter(QComboBox *combo) : QObject(combo), m_combo(combo) {}

    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // Enter goes on to the window's chain; nothing else reaches the field.
            return !isEnter(static_cast<QKeyEvent *>(e));
        case QEvent::InputMethod:
        case QEvent::Wheel:
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            // The middle button would paste the selection of the system into the edit.
            return static_cast<QMouseEvent *>(e)->button() == Qt::MiddleButton;
        case QEvent::FocusOut: {
            const Qt::FocusReason why = static_cast<QFocusEvent *>(e)->reason();
            if (why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason)
                left();
            return false;
        }
        default:
            return false;
        }
    }

private:
    void left()
    {
        if (!isItem(m_combo, m_combo->currentText()))
            m_combo->setEditText(QString());
    }

    QComboBox *m_combo;
};

}  // namespace

void install(QComboBox *combo, Match match)
{
    Q_ASSERT(combo && combo->isEditable());
    combo->setProperty(kMatch, int(match));
    auto *filter = new PickFilter(combo);
    // The combo hands its keys and focus changes to its line edit by direct calls: the filter
    // watches both.
    combo->installEventFilter(filter);
    if (QLineEdit *edit = combo->lineEdit()) {
        edit->installEventFilter(filter);
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        edit->setAcceptDrops(false);
    }
    combo->setContextMenuPolicy(Qt::NoContextMenu);
    combo->setAcceptDrops(false);
}

bool isItem(const QComboBox *combo, const QString &text)
{
    const bool folded = combo->property(kMatch).toInt() == int(Match::Folded);
    // With Folded, the text is trimmed and folded while each item is only folded, so "marzo"
    // matches the item "Marzo"; Exact still trims the text but compares the items as they are.
    const QString t = folded ? Text::lowerAZ(Text::trimCodes(text)) : Text::trimCodes(text);
    for (int i = 0; i < combo->count(); ++i) {
        const QString item = combo->itemText(i);
        if (t == (folded ? Text::lowerAZ(item) : item))
            return true;
    }
    return false;
}

void deselectKeepingText(QComboBox *combo)
{
    const QString text = combo->currentText();
    // Index -1 also clears the edit text, so the text read first is put back; the cursor goes to
    // the start so the text shows from its beginning.
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
    if (QLineEdit *edit = combo->lineEdit())
        edit->setCursorPosition(0);
}

QStringList numbers(int from, int to)
{
    QStringList r;
    for (int i = from; i <= to; ++i)
        r.append(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
    return r;
}

const QStringList &months() { return DateText::monthNames(); }

}  // namespace PickCombo
