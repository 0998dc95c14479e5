// Author and subject added to the information dictionary of the PDF files QPdfWriter writes.

#include "core/PdfInfo.h"
#include "support/CoreFixture.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// A PDF as QPdfWriter writes it, with a title, a creator and a line of text.
QByteArray qtPdf(int pages = 1)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    // Title and creator are set before the painter starts, so Qt writes them into the information
    // dictionary. The tests check that both are still there after the author and subject are
    // added.
    QPdfWriter w(&buffer);
    w.setTitle(QStringLiteral("Scheda informativa"));
    w.setCreator(QStringLiteral("Tarvisco Software"));
    QPainter p(&w);
    for (int i = 0; i < pages; ++i) {
        // The painter opens the first page itself, so a new page is started only between pages.
        // With pages = 3 the document gets three pages and "Pagina 3" on the last.
        if (i > 0)
            w.newPage();
        p.drawText(200, 200, QStringLiteral("Pagina %1").arg(i + 1));
    }
    // Ending the painter finishes the document and writes the cross-reference table and trailer
    // into the buffer. Returning before this would give a PDF with no startxref.
    p.end();
    return out;
}

// What pdfinfo reads in the file, key by key.
QMap<QString, QString> info(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    // A missing pdfinfo, a failing pdfinfo or one running past 60 seconds gives an empty map, so
    // each comparison that follows fails instead of the test hanging.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    QMap<QString, QString> out;
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // The line is split at its first colon only, so "Title:   Scheda informativa" gives key
        // "Title" and the trimmed value, and any later colons stay in the value.
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            out.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return out;
}

// Every object the cross-reference table lists stands at its offset; "" when so, else what is
// wrong.
QString xrefProblem(const QByteArray &pdf)
{
    // The offset is read from at most 40 bytes after the last "startxref", which is enough room
    // for the keyword, a line end and the digits.
    const qsizetype sx = pdf.lastIndexOf("startxref");
    const auto m = QRegularExpression(QStringLiteral("startxref\\s+(\\d+)")).match(QString::fromLatin1(pdf.mid(sx, 40)));
    if (!m.hasMatch())
        return QStringLiteral("no startxref");
    qsizetype pos = m.captured(1).toLongLong();
    if (!pdf.mid(pos).startsWith("xref"))
        return QStringLiteral("startxref points at %1").arg(QString::fromLatin1(pdf.mid(pos, 10)));
    // This skips the "xref" line and then reads the subsection head "first count", for example "0
    // 12", before moving to its first entry.
    pos = pdf.indexOf('\n', pos) + 1;
    const QList<QByteArray> head = pdf.mid(pos, pdf.indexOf('\n', pos) - pos).trimmed().split(' ');
    const int first = head.value(0).toInt(), count = head.value(1).toInt();
    pos = pdf.indexOf('\n', pos) + 1;
    // Each entry is exactly 20 bytes: a 10-digit offset, a space, a 5-digit generation, a space,
    // the type at index 17, then a two-byte line end. Entries of type 'f' are skipped.
    for (int i = 0; i < count; ++i, pos += 20) {
        const QByteArray e = pdf.mid(pos, 20);
        if (e.at(17) != 'n')
            continue;
        const qsizetype at = e.left(10).toLongLong();
        // For example, entry i = 1 with first = 0 and text "0000000015 00000 n" requires the bytes
        // "1 0 obj" at offset 15.
        const QByteArray expect = QByteArray::number(first + i) + ' ' + QByteArray::number(e.mid(11, 5).toInt()) + " obj";
        if (pdf.mid(at, expect.size()) != expect)
            return QStringLiteral("object %1 not at %2").arg(first + i).arg(at);
    }
    return {};
}

}  // namespace

class TstPdfInfo : public QObject {
    Q_OBJECT
private slots:
    void entriesReachTheReaders_data();
    void entriesReachTheReaders();
    void keyAlreadyThereIsKeptOnce();
    void notAQtPdf_data();
    void notAQtPdf();
    void textStrings_data();
    void textStrings();
};

