#include "widgets/MemoLayout.h"

#include <QEvent>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

namespace MemoLayout {

namespace {

class Layout : public QPlainTextDocumentLayout {
public:
    Layout(QTextDocument *doc, QPlainTextEdit *memo) : QPlainTextDocumentLayout(doc), m_memo(memo)
    {
        memo->installEventFilter(this);
    }

    // While held, nothing is laid out; on release a memo on screen lays its text out once.
    void hold() { m_held = true; }
    void release()
    {
        m_held = false;
        if (m_pending && m_memo->isVisible())
            layOutPending();
    }

    QRectF blockBoundingRect(const QTextBlock &block) const override
    {
        // While the memo is off screen a block is not laid out to be measured (the text
        // cursor asks when the text is replaced).
        if (m_pending)
            return {};
        return QPlainTextDocumentLayout::blockBoundingRect(block);
    }

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override
    {
        if (m_held || !m_memo->isVisible()) {
            // The whole text is laid out when the memo shows.
            if (!m_pending) {
                m_pending = true;
                for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
                    b.clearLayout();
            }
            return;
        }
        layOutPending();
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    }

    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (watched == m_memo && e->type() == QEvent::Show && !m_held)
            layOutPending();
        return QPlainTextDocumentLayout::eventFilter(watched, e);
    }

private:
    void layOutPending()
    {
        if (!m_pending)
            return;
        m_pending = false;
        // As if the whole text had just been put in a memo on screen: the layout measures what
        // it shows, and the size and the scroll bar follow.
        for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
            b.clearLayout();
        QPlainTextDocumentLayout::documentChanged(0, 0, document()->characterCount());
    }

    QPlainTextEdit *m_memo;
    bool m_pending = false;
    bool m_held = false;
};

}  // namespace

void install(QPlainTextEdit *memo)
{
    // A document of the memo's own, given the layout before the memo takes it, so that the
    // memo follows this layout's sizes and updates as it would its own.
    auto *doc = new QTextDocument(memo);
    doc->setDocumentLayout(new Layout(doc, memo));
    memo->setDocument(doc);
}

void setText(QPlainTextEdit *memo, const QString &text)
{
    auto *layout = dynamic_cast<Layout *>(memo->document()->documentLayout());
    if (!layout) {
        memo->setPlainText(text);
        return;
    }
    // Replacing the text measures it twice (once to select it all, once when the edit ends):
    // held, it is measured once, after.
    layout->hold();
    memo->setPlainText(text);
    layout->release();
}

}  // namespace MemoLayout
