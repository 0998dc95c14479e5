/*
 * Tests a writer that turns a text grid into a one-line HTML table in the windows-1252 code page,
 * carrying Excel worksheet markup, so spreadsheet programs open it as an .xls. bytes builds the
 * whole file in memory from a sheet name, the columns with their widths, a row count and a
 * callback giving each cell. write sends the same stream to a device and reports a failed write.
 * save replaces a file on disk and keeps the old file when it fails. The tests compare the output
 * with a head and cells spelled out here, run write and save against failing devices and a full
 * disk, and, when LibreOffice is installed, convert the file to CSV to see every cell come back as
 * the same text.
 */
#include "core/SpreadsheetFile.h"
#include "support/CoreFixture.h"
#include "support/FileFaults.h"

#include <QBuffer>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using CoreSupport::Fixture;

namespace {

// The file's fixed head for a sheet name, written out in full here so that the writer's own
// constants are checked against it.
QByteArray head(const QByteArray &sheet)
{
    // Only the sheet name varies in the head. The charset it declares, windows-1252, is the
    // encoding of every byte the tests expect below.
    return "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" xmlns=\"http://www.w3.org/TR/REC-html40\">"
           "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
           "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>" +
           sheet +
           "</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
           "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents>"
           "<x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios>"
           "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>"
           "</xml><![endif]--></head><body><table x:str>";
}
const QByteArray kTail = "</table></body></html>";

// Every cell carries LibreOffice's text format after the attributes of the format.
QByteArray headerCell(int width, const QByteArray &h)
{
    // Header cells are bold and carry the column width, while body cells carry no width.
    return "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(width) +
           " sdnum=\"1040;0;@\">" + h + "</td>";
}
QByteArray cell(const QByteArray &c) { return "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">" + c + "</td>"; }

using Grid = QList<QStringList>;
SpreadsheetFile::CellText cells(const Grid &g)
{
    // The lambda holds its own copy of the grid, so cells({{...}}) built from a temporary still
    // has data when the writer calls back. Cells are read by row, then column.
    return [g](int r, int c) { return g.at(r).at(c); };
}

// A device that accepts `limit` bytes and then fails every write.
class FailingDevice : public QIODevice {
public:
    // The device opens itself write-only so the writer can use it at once, and written counts only
    // the bytes accepted.
    explicit FailingDevice(qint64 limit) : m_limit(limit) { open(QIODevice::WriteOnly); }
    qint64 written = 0;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 len) override
    {
        // A write that would pass the limit is refused whole. With a limit of 100, a 64-byte write
        // is taken and the next 64-byte write returns -1, the value QIODevice uses for an error.
        if (written + len > m_limit)
            return -1;
        written += len;
        return len;
    }

private:
    qint64 m_limit;
};

}  // namespace

class TestSpreadsheetFile : public QObject {
    Q_OBJECT
private slots:
    void smallFileByteExact();
    void emptyGrid();
    void escaping_data();
    void escaping();
    void saveReplacesFile();
    void saveFailures_data();
    void saveFailures();
    void failedWriteIsReported();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void readByLibreOffice();
};

void TestSpreadsheetFile::smallFileByteExact()
{
    const QList<SpreadsheetFile::Column> cols = {{QStringLiteral("Cognome e nome"), 250},
                                                 {QStringLiteral("Città"), 120}};
    // The surrounding blanks are trimmed from "  Rossi Mario " and "Forlì ", and the null QString
    // becomes an empty cell.
    const Grid g = {{QStringLiteral("  Rossi Mario "), QStringLiteral("Forlì ")},
                    {QString(), QStringLiteral("Bologna BO")}};
    // In windows-1252, à is 0xE0 and ì is 0xEC.
    const QByteArray expected = head("Riepilogo Prova") + "<tr>" + headerCell(250, "Cognome e nome") +
                                headerCell(120, "Citt\xe0") + "</tr>" + "<tr>" + cell("Rossi Mario") +
                                cell("Forl\xec") + "</tr>" + "<tr>" + cell("") + cell("Bologna BO") +
                                "</tr>" + kTail;
    const QByteArray got = SpreadsheetFile::bytes(QStringLiteral("Riepilogo Prova"), cols, 2, cells(g));
    QCOMPARE(got, expected);
    // One single line.
    QVERIFY(!got.contains('\n'));
    QVERIFY(!got.contains('\r'));
}

