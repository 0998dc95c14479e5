/*
 * Exercises the report engine from template to PDF. Templates come from resources or inline JSON.
 * Tests fill objects and bands through findObject and findBand, prepare() lays them out into pages
 * of drawable items, and exportPdf writes a file that the TestSupport helpers read back. Most
 * tests check the same content twice, once in pages(), pageTexts() or plainText() and once in the
 * extracted PDF text, so layout and export must agree. The Fixture gives each test a scratch
 * directory and a recorder whose clock feeds the [DATE] variable.
 */
#include "core/Report.h"
#include "support/FileFaults.h"
#include "support/PdfText.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

using Reports::Report;
using Reports::ReportObject;
using TestSupport::Fixture;

namespace {

// A small template of one data band between a title and a footer, on an A5 page.
QByteArray bandedTemplate(bool split)
{
    // The split flag is written into the Dati band as a JSON boolean through %1. An A5 page is 210
    // mm tall, and with 10 mm margins the 128 mm boxes span the whole printable width. The title
    // and the 100 mm first block already take 112 of the 190 mm, so Dati starts low on page one.
    // The footer mixes [DATE] with [ALTRO], which stays literal until it is set.
    return QStringLiteral(R"({
        "name": "Prova", "page": { "size": "A5", "orientation": "portrait", "margins": [10, 10, 10, 10] },
        "bands": [
            { "name": "Titolo", "kind": "title", "height": 12, "objects": [
                { "name": "txtTitolo", "x": 0, "y": 0, "w": 128, "h": 10, "text": "TITOLO DI PROVA" } ] },
            { "name": "Primo", "kind": "data", "height": 100, "objects": [
                { "name": "txtPrimo", "x": 0, "y": 0, "w": 128, "h": 90, "text": "PRIMO BLOCCO" } ] },
            { "name": "Dati", "kind": "data", "height": 5, "split": %1, "objects": [
                { "name": "txtDati", "x": 0, "y": 0, "w": 128, "h": 4,
                  "font": { "family": "Courier New", "size": 9 }, "wrap": false } ] },
            { "name": "Piede", "kind": "footer", "height": 8, "objects": [
                { "name": "txtPiede", "x": 0, "y": 1, "w": 128, "h": 6, "text": "Piede [DATE] [ALTRO]" } ] }
        ] })")
        .arg(split ? QStringLiteral("true") : QStringLiteral("false"))
        .toUtf8();
}

// Builds n lines with a four-digit, zero-padded counter, so i = 7 gives "RIGA 0007 FINE". The
// fixed width keeps every line equally long, and tests pick the lines out by their RIGA prefix and
// compare their order.
QStringList numberedLines(int n)
{
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines << QStringLiteral("RIGA %1 FINE").arg(i, 4, 10, QLatin1Char('0'));
    return lines;
}

}  // namespace

// Each slot is a Qt Test case, and each *_data slot feeds rows through QFETCH to the slot of the
// same name.
class TestReport : public QObject {
    Q_OBJECT
private slots:
    void templates_data();
    void templates();
    void badTemplates_data();
    void badTemplates();
    void textAndLines();
    void dateVariable();
    void longTextFlowsOntoPages_data();
    void longTextFlowsOntoPages();
    void wideLineIsBrokenNotClipped();
    void grownTextMovesWhatLiesBelow();
    void pdfInformation();
    void labelsComeBeforeTheirValues();
    void exportFailures_data();
    void exportFailures();
    void exportReplacesEarlierFile();
    void fullDiskKeepsEarlierFile();
    void recorderSeesReports();
    void preparingAgainDiscardsEarlierPages();
    void longCardValuesAreKept();
    void headerFillingThePageStillEnds();
};

