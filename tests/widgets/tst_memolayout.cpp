// A memo lays its text out only while it is on screen: a memo on a hidden page is measured when
// the page shows, a text given to it meanwhile goes in then (and reads the same before), and
// what it then shows (lines, size, scroll bar) is what an ordinary memo given the same text
// shows.
#include "support/TestSupport.h"

#include "widgets/MemoLayout.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

QString longText(int paragraphs)
{
    QStringList p;
    for (int i = 0; i < paragraphs; ++i)
        p.append(QStringLiteral("Paragrafo %1: ").arg(i) + QStringLiteral("testo della descrizione del progetto ").repeated(40));
    return p.join(QLatin1Char('\n'));
}

int laidOutLines(const QPlainTextEdit *m)
{
    int n = 0;
    for (QTextBlock b = m->document()->begin(); b.isValid(); b = b.next())
        n += b.layout() ? b.layout()->lineCount() : 0;
    return n;
}

// A window with two pages, one shown at a time, each with a memo; `plain` beside them is an
// ordinary memo that gets the same texts, to compare with.
struct Pages {
    QWidget window;
    QWidget *first, *second;
    QPlainTextEdit *shown, *hidden, *plain;
    Pages()
    {
        auto *v = new QVBoxLayout(&window);
        first = new QWidget(&window);
        second = new QWidget(&window);
        shown = new QPlainTextEdit(first);
        hidden = new QPlainTextEdit(second);
        plain = new QPlainTextEdit(&window);
        for (QPlainTextEdit *m : {shown, hidden}) {
            MemoLayout::install(m);
            m->setFixedSize(300, 120);
        }
        plain->setFixedSize(300, 120);
        v->addWidget(first);
        v->addWidget(second);
        v->addWidget(plain);
        second->hide();
        window.resize(400, 500);
        window.show();
    }
};

}  // namespace

class TestMemoLayout : public QObject {
    Q_OBJECT
private slots:
    void init() { fx = std::make_unique<TestSupport::Fixture>(); }
    void cleanup() { fx.reset(); }

    void hiddenMemoIsMeasuredWhenItShows_data()
    {
        QTest::addColumn<int>("paragraphs");
        QTest::newRow("one long paragraph") << 1;
        QTest::newRow("several paragraphs") << 6;
    }
    void hiddenMemoIsMeasuredWhenItShows()
    {
        QFETCH(int, paragraphs);
        Pages p;
        QVERIFY(QTest::qWaitForWindowExposed(&p.window));
        const QString text = longText(paragraphs);
        p.hidden->setPlainText(text);
        p.plain->setPlainText(text);
        QCOMPARE(p.hidden->toPlainText(), text);  // the text is there, only not measured
        QCOMPARE(laidOutLines(p.hidden), 0);

        p.first->hide();
        p.second->show();
        QTRY_COMPARE(laidOutLines(p.hidden), laidOutLines(p.plain));
        QTRY_COMPARE(p.hidden->document()->size().height(), p.plain->document()->size().height());
        QTRY_COMPARE(p.hidden->verticalScrollBar()->maximum(), p.plain->verticalScrollBar()->maximum());
        QVERIFY(p.hidden->verticalScrollBar()->maximum() > 0);

        // A shorter text given while hidden again leaves no scroll range behind.
        p.second->hide();
        p.hidden->setPlainText(QStringLiteral("breve"));
        p.plain->setPlainText(QStringLiteral("breve"));
        p.second->show();
        QTRY_COMPARE(laidOutLines(p.hidden), 1);
        QTRY_COMPARE(p.hidden->verticalScrollBar()->maximum(), p.plain->verticalScrollBar()->maximum());
    }

    void shownMemoIsLaidOutAtOnceAndTakesTyping()
    {
        Pages p;
        QVERIFY(QTest::qWaitForWindowExposed(&p.window));
        p.shown->setPlainText(longText(2));
        QVERIFY(laidOutLines(p.shown) > 1);

        p.shown->setPlainText(QString());
        p.shown->setFocus();
        QTest::keyClicks(p.shown, QStringLiteral("riga uno"));
        QTest::keyClick(p.shown, Qt::Key_Return);
        QTest::keyClicks(p.shown, QStringLiteral("riga due"));
        QCOMPARE(p.shown->toPlainText(), QStringLiteral("riga uno\nriga due"));
        QCOMPARE(laidOutLines(p.shown), 2);
    }

    void textGivenOffScreenGoesInWhenItShows_data()
    {
        // What reads the memo before its page shows, and what was done to it meanwhile.
        QTest::addColumn<bool>("readFirst");
        QTest::addColumn<bool>("editedFirst");
        QTest::newRow("shown, then read") << false << false;
        QTest::newRow("read, then shown") << true << false;
        QTest::newRow("its own text changed meanwhile") << false << true;
    }
    void textGivenOffScreenGoesInWhenItShows()
    {
        QFETCH(bool, readFirst);
        QFETCH(bool, editedFirst);
        Pages p;
        QVERIFY(QTest::qWaitForWindowExposed(&p.window));
        p.hidden->setPlainText(QStringLiteral("scheda precedente"));
        const QString text = QStringLiteral("riga uno\r\nriga due\r") + longText(3);
        MemoLayout::setText(p.hidden, text);
        p.plain->setPlainText(text);
        // Off screen, the text is kept aside: the memo still holds the previous one.
        QCOMPARE(p.hidden->toPlainText(), QStringLiteral("scheda precedente"));
        if (readFirst) {
            // Read, it reads as the memo takes it (line breaks made plain), still not laid out.
            QCOMPARE(MemoLayout::text(p.hidden), p.plain->toPlainText());
            QCOMPARE(p.hidden->toPlainText(), p.plain->toPlainText());
            QCOMPARE(laidOutLines(p.hidden), 0);
        }
        if (editedFirst)
            p.hidden->clear();  // a change of its own wins over the kept text
        p.first->hide();
        p.second->show();
        const QString expected = editedFirst ? QString() : p.plain->toPlainText();
        QCOMPARE(p.hidden->toPlainText(), expected);
        QCOMPARE(MemoLayout::text(p.hidden), expected);
        if (!editedFirst) {
            QTRY_COMPARE(laidOutLines(p.hidden), laidOutLines(p.plain));
            QTRY_COMPARE(p.hidden->verticalScrollBar()->maximum(), p.plain->verticalScrollBar()->maximum());
            // At the start of its text, as setPlainText() leaves a memo.
            QCOMPARE(p.hidden->textCursor().position(), 0);
            QCOMPARE(p.hidden->verticalScrollBar()->value(), 0);
        }

        // On screen, a text goes in at once.
        MemoLayout::setText(p.hidden, QStringLiteral("breve"));
        QCOMPARE(p.hidden->toPlainText(), QStringLiteral("breve"));
    }

private:
    std::unique_ptr<TestSupport::Fixture> fx;
};

QTEST_MAIN(TestMemoLayout)
#include "tst_memolayout.moc"