void TestSpreadsheetFile::emptyGrid()
{
    const QList<SpreadsheetFile::Column> cols = {{QStringLiteral("Note"), 300}};
    // Zero rows still give the header row, between the head and the tail.
    QCOMPARE(SpreadsheetFile::bytes(QStringLiteral("S"), cols, 0, cells({})),
             head("S") + "<tr>" + headerCell(300, "Note") + "</tr>" + kTail);
}

void TestSpreadsheetFile::escaping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("markup") << QStringLiteral("<b>grassetto</b>") << QByteArray("&lt;b&gt;grassetto&lt;/b&gt;");
    QTest::newRow("ampersand") << QStringLiteral("Rossi & figli") << QByteArray("Rossi &amp; figli");
    // Every ampersand is escaped, even one that already begins an entity, so the cell reads back
    // as typed.
    QTest::newRow("entity kept as text") << QStringLiteral("&amp;") << QByteArray("&amp;amp;");
    QTest::newRow("euro and accents") << QStringLiteral("€ 5 perché") << QByteArray("\x80 5 perch\xe9");
    // Characters outside the code page become decimal references (Ł is U+0141 = 321, ź is U+017A =
    // 378), while ó stays the single byte 0xF3.
    QTest::newRow("outside code page") << QStringLiteral("Łódź") << QByteArray("&#321;\xf3" "d&#378;");
    // A character above U+FFFF is written as one reference to its whole code point, 128512, rather
    // than to its two UTF-16 halves.
    QTest::newRow("astral") << QStringLiteral("ok \U0001F600") << QByteArray("ok &#128512;");
    // Trimming also removes tabs, carriage returns and line feeds at the ends, which keeps the
    // file on the single line smallFileByteExact requires.
    QTest::newRow("trimmed") << QStringLiteral("\t x \r\n") << QByteArray("x");
}

void TestSpreadsheetFile::escaping()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, written);
    const QList<SpreadsheetFile::Column> cols = {{QStringLiteral("A"), 10}};
    const QByteArray got = SpreadsheetFile::bytes(QStringLiteral("S"), cols, 1, cells({{text}}));
    QCOMPARE(got, head("S") + "<tr>" + headerCell(10, "A") + "</tr><tr>" + cell(written) + "</tr>" + kTail);
}

void TestSpreadsheetFile::saveReplacesFile()
{
    Fixture fx;
    fx.writeFile(QStringLiteral("Prova.xls"), QByteArray(10000, 'x'));
    const QList<SpreadsheetFile::Column> cols = {{QStringLiteral("A"), 10}};
    QVERIFY(SpreadsheetFile::save(fx.path(QStringLiteral("Prova.xls")), QStringLiteral("S"), cols, 1,
                                  cells({{QStringLiteral("uno")}})));
    // The file holds exactly what bytes gives, so none of the 10000 old bytes remain past the new
    // end.
    QCOMPARE(fx.readFile(QStringLiteral("Prova.xls")),
             SpreadsheetFile::bytes(QStringLiteral("S"), cols, 1, cells({{QStringLiteral("uno")}})));
}

void TestSpreadsheetFile::saveFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a folder in place of the file") << QStringLiteral("Prova.xls");
    QTest::newRow("missing folder") << QStringLiteral("manca/Prova.xls");
}