// Each row pairs a resource template with its expected name, objects, bands and orientation.
// templates() also expects both templates to be A4 with 10 mm margins.
void TestReport::templates_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("objects");
    QTest::addColumn<QStringList>("bands");
    QTest::addColumn<int>("orientation");

    // The contact card holds five fixed objects plus 24 label/value pairs with two-digit suffixes,
    // from titCampo01 to txtCampo24, 53 names in all.
    QStringList card{"imgLogo", "txtTitolo", "linSepara01", "linSepara02", "txtCalce"};
    for (int i = 1; i <= 24; ++i)
        card << QStringLiteral("titCampo%1").arg(i, 2, 10, QLatin1Char('0'))
             << QStringLiteral("txtCampo%1").arg(i, 2, 10, QLatin1Char('0'));
    QTest::newRow("contact card") << ":/reports/scheda_contatto.json" << "Scheda informativa" << card
                                  << QStringList() << int(QPageLayout::Portrait);
    QTest::newRow("list") << ":/reports/riepilogo.json" << "Riepilogo dati"
                          << QStringList{"txtTitolo", "txtRiepilogo", "txtPagina"}
                          << QStringList{"MasterData"} << int(QPageLayout::Landscape);
}

void TestReport::templates()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(QStringList, objects);
    QFETCH(QStringList, bands);
    QFETCH(int, orientation);
    Report r(path);
    QVERIFY2(r.isValid(), qPrintable(r.errorString()));
    QCOMPARE(r.name(), name);
    for (const QString &o : objects)
        QVERIFY2(r.findObject(o), qPrintable(o));
    for (const QString &b : bands)
        QVERIFY2(r.findBand(b), qPrintable(b));
    // A name absent from the template must give null, not a default object.
    QVERIFY(!r.findObject("nonEsiste"));
    QCOMPARE(int(r.pageLayout().orientation()), orientation);
    QCOMPARE(r.pageLayout().pageSize().id(), QPageSize::A4);
    QCOMPARE(r.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(10, 10, 10, 10));
}

// Every row must fail to load: unparsable text, an object without a name, a duplicated name, and a
// repeated object beside an explicit name it is expected to clash with.
void TestReport::badTemplates_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("not json") << QByteArray("{ name: ");
    QTest::newRow("no name") << QByteArray(R"({"objects": [{"kind": "text"}]})");
    QTest::newRow("twice") << QByteArray(R"({"objects": [{"name": "a"}, {"name": "a"}]})");
    QTest::newRow("repeat clash") << QByteArray(R"({"objects": [{"name": "a#", "repeat": {"count": 2}}, {"name": "a02"}]})");
}

void TestReport::badTemplates()
{
    QFETCH(QByteArray, json);
    Fixture fx;
    // A failed load leaves the report invalid with an error message, and export must then refuse
    // without creating the target file.
    Report r;
    QVERIFY(!r.loadJson(json));
    QVERIFY(!r.isValid());
    QVERIFY(!r.errorString().isEmpty());
    QVERIFY(!r.exportPdf(fx.path("x.pdf")));
    QVERIFY(!QFile::exists(fx.path("x.pdf")));

    // A resource path that does not exist also yields an invalid report rather than an empty valid
    // one.
    Report missing(":/reports/nessuno.json");
    QVERIFY(!missing.isValid());
}

void TestReport::textAndLines()
{
    Report r(":/reports/riepilogo.json");
    ReportObject *o = r.findObject("txtRiepilogo");
    QVERIFY(o);
    // CRLF, CR and LF must each split exactly once, so CRLF leaves no empty line between uno and
    // due.
    o->setText("uno\r\ndue\rtre\nquattro");
    QCOMPARE(o->lines(), (QStringList{"uno", "due", "tre", "quattro"}));
    o->clearLines();
    QVERIFY(o->lines().isEmpty());
    // addLine after clearLines starts from nothing, and text() joins the lines with a single LF.
    o->addLine("cinque");
    o->addLine("sei");
    QCOMPARE(o->text(), QString("cinque\nsei"));

    // rectMm converts the height at 25.4/96, so 3 × 12.822 = 38.466 becomes 38.466 × 25.4 / 96 ≈
    // 10.177 mm. Comparing the value × 1000 after rounding avoids exact floating-point equality.
    o->setHeight(3 * 12.822);
    QCOMPARE(qRound(o->height() * 1000), 38466);
    QVERIFY(qAbs(o->rectMm().height() - 3 * 12.822 * 25.4 / 96) < 1e-9);
    // The band takes the box height plus 10, so 48.466, which gives 48466 after scaling and
    // rounding.
    r.findBand("MasterData")->setHeight(3 * 12.822 + 10);
    QCOMPARE(qRound(r.findBand("MasterData")->height() * 1000), 48466);
}

