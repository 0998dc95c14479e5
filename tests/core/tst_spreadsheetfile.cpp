#include "core/SpreadsheetFile.h"
#include "support/CoreFixture.h"

#include <QBuffer>
#include <QDir>
#include <QTest>

using CoreSupport::Fixture;

namespace {

// The file's fixed head for a sheet name, written out in full here so that the writer's own
// constants are checked against it.
QByteArray head(const QByteArray &sheet)
{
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

QByteArray headerCell(int width, const QByteArray &h)
{
    return "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(width) +
           ">" + h + "</td>";
}
QByteArray cell(const QByteArray &c) { return "<td style=\"text-align: left;\">" + c + "</td>"; }

using Grid = QList<QStringList>;
SpreadsheetFile::CellText cells(const Grid &g)
{
    return [g](int r, int c) { return g.at(r).at(c); };
}

// A device that accepts `limit` bytes and then fails every write.
class FailingDevice : public QIODevice {
public:
    explicit FailingDevice(qint64 limit) : m_limit(limit) { open(QIODevice::WriteOnly); }
    qint64 written = 0;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 len) override
    {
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
};

void TestSpreadsheetFile::smallFileByteExact()
{
    const QList<SpreadsheetFile::Column> cols = {{QStringLiteral("Cognome e nome"), 250},
                                                 {QStringLiteral("Città"), 120}};
    const Grid g = {{QStringLiteral("  Rossi Mario "), QStringLiteral("Forlì ")},
                    {QString(), QStringLiteral("Bologna BO")}};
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
    QCOMPARE(SpreadsheetFile::bytes(QStringLiteral("S"), cols, 0, cells({})),
             head("S") + "<tr>" + headerCell(300, "Note") + "</tr>" + kTail);
}

void TestSpreadsheetFile::escaping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("markup") << QStringLiteral("<b>grassetto</b>") << QByteArray("&lt;b&gt;grassetto&lt;/b&gt;");
    QTest::newRow("ampersand") << QStringLiteral("Rossi & figli") << QByteArray("Rossi &amp; figli");
    QTest::newRow("entity kept as text") << QStringLiteral("&amp;") << QByteArray("&amp;amp;");
    QTest::newRow("euro and accents") << QStringLiteral("€ 5 perché") << QByteArray("\x80 5 perch\xe9");
    QTest::newRow("outside code page") << QStringLiteral("Łódź") << QByteArray("&#321;\xf3" "d&#378;");
    QTest::newRow("astral") << QStringLiteral("ok \U0001F600") << QByteArray("ok &#128512;");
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
    for (qint64 limit : {qint64(0), qint64(100), whole.size() / 2, whole.size() - 1}) {
        FailingDevice dev(limit);
        QVERIFY2(!SpreadsheetFile::write(dev, QStringLiteral("S"), cols, int(g.size()), cells(g)),
                 qPrintable(QString::number(limit)));
    }
    FailingDevice enough(whole.size());
    QVERIFY(SpreadsheetFile::write(enough, QStringLiteral("S"), cols, int(g.size()), cells(g)));
    QCOMPARE(enough.written, whole.size());
}

QTEST_GUILESS_MAIN(TestSpreadsheetFile)
#include "tst_spreadsheetfile.moc"
