// A memo lays its text out only while it is on screen: its text is always current, a memo on a
// hidden page is measured when the page shows, and what it then shows (lines, size, scroll bar)
// is what an ordinary memo given the same text shows.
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

private:
    std::unique_ptr<TestSupport::Fixture> fx;
};

QTEST_MAIN(TestMemoLayout)
#include "tst_memolayout.moc"