void TestReport::dateVariable()
{
    Fixture fx;
    // The recorder's clock drives [DATE], so the footer date is fixed by the test rather than
    // taken from the system.
    fx.rec->clock = QDateTime(QDate(2026, 1, 5), QTime(8, 3, 4));
    Report r;
    QVERIFY(r.loadJson(bandedTemplate(true)));
    r.prepare();
    // Before any setVariable, [DATE] is filled from the clock in day/month/year form, and the
    // unset [ALTRO] is printed as written.
    QVERIFY(r.plainText().contains("Piede 05/01/2026 [ALTRO]"));
    r.setVariable("ALTRO", "x");
    r.setVariable("DATE", "oggi");
    // An explicitly set variable replaces the clock date, and prepare() must run again for the new
    // values to reach the text.
    r.prepare();
    QVERIFY(r.plainText().contains("Piede oggi x"));

    // The list template also uses the clock date, in its own closing sentence.
    Report list(":/reports/riepilogo.json");
    list.prepare();
    QVERIFY(list.plainText().contains("Stampa eseguita in data 05/01/2026"));
}

void TestReport::longTextFlowsOntoPages_data()
{
    QTest::addColumn<bool>("split");
    QTest::addColumn<int>("lines");
    // The rows give three layouts of the same Dati band. It is split across pages, or kept whole
    // though 300 lines are taller than any page, or kept whole with 30 lines that fit a page but
    // not the space left on the first one.
    QTest::newRow("split band") << true << 300;
    QTest::newRow("whole band taller than a page") << false << 300;
    QTest::newRow("short band that does not fit the first page") << false << 30;
}

void TestReport::longTextFlowsOntoPages()
{
    QFETCH(bool, split);
    QFETCH(int, lines);
    Fixture fx;
    Report r;
    QVERIFY(r.loadJson(bandedTemplate(split)));
    ReportObject *o = r.findObject("txtDati");
    const QStringList want = numberedLines(lines);
    for (const QString &l : want)
        o->addLine(l);
    r.prepare();
    // Every row needs a second page. A whole band taller than a page must still be broken rather
    // than lost.
    QVERIFY(r.pageCount() >= 2);

    // What the layout holds: every line once, in order; the title only on the first page,
    // the footer on every page.
    const QStringList pages = r.pageTexts();
    QCOMPARE(pages.size(), r.pageCount());
    QStringList got;
    for (int p = 0; p < pages.size(); ++p) {
        QCOMPARE(pages[p].contains("TITOLO DI PROVA"), p == 0);
        QVERIFY(pages[p].contains("Piede 14/03/2026"));
        for (const QString &l : pages[p].split('\n'))
            if (l.startsWith("RIGA"))
                got << l;
    }
    QCOMPARE(got, want);
    // Among the rows given, only the short unsplit one reaches this branch.
    if (!split && lines < 60) {
        // The band that may not be split went whole to the second page.
        QVERIFY(!pages[0].contains("RIGA"));
        QCOMPARE(r.pageCount(), 2);
    }

    // What the PDF holds.
    const QString pdf = fx.path("lungo.pdf");
    // errorString explains a failed export in the test output.
    QVERIFY2(r.exportPdf(pdf), qPrintable(r.errorString()));
    const QStringList pdfPages = TestSupport::pdfPages(pdf);
    QCOMPARE(pdfPages.size(), r.pageCount());
    QStringList pdfLines;
    for (int p = 0; p < pdfPages.size(); ++p) {
        QCOMPARE(pdfPages[p].contains("TITOLO DI PROVA"), p == 0);
        QVERIFY(pdfPages[p].contains("Piede 14/03/2026"));
        // PDF extraction may pad lines with blanks, so each line is trimmed before the prefix test
        // and the comparison.
        for (const QString &l : pdfPages[p].split('\n'))
            if (l.trimmed().startsWith("RIGA"))
                pdfLines << l.trimmed();
    }
    // The lines must come out once and in order in the PDF too, so no page break drops or repeats
    // a line.
    QCOMPARE(pdfLines, want);
}