void TstPdfInfo::entriesReachTheReaders_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("author");
    QTest::addColumn<QString>("subject");
    QTest::newRow("the contact card") << 1 << "Tarvisco Software" << "Scheda informativa";
    QTest::newRow("several pages") << 3 << "Tarvisco Software" << "Elenco";
    QTest::newRow("accents and brackets") << 1 << QString::fromUtf8("Società (Sàrl) \\ \"Più\"") << "a)b(c";
}

void TstPdfInfo::entriesReachTheReaders()
{
    QFETCH(int, pages);
    QFETCH(QString, author);
    QFETCH(QString, subject);
    CoreSupport::Folder folder;
    const QByteArray before = qtPdf(pages);
    // Both the original and the result are checked, so an offset mismatch can only come from the
    // inserted entries.
    const QByteArray after = PdfInfo::withEntries(before, {{"Author", author}, {"Subject", subject}});
    QVERIFY(!after.isEmpty());
    QCOMPARE(xrefProblem(before), QString());
    QCOMPARE(xrefProblem(after), QString());  // every offset moved along
    folder.writeFile(QStringLiteral("a.pdf"), after);
    const auto i = info(folder.path(QStringLiteral("a.pdf")));
    QCOMPARE(i.value("Author"), author);
    QCOMPARE(i.value("Subject"), subject);
    QCOMPARE(i.value("Title"), QString("Scheda informativa"));  // what Qt wrote stays
    QCOMPARE(i.value("Creator"), QString("Tarvisco Software"));
    QCOMPARE(i.value("Pages"), QString::number(pages));
}

void TstPdfInfo::keyAlreadyThereIsKeptOnce()
{
    const QByteArray once = PdfInfo::withEntries(qtPdf(), {{"Author", QStringLiteral("A")}});
    QVERIFY(!once.isEmpty());
    const QByteArray twice = PdfInfo::withEntries(once, {{"Author", QStringLiteral("B")}, {"Title", QStringLiteral("T")}});
    // A key already in the dictionary is not replaced: "Author" came from the first call and
    // "Title" from Qt. The second call therefore changes no byte.
    QCOMPARE(twice, once);  // the dictionary already had both keys
    QCOMPARE(twice.count("/Author"), 1);
}

void TstPdfInfo::notAQtPdf_data()
{
    QTest::addColumn<QByteArray>("pdf");
    const QByteArray good = qtPdf();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a PDF") << QByteArray("hello world");
    QByteArray noInfo = good;
    // The trailer key is renamed, so the trailer no longer names an information dictionary.
    noInfo.replace("/Info", "/Inf0");
    QTest::newRow("no information dictionary") << noInfo;
    QByteArray badXref = good;
    // The byte ten past the start of "startxref" is the first digit after the nine-letter keyword
    // and a one-byte line end; replacing it with '9' moves the offset.
    badXref.replace(badXref.lastIndexOf("startxref") + 10, 1, "9");
    QTest::newRow("startxref pointing elsewhere") << badXref;
    // Half the file loses the cross-reference table and the trailer.
    QTest::newRow("cut short") << good.left(good.size() / 2);
}

void TstPdfInfo::notAQtPdf()
{
    QFETCH(QByteArray, pdf);
    QVERIFY(PdfInfo::withEntries(pdf, {{"Author", QStringLiteral("A")}}).isEmpty());
}

void TstPdfInfo::textStrings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("pdf");
    // Text is written as UTF-16 big-endian in hexadecimal after the FEFF mark: "Ab" becomes FEFF,
    // then 0041 and 0062.
    QTest::newRow("ASCII") << "Ab" << QByteArray("<FEFF00410062>");
    QTest::newRow("accent") << QString::fromUtf8("à") << QByteArray("<FEFF00E0>");
    // In hexadecimal form, brackets are plain code units and need none of the escaping a literal
    // string would.
    QTest::newRow("brackets need no escape") << "()" << QByteArray("<FEFF00280029>");
    // U+1F600 lies above U+FFFF, so it is written as the surrogate pair D83D DE00.
    QTest::newRow("beyond the basic plane") << QString::fromUtf8("\xF0\x9F\x98\x80") << QByteArray("<FEFFD83DDE00>");
}

void TstPdfInfo::textStrings()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, pdf);
    QCOMPARE(PdfInfo::textString(text), pdf);
}

QTEST_MAIN(TstPdfInfo)
#include "tst_pdfinfo.moc"
