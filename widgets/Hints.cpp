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
        // The bare window and its decoration empty the strip, edit fields leave it alone. A window
        // that appears under a still pointer gets an Enter without any move: that keeps the
        // strip's initial text.
        if (e->type() == QEvent::Enter)
            return false;
        if (auto *w = qobject_cast<QWidget *>(o)) {
            for (QWidget *p = w; p; p = p->parentWidget()) {
                if (hints.contains(p)) {
                    m_strip->setText(hints.value(p));
                    return false;
                }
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