void TestReport::wideLineIsBrokenNotClipped()
{
    Report r;
    // Both boxes are 40 wide at the same place and differ only in font and wrap flag. The
    // fixed-pitch font is how their lines are told apart below.
    QVERIFY(r.loadJson(R"({"objects": [
        {"name": "a", "x": 0, "y": 0, "w": 40, "h": 5, "wrap": false, "font": {"family": "Courier New", "size": 10}},
        {"name": "b", "x": 0, "y": 0, "w": 40, "h": 5, "wrap": true, "font": {"family": "Arial", "size": 10}} ]})"));
    const QString columns = "RIGA 0001  0123456789ABCDEFGHIJ0123456789ABCDEFGHIJ0123456789  fine";
    r.findObject("a")->setText(columns);
    r.findObject("b")->setText("parole molto lunghe che non stanno in una riga sola");
    r.prepare();
    QStringList a, b;
    // Each TextLine goes to a when its font is Courier or fixed-pitch, and to b otherwise.
    for (const auto &it : r.pages().at(0))
        if (it.kind == Report::Item::TextLine)
            (it.font.family().contains("Courier") || it.font.fixedPitch() ? a : b) << it.text;
    // A too-long line is broken: in a box that does not wrap words every character is kept
    // (the blank stays at the end of its piece, and a word wider than the box is cut); in a box
    // that wraps words it breaks at blanks.
    QVERIFY(a.size() > 2);
    // The first piece keeps its two trailing blanks, so joining the pieces with no separator
    // rebuilds the original line exactly.
    QCOMPARE(a.first(), QString("RIGA 0001  "));
    QCOMPARE(a.join(QString()), columns);
    QVERIFY(b.size() > 1);
    // Word wrap drops the blanks at the breaks, so the pieces are rejoined with one space.
    QCOMPARE(b.join(' '), QString("parole molto lunghe che non stanno in una riga sola"));
}

void TestReport::grownTextMovesWhatLiesBelow()
{
    Report r;
    // val1 sits beside lbl1 at the top. lbl2 at y 10 and the line at y 20 lie below it, and both
    // are expected to move down by the same amount when val1 grows.
    QVERIFY(r.loadJson(R"({"objects": [
        {"name": "lbl1", "kind": "label", "x": 0, "y": 0, "w": 20, "h": 6, "text": "Uno:"},
        {"name": "val1", "x": 25, "y": 0, "w": 40, "h": 6, "wrap": true},
        {"name": "lbl2", "kind": "label", "x": 0, "y": 10, "w": 20, "h": 6, "text": "Due:"},
        {"name": "line", "kind": "line", "x": 0, "y": 20, "w": 60, "h": 0} ]})"));
    r.prepare();
    // Returns the top of the first TextLine with that text, or -1 when none is drawn.
    auto topOf = [&](const QString &text) {
        for (const auto &it : r.pages().at(0))
            if (it.kind == Report::Item::TextLine && it.text == text)
                return it.rect.top();
        return -1.0;
    };
    auto lineTop = [&] {
        for (const auto &it : r.pages().at(0))
            if (it.kind == Report::Item::Line)
                return it.rect.top();
        return -1.0;
    };
    const double before = topOf("Due:");
    const double first = topOf("Uno:");
    // Item rectangles use the template's units, so with val1 empty the line stays exactly at y 20.
    QCOMPARE(lineTop(), 20.0);
    r.findObject("val1")->setText("una nota abbastanza lunga da occupare parecchie righe nella casella");
    r.prepare();
    const double grown = topOf("Due:") - before;
    // The grown text must push lbl2 down by more than 3 while lbl1, beside it, stays put. The line
    // must move by the same amount within 1e-6, and everything still fits one page.
    QVERIFY(grown > 3);
    QCOMPARE(topOf("Uno:"), first);
    QVERIFY(qAbs(lineTop() - 20.0 - grown) < 1e-6);
    QCOMPARE(r.pageCount(), 1);
}

