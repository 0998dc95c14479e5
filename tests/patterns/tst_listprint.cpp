/*
 * Prints list-window lines through ListPrint::print and checks what reaches paper and what the
 * user is told. Each test builds a Fixture, whose recorder collects messages, printed job names
 * and printed text. everyLineReachesThePaper also parses the produced PDF page by page. A fixed
 * clock makes the footer date predictable, so it can be checked on the text and on every page. The
 * lines are compared with blank runs squeezed, so the PDF's spacing between columns does not
 * matter.
 */
#include "patterns/CardPrint.h"
#include "patterns/ListPrint.h"
#include "core/TextRules.h"
#include "support/PdfText.h"
#include "support/TestSupport.h"

#include <QRegularExpression>
#include <QTest>
#include <QWidget>

using TestSupport::Fixture;
using TestSupport::PdfRecorder;

namespace {

// Lines shaped like a list window's: blank-padded columns in a fixed-pitch font.
QStringList listLines(int n)
{
    // Each line is padded or cut to 26 and 15 columns. For example, i = 7 gives "CLIENTE 0007"
    // padded to 26, two blanks, "02 100007" padded to 15, then "  Prod. fine riga 7".
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines << Text::padCut(QStringLiteral("CLIENTE %1").arg(i, 4, 10, QLatin1Char('0')), 26) + QStringLiteral("  ")
                     + Text::padCut(QStringLiteral("02 %1").arg(100000 + i), 15) + QStringLiteral("  Prod. ")
                     + QStringLiteral("fine riga %1").arg(i);
    return lines;
}

// The list lines found in the pages of a PDF, in order.
QStringList linesIn(const QStringList &pages)
{
    // Keeps only lines that begin with CLIENTE once trimmed, so the title and footer drop out and
    // only list lines are left, in page order.
    QStringList out;
    for (const QString &page : pages)
        for (const QString &l : page.split(QLatin1Char('\n')))
            if (l.trimmed().startsWith(QLatin1String("CLIENTE")))
                out << l.trimmed();
    return out;
}

// Collapses every run of blanks to one, so a line still matches however many blanks the PDF text
// keeps between its columns.
QString squeezed(QString s) { return s.simplified(); }

}  // namespace

class TestListPrint : public QObject {
    Q_OBJECT
private slots:
    void everyLineReachesThePaper_data();
    void everyLineReachesThePaper();
    void lineWiderThanThePageIsNotCut();
    void printFailureShowsMessage();
};

void TestListPrint::everyLineReachesThePaper_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("manyPages");
    QTest::newRow("empty list") << 0 << false;
    QTest::newRow("one line") << 1 << false;
    // 450 lines must spill onto more than one page. Zero or one line fits on one page, and even
    // the empty list must give a page (see the non-empty check below).
    QTest::newRow("several hundred lines") << 450 << true;
}

void TestListPrint::everyLineReachesThePaper()
{
    QFETCH(int, count);
    QFETCH(bool, manyPages);
    Fixture fx;
    PdfRecorder rec(fx.dir.path());
    rec.clock = QDateTime(QDate(2026, 7, 9), QTime(18, 0, 1));
    QWidget owner;
    const QStringList lines = listLines(count);

    ListPrint::print(&owner, QStringLiteral("Riepilogo contatti"), lines);

    QVERIFY(rec.messages.isEmpty());
    // The job is recorded as "Riepilogo dati" whatever title is passed.
    QCOMPARE(rec.printed, QStringList{"Riepilogo dati"});
    QCOMPARE(rec.pdfs.size(), 1);
    // The recorder's text: the title, every line, the footer.
    const QString text = rec.printedText.value(0);
    QVERIFY(text.startsWith("Riepilogo contatti\n"));
    for (const QString &l : lines)
        QVERIFY2(text.contains(l), qPrintable(l));
    QVERIFY(text.contains("Stampa eseguita in data 09/07/2026"));

    // The paper: A4 landscape; title on the first page, the footer on every page, every line
    // once and in order.
    const auto info = TestSupport::pdfInfo(rec.pdfs.at(0));
    // A4 in landscape reports its 842-point side first, hence the leading "84".
    QVERIFY2(info.value("Page size").contains("(A4)") && info.value("Page size").startsWith("84"),
             qPrintable(info.value("Page size")));
    const QStringList pages = TestSupport::pdfPages(rec.pdfs.at(0));
    QVERIFY(!pages.isEmpty());
    QCOMPARE(pages.size() > 1, manyPages);
    QVERIFY(pages.at(0).contains("Riepilogo contatti"));
    for (const QString &page : pages)
        QVERIFY(page.contains("Stampa eseguita in data 09/07/2026"));
    QStringList want;
    for (const QString &l : lines)
        want << squeezed(l);
    QStringList got;
    for (const QString &l : linesIn(pages))
        got << squeezed(l);
    QCOMPARE(got, want);
}

void TestListPrint::lineWiderThanThePageIsNotCut()
{
    Fixture fx;
    QWidget owner;
    QString wide;
    // Builds 40 words "parola00 " to "parola39 ", nine characters each: 360 characters, or 359
    // once trimmed, far wider than a page line.
    for (int i = 0; i < 40; ++i)
        wide += QStringLiteral("parola%1 ").arg(i, 2, 10, QLatin1Char('0'));
    ListPrint::print(&owner, QStringLiteral("Riepilogo"), {wide.trimmed(), QStringLiteral("ultima")});
    const QStringList text = fx.rec->printedText.value(0).split('\n');
    // The wide line goes on over more than one printed line; no character is lost.
    const int first = text.indexOf(QRegularExpression("^parola00.*"));
    const int last = text.indexOf("ultima");
    QVERIFY(first > 0);
    QVERIFY(last > first + 1);
    QCOMPARE(text.mid(first, last - first).join(QString()), wide.trimmed());
}

void TestListPrint::printFailureShowsMessage()
{
    Fixture fx;
    QWidget owner;
    // Setting printFailure makes the print fail. Nothing may be recorded as printed, and one plain
    // message joins the fixed warning to the failure text.
    fx.rec->printFailure = QStringLiteral("Nessuna stampante disponibile.");
    ListPrint::print(&owner, QStringLiteral("Riepilogo contatti"), listLines(3));
    QVERIFY(fx.rec->printed.isEmpty());
    QCOMPARE(fx.rec->messages.size(), 1);
    QCOMPARE(fx.rec->messages.at(0).kind, Platform::MsgKind::Plain);
    QCOMPARE(fx.rec->messages.at(0).text,
             QString("Attenzione: il sistema non permette di stampare il documento.\n\r\n\rNessuna stampante disponibile."));
}

QTEST_MAIN(TestListPrint)
#include "tst_listprint.moc"