void TestSpreadsheetFile::saveFailures()
{
    QFETCH(QString, name);
    Fixture fx;
    // The folder named Prova.xls exists in both rows. In the second row the target lies under
    // "manca", which does not exist, and the check below shows the folder was left as it was.
    QDir(fx.dir.path()).mkdir(QStringLiteral("Prova.xls"));
    const QList<SpreadsheetFile::Column> cols = {{QStringLiteral("A"), 10}};
    QString error;
    QVERIFY(!SpreadsheetFile::save(fx.path(name), QStringLiteral("S"), cols, 1,
                                   cells({{QStringLiteral("uno")}}), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(QFileInfo(fx.path(QStringLiteral("Prova.xls"))).isDir());
}

void TestSpreadsheetFile::failedWriteIsReported()
{
    // Rows enough to pass the writer's block size, on a device that fails part way.
    Grid g;
    for (int i = 0; i < 5000; ++i)
        g.append({QStringLiteral("Riga numero %1 con un testo abbastanza lungo").arg(i)});
    const QList<SpreadsheetFile::Column> cols = {{QStringLiteral("A"), 10}};
    const QByteArray whole = SpreadsheetFile::bytes(QStringLiteral("S"), cols, int(g.size()), cells(g));
    // A limit of 0 fails the first write, 100 fails inside the head, half fails among the rows,
    // and size minus 1 fails only on the last byte. The writer must therefore catch a failure at
    // every point, including the end.
    for (qint64 limit : {qint64(0), qint64(100), whole.size() / 2, whole.size() - 1}) {
        FailingDevice dev(limit);
        QVERIFY2(!SpreadsheetFile::write(dev, QStringLiteral("S"), cols, int(g.size()), cells(g)),
                 qPrintable(QString::number(limit)));
    }
    // A limit equal to the whole size is enough, and the count shows that write sends the same
    // number of bytes as bytes returns.
    FailingDevice enough(whole.size());
    QVERIFY(SpreadsheetFile::write(enough, QStringLiteral("S"), cols, int(g.size()), cells(g)));
    QCOMPARE(enough.written, whole.size());
}

void TestSpreadsheetFile::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("room");
    // A small export stays in the file's buffer until the end, where a plain commit does not
    // look; a large one fails part way.
    QTest::newRow("small, no room") << 3 << 0;
    QTest::newRow("small, cut") << 3 << 500;
    QTest::newRow("large, cut") << 5000 << 100000;
}

void TestSpreadsheetFile::fullDiskKeepsTheOldFile()
{
    QFETCH(int, rows);
    QFETCH(int, room);
    Fixture fx;
    const QByteArray old = "the previous export";
    fx.writeFile(QStringLiteral("Prova.xls"), old);
    Grid g;
    for (int i = 0; i < rows; ++i)
        g.append({QStringLiteral("Riga numero %1 con un testo abbastanza lungo").arg(i)});
    const QList<SpreadsheetFile::Column> cols = {{QStringLiteral("A"), 10}};
    QString error;
    bool saved = true;
    {
        // The disk limit holds only inside this block, so reading the old file afterwards is not
        // affected by it.
        FileFaults::DiskFull full{rlim_t(room)};
        QVERIFY(full.active());
        saved = SpreadsheetFile::save(fx.path(QStringLiteral("Prova.xls")), QStringLiteral("S"), cols, rows,
                                      cells(g), &error);
    }
    QVERIFY(!saved);
    QVERIFY(!error.isEmpty());
    QCOMPARE(fx.readFile(QStringLiteral("Prova.xls")), old);
    // After the failure no temporary or partial file is left beside the old export.
    QCOMPARE(QDir(fx.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Prova.xls")});
}

namespace {

// The fields of one line of LibreOffice's CSV (comma, double quotes, quotes doubled inside).
QStringList csvFields(const QString &line)
{
    QStringList out;
    QString field;
    bool quoted = false;
    // Inside quotes, two double quotes give one quote and a single quote ends the quoting. Outside
    // quotes, a comma ends the field. For example, "<b>nota</b> & ""co""" in quotes gives
    // <b>nota</b> & "co".
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"'))
                field += QLatin1Char('"'), ++i;
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                field += c;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            out.append(field);
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field is added after the loop, so an empty line gives one empty field and a
    // trailing comma gives an empty last field.
    out.append(field);
    return out;
}

}  // namespace

void TestSpreadsheetFile::readByLibreOffice()
{
    QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        office = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (office.isEmpty())
        QSKIP("LibreOffice is not installed (no soffice or libreoffice on PATH): the export is not "
              "read back by LibreOffice here");

    // What LibreOffice likes to take for numbers, amounts, dates, truth values and formulas.
    const QStringList headers = {QStringLiteral("Telefono"), QStringLiteral("Partita IVA"),
                                 QStringLiteral("Carta"),    QStringLiteral("Importo"),
                                 QStringLiteral("Formula"),  QStringLiteral("Data"),
                                 QStringLiteral("Testo"),    QStringLiteral("Altro")};
    // Every value here is text a reader might turn into a number, date, truth value or formula,
    // and the test passes only when each comes back as the same text.
    const Grid g = {
        {QStringLiteral("0511234567"), QStringLiteral("00123456789"), QStringLiteral("4111111111111111"),
         QStringLiteral("1.000,50"), QStringLiteral("=1+1"), QStringLiteral("01/02/1970"),
         QStringLiteral("Niccolò da Forlì € 5"), QStringLiteral("<b>nota</b> & \"co\"")},
        {QStringLiteral("+39 051 1"), QStringLiteral("1e5"), QStringLiteral("50%"), QStringLiteral("-7"),
         QStringLiteral("=SUM(A1:A2)"), QStringLiteral("12/30"), QStringLiteral("TRUE"), QString()},
        {QStringLiteral("007"), QStringLiteral("1,5"), QStringLiteral("3.14"), QStringLiteral("(12)"),
         QStringLiteral("@nome"), QStringLiteral("2026-03-14"), QStringLiteral("VERO"), QStringLiteral("Łódź")},
    };
    QList<SpreadsheetFile::Column> cols;
    for (const QString &h : headers)
        cols.append({h, 150});

    Fixture fx;
    QVERIFY(SpreadsheetFile::save(fx.path(QStringLiteral("Contatti.xls")), QStringLiteral("Riepilogo"), cols,
                                  int(g.size()), cells(g)));
    QVERIFY(QDir(fx.dir.path()).mkdir(QStringLiteral("out")));

    // A profile of its own, and an Italian reader, for whom "1.000,50" is an amount.
    QProcess lo;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // HOME and the UserInstallation option both point into the fixture folder, so the conversion
    // runs with a profile of its own. The Italian locale makes "1.000,50" read as an amount.
    env.insert(QStringLiteral("HOME"), fx.dir.path());
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("it_IT.UTF-8"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("it_IT.UTF-8"));
    lo.setProcessEnvironment(env);
    lo.setProcessChannelMode(QProcess::MergedChannels);
    lo.start(office, {QStringLiteral("-env:UserInstallation=file://") + fx.path(QStringLiteral("profile")),
                      QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                      QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"), QStringLiteral("--outdir"),
                      fx.path(QStringLiteral("out")), fx.path(QStringLiteral("Contatti.xls"))});
    QVERIFY2(lo.waitForStarted(), qPrintable(lo.errorString()));
    // A guard against a LibreOffice that never ends, not a measure of time.
    QVERIFY2(lo.waitForFinished(240000), "LibreOffice did not end");
    QFile csv(fx.path(QStringLiteral("out/Contatti.csv")));
    // If no CSV appears, LibreOffice's merged output becomes the failure message.
    QVERIFY2(csv.open(QIODevice::ReadOnly), lo.readAll().constData());
    // The CSV is read as UTF-8 and empty lines are dropped. A trailing carriage return is then cut
    // from each line, so CRLF line ends compare the same as LF.
    QStringList lines = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString &l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);

    // The CSV must have one header line plus one line per grid row.
    QCOMPARE(lines.size(), g.size() + 1);
    QCOMPARE(csvFields(lines.at(0)), headers);
    // value(c) gives an empty string for a field that is missing, so the empty last cell of the
    // second row still matches QString().
    for (int r = 0; r < g.size(); ++r)
        for (int c = 0; c < headers.size(); ++c)
            QCOMPARE(csvFields(lines.at(r + 1)).value(c), g.at(r).at(c));
}

QTEST_GUILESS_MAIN(TestSpreadsheetFile)
#include "tst_spreadsheetfile.moc"