void TestReport::pdfInformation()
{
    Fixture fx;
    // The card is exported here with no prepare() call before it.
    Report card(":/reports/scheda_contatto.json");
    const QString path = fx.path("scheda.pdf");
    QVERIFY(card.exportPdf(path));
    auto info = TestSupport::pdfInfo(path);
    QCOMPARE(info.value("Title"), QString("Scheda informativa"));
    QCOMPARE(info.value("Creator"), QString("Tarvisco Software"));
    // The author and the subject are in the document information that readers show.
    QCOMPARE(info.value("Author"), QString("Tarvisco Software"));
    QCOMPARE(info.value("Subject"), QString("Scheda informativa"));
    QCOMPARE(info.value("Pages"), QString("1"));
    // A4 portrait is 595 points wide. Checking only the prefix lets fractional point sizes pass.
    QVERIFY2(info.value("Page size").startsWith("595"), qPrintable(info.value("Page size")));
    const QString text = TestSupport::pdfText(path);
    QVERIFY(text.contains("SCHEDA ANAGRAFICA CONTATTO"));

    Report list(":/reports/riepilogo.json");
    QVERIFY(list.exportPdf(path));
    info = TestSupport::pdfInfo(path);
    // The list template is landscape, so its size starts with A4's 842-point side. setOrientation
    // switches the next export back to portrait.
    QVERIFY2(info.value("Page size").startsWith("84"), qPrintable(info.value("Page size")));
    list.setOrientation(QPageLayout::Portrait);
    QVERIFY(list.exportPdf(path));
    QVERIFY(TestSupport::pdfInfo(path).value("Page size").startsWith("595"));
}

void TestReport::labelsComeBeforeTheirValues()
{
    // The contact card's template lists its 24 labels, then its 24 values; the document draws
    // each label just before the value beside it, and the rows from the top down.
    Fixture fx;
    Report card(":/reports/scheda_contatto.json");
    // The expected order is the title, then each label followed by its value, row by row, then the
    // footer.
    QStringList expected{QStringLiteral("SCHEDA ANAGRAFICA CONTATTO")};
    for (int i = 1; i <= 24; ++i) {
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        card.findObject("titCampo" + n)->setText("Etichetta" + n + ":");
        card.findObject("txtCampo" + n)->setText("Valore" + n);
        expected << "Etichetta" + n + ":" << "Valore" + n;
    }
    card.findObject("txtCalce")->setText("Piede");
    expected << "Piede";
    card.prepare();
    QStringList drawn;
    for (const Report::Item &it : card.pages().at(0))
        if (it.kind == Report::Item::TextLine)
            drawn << it.text;
    QCOMPARE(drawn, expected);

    // In the PDF too: text taken from it in the order it is drawn comes row by row.
    const QString path = fx.path("scheda.pdf");
    QVERIFY(card.exportPdf(path));
    QString raw = TestSupport::pdfDrawnText(path);
    raw.replace(QLatin1Char('\f'), QLatin1Char('\n'));
    // Page separators become newlines first, then the text pulled in drawing order is split on any
    // whitespace. The three title words are dropped, and so is the title entry in expected, so
    // only the label/value order is compared.
    QStringList words = raw.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    words.removeAll(QStringLiteral("SCHEDA"));
    words.removeAll(QStringLiteral("ANAGRAFICA"));
    words.removeAll(QStringLiteral("CONTATTO"));
    expected.removeFirst();
    QCOMPARE(words, expected);

    // The backgrounds are painted before the texts that lie on them.
    const auto &page = card.pages().at(0);
    // With no Fill at all, lastFill stays -1 and the check passes. With no TextLine, firstText
    // stays -1 and the check fails.
    int lastFill = -1, firstText = -1;
    for (int i = 0; i < int(page.size()); ++i) {
        if (page[i].kind == Report::Item::Fill)
            lastFill = i;
        if (page[i].kind == Report::Item::TextLine && firstText < 0)
            firstText = i;
    }
    QVERIFY(lastFill < firstText);
}

