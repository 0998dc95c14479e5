#include "widgets/MemoLayout.h"

#include <QEvent>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace MemoLayout {

namespace {

class Layout : public QPlainTextDocumentLayout {
public:
    Layout(QTextDocument *doc, QPlainTextEdit *memo) : QPlainTextDocumentLayout(doc), m_memo(memo)
    {
        memo->installEventFilter(this);
        // A text kept for later gives way to any change made to the memo's own text meanwhile.
        connect(doc, &QTextDocument::contentsChange, this, [this] {
            if (!m_filling)
                forget();
        });
    }

    // The text of a memo off screen is kept here, and goes into the memo when it shows: putting
    // a long text into a memo costs even when it is not laid out (the memo brings its cursor
    // into view, which reads the whole text).
    void keep(const QString &text)
    {
        m_kept = text;
        m_hasKept = true;
    }
    void forget()
    {
        m_hasKept = false;
        m_kept = QString();
    }
    bool hasKept() const { return m_hasKept; }
    const QString &kept() const { return m_kept; }

    // Replaces the memo's text: held, it is measured once, after.
    void fill(const QString &text)
    {
        forget();
        hold();
        m_filling = true;
        m_memo->setPlainText(text);
        m_filling = false;
        release();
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
        // cursor asks when the text is replaced); and while the whole text is laid out afresh,
        // a block not laid out yet measures nothing rather than being laid out to say how big
        // it was, then again to say how big it is.
        if (m_pending || (m_fresh && block.layout() && block.layout()->lineCount() == 0))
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
        keepShaping(document()->findBlock(from), document()->findBlock(from + charsAdded));
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    }

    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (watched == m_memo && e->type() == QEvent::Show && !m_held) {
            if (m_hasKept)
                fill(QString(m_kept));
            layOutPending();
        }
        return QPlainTextDocumentLayout::eventFilter(watched, e);
    }

private:
    // The blocks from `first` to `last` keep the shaped text of their lines once laid out: a
    // block's layout otherwise throws it away and shapes the whole block again to paint it.
    static void keepShaping(QTextBlock first, const QTextBlock &last)
    {
        for (QTextBlock b = first; b.isValid(); b = b.next()) {
            if (QTextLayout *l = b.layout())
                l->setCacheEnabled(true);
            if (b == last)
                break;
        }
    }

    void layOutPending()
    {
        if (!m_pending)
            return;
        m_pending = false;
        // As if the whole text had just been put in a memo on screen: the layout measures what
        // it shows, and the size and the scroll bar follow.
        for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
            b.clearLayout();
        keepShaping(document()->begin(), document()->lastBlock());
        m_fresh = true;
        QPlainTextDocumentLayout::documentChanged(0, 0, document()->characterCount());
        m_fresh = false;
    }

    QPlainTextEdit *m_memo;
    bool m_pending = false;
    bool m_held = false;
    bool m_fresh = false;  // the whole text is being laid out afresh
    QString m_kept;         // the text that goes into the memo when it shows
    bool m_hasKept = false;
    bool m_filling = false;  // the memo's text is being replaced from here
};

Layout *layoutOf(const QPlainTextEdit *memo)
{
    return dynamic_cast<Layout *>(memo->document()->documentLayout());
}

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
    Layout *layout = layoutOf(memo);
    if (!layout) {
        memo->setPlainText(text);
        return;
    }
    if (!memo->isVisible()) {
        layout->keep(text);
        return;
    }
    // Replacing the text measures it twice (once to select it all, once when the edit ends):
    // held, it is measured once, after.
    layout->fill(text);
}

QString text(const QPlainTextEdit *memo)
{
    // A kept text goes into the memo first (still not laid out while the memo is off screen),
    // so that it reads as the memo makes it: line breaks as the memo takes them.
    if (Layout *layout = layoutOf(memo); layout && layout->hasKept())
        layout->fill(QString(layout->kept()));
    return memo->toPlainText();
}

}  // namespace MemoLayout
