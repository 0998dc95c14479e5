#include "widgets/Hints.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>

namespace Hints {

namespace {

bool isEditField(QWidget *w)
{
    return qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) ||
           qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w) ||
           qobject_cast<QAbstractSpinBox *>(w);
}

const char *const kBare = "velmoraHintsBare";

// Labels of a record window are the captions of its fields: the strip keeps what it says over
// them, as over the fields themselves.
bool leavesStripAlone(QWidget *w)
{
    if (isEditField(w))
        return true;
    auto *label = qobject_cast<QLabel *>(w);
    return label && !label->property(kBare).toBool();
}

class HintFilter : public QObject {
public:
    HintFilter(QWidget *window, QLabel *strip) : QObject(window), m_strip(strip) {}
    QHash<QObject *, QString> hints;

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::MouseMove && e->type() != QEvent::Enter &&
            e->type() != QEvent::HoverMove)
            return false;
        if (!m_strip)
            return false;
        auto it = hints.constFind(o);
        if (it != hints.constEnd()) {
            m_strip->setText(*it);
            return false;
        }
        // The bare window and its decoration empty the strip, edit fields and labels leave it
        // alone. A window that appears under a still pointer gets an Enter without any move: that
        // keeps the strip's initial text.
        if (e->type() == QEvent::Enter)
            return false;
        if (auto *w = qobject_cast<QWidget *>(o)) {
            for (QWidget *p = w; p; p = p->parentWidget()) {
                if (hints.contains(p)) {
                    m_strip->setText(hints.value(p));
                    return false;
                }
            }
            // A label takes no moves of its own: Qt would hand this one on to the panel behind
            // it, which empties the strip. The label keeps it.
            if (leavesStripAlone(w))
                return qobject_cast<QLabel *>(w) != nullptr;
            for (QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
                if (isEditField(p))
                    return false;
            }
            m_strip->clear();
        }
        return false;
    }

private:
    QPointer<QLabel> m_strip;
};

}  // namespace

void markBare(QLabel *label) { label->setProperty(kBare, true); }

void install(QWidget *window, QLabel *strip, const QList<QPair<QWidget *, QString>> &commands)
{
    auto *f = new HintFilter(window, strip);
    for (const auto &c : commands)
        f->hints.insert(c.first, c.second);
    QList<QWidget *> all = window->findChildren<QWidget *>();
    all.prepend(window);
    for (QWidget *w : all) {
        w->setMouseTracking(true);
        w->installEventFilter(f);
    }
}

}  // namespace Hints