void TestReport::exportFailures_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("makeDirectory");
    // The rows give two ways the target cannot be written: its folder is missing, or a directory
    // already has its name.
    QTest::newRow("missing folder") << "manca/file.pdf" << false;
    QTest::newRow("directory in its place") << "Contatto.pdf" << true;
}

void TestReport::exportFailures()
{
    QFETCH(QString, relative);
    QFETCH(bool, makeDirectory);
    Fixture fx;
    if (makeDirectory)
        QVERIFY(QDir(fx.dir.path()).mkdir(relative));
    Report r(":/reports/scheda_contatto.json");
    QVERIFY(!r.exportPdf(fx.path(relative)));
    QVERIFY(!r.errorString().isEmpty());
    // When the directory was made, it must still be there after the failed export, not removed or
    // replaced.
    QCOMPARE(QFileInfo(fx.path(relative)).isDir(), makeDirectory);
    // Nothing half-written is left behind.
    QStringList left = QDir(fx.dir.path()).entryList(QDir::Files);
    // Only files are listed, so the directory made for the second row is not counted, while any
    // leftover partial file fails.
    QVERIFY2(left.isEmpty(), qPrintable(left.join(',')));
}

void TestReport::exportReplacesEarlierFile()
{
    Fixture fx;
    // A non-PDF file already at the target is overwritten: the new file starts with the PDF
    // signature and holds the new value.
    fx.writeFile("Contatto.pdf", "vecchio contenuto");
    Report r(":/reports/scheda_contatto.json");
    r.findObject("txtCampo01")->setText("NUOVO");
    QVERIFY(r.exportPdf(fx.path("Contatto.pdf")));
    QVERIFY(fx.readFile("Contatto.pdf").startsWith("%PDF"));
    QVERIFY(TestSupport::pdfText(fx.path("Contatto.pdf")).contains("NUOVO"));
}

void TestReport::fullDiskKeepsEarlierFile()
{
    Fixture fx;
    fx.writeFile("Contatto.pdf", "vecchio contenuto");
    Report r(":/reports/scheda_contatto.json");
    // DiskFull is scoped so that the fault ends before the checks read the files back.
    bool exported = true;
    {
        FileFaults::DiskFull full{300};  // the disk takes 300 bytes more, then no more
        QVERIFY(full.active());
        exported = r.exportPdf(fx.path("Contatto.pdf"));
    }
    QVERIFY(!exported);
    QVERIFY(!r.errorString().isEmpty());
    QCOMPARE(fx.readFile("Contatto.pdf"), QByteArray("vecchio contenuto"));
    // Hidden files are listed too, so a temporary file left by the failed write would show up
    // here.
    QCOMPARE(QDir(fx.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Contatto.pdf"});
}

void TestReport::recorderSeesReports()
{
    Fixture fx;
    Report r(":/reports/riepilogo.json");
    r.findObject("txtTitolo")->setText("Titolo");
    r.findObject("txtRiepilogo")->addLine("una riga");
    r.prepare();
    // Printing and previewing go through the platform services, and the later checks read what the
    // fixture's recorder captured. A null parent is passed.
    QVERIFY(Platform::services().printReport(nullptr, r).ok);
    QVERIFY(Platform::services().previewReport(nullptr, r).ok);
    QCOMPARE(fx.rec->printed, QStringList{"Riepilogo dati"});
    QCOMPARE(fx.rec->previewed, QStringList{"Riepilogo dati"});
    // Print and preview each store page text, hence two entries. The first is the report's lines
    // joined by LF.
    QCOMPARE(fx.rec->printedText.size(), 2);
    QCOMPARE(fx.rec->printedText.at(0), QString("Titolo\nuna riga\nStampa eseguita in data 14/03/2026"));

    // With a failure set on the recorder, printReport returns not ok and passes that message back
    // unchanged.
    fx.rec->printFailure = "Nessuna stampante disponibile.";
    const Platform::PrintOutcome out = Platform::services().printReport(nullptr, r);
    QVERIFY(!out.ok);
    QCOMPARE(out.error, QString("Nessuna stampante disponibile."));
}

void TestReport::preparingAgainDiscardsEarlierPages()
{
    Report r;
    QVERIFY(r.loadJson(bandedTemplate(true)));
    for (const QString &l : numberedLines(200))
        r.findObject("txtDati")->addLine(l);
    r.prepare();
    // 200 lines need more than two pages.
    const int many = r.pageCount();
    QVERIFY(many > 2);
    r.findObject("txtDati")->clearLines();
    r.findObject("txtDati")->addLine("SOLA");
    // The second prepare must drop every earlier page, not add to them.
    r.prepare();
    QCOMPARE(r.pageCount(), 1);
    QVERIFY(!r.plainText().contains("RIGA"));
    QVERIFY(r.plainText().contains("SOLA"));
}

void TestReport::longCardValuesAreKept()
{
    Fixture fx;
    Report r(":/reports/scheda_contatto.json");
    QStringList words;
    // Forty words, voce00 to voce39, of six characters each. With 39 separating blanks the note is
    // 279 characters.
    for (int i = 0; i < 40; ++i)
        words << QStringLiteral("voce%1").arg(i, 2, 10, QLatin1Char('0'));
    const QString note = words.join(' ');  // 279 characters, far wider than the value's box
    for (const char *name : {"txtCampo08", "txtCampo23", "txtCampo24"})
        r.findObject(name)->setText(note);
    r.findObject("txtCalce")->setText("PIEDE DELLA SCHEDA");
    const QString path = fx.path("lunga.pdf");
    QVERIFY(r.exportPdf(path));
    // Every word of the three values and the footer reach the paper, in order.
    const QString text = TestSupport::pdfText(path);
    QStringList found;
    for (const QString &w : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
        if (w.startsWith("voce"))
            found << w;
    // The three boxes get the same note, so the words must appear three times, in box order, with
    // none lost at a page break.
    QCOMPARE(found, words + words + words);
    QVERIFY(text.contains("PIEDE DELLA SCHEDA"));
    // The extra text pushes the card onto a second page, and the PDF page count must match
    // pages().
    QCOMPARE(r.pageCount(), 2);
    QCOMPARE(TestSupport::pdfInfo(path).value("Pages").toInt(), r.pageCount());
    // The label boxes are not cut between the pages.
    int fills = 0;
    for (const auto &page : r.pages())
        for (const auto &it : page)
            if (it.kind == Report::Item::Fill) {
                ++fills;
                QVERIFY(it.rect.height() >= 6.0 - 1e-6);
            }
    // Every Fill keeps at least its full 6 height, so no background is split between pages. 26
    // fills are expected across both pages.
    QCOMPARE(fills, 24 + 2);
}

void TestReport::headerFillingThePageStillEnds()
{
    Report r;
    // The 400-high header is taller than an A5 page, so nothing fits below it. prepare must still
    // finish and place the 50 split lines, down to the last one.
    QVERIFY(r.loadJson(R"({"page": {"size": "A5"}, "bands": [
        {"name": "h", "kind": "header", "height": 400},
        {"name": "d", "kind": "data", "height": 10, "split": true, "objects": [{"name": "t", "x": 0, "y": 0, "w": 50, "h": 5}]} ]})"));
    for (const QString &l : numberedLines(50))
        r.findObject("t")->addLine(l);
    r.prepare();
    QVERIFY(r.pageCount() >= 1);
    QVERIFY(r.plainText().contains("RIGA 0050 FINE"));
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
