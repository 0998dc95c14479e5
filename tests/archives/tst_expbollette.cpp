// The bills export, opened from the bills window: the grid and Bollette.xls byte for byte.
#include "ExportGrid.h"
#include "XlsExpect.h"
#include "BillsFixture.h"
#include "archives/bills/ExpBollette.h"
#include "core/ExportGridModel.h"
#include "widgets/ClickImage.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <functional>

using namespace BillsFixture;
using TestSupport::Fixture;
using namespace ExportGrid;

namespace {

// Every export starts from the bills window that the registry returns for this class name.
QWidget *bills() { return WindowRegistry::create(QStringLiteral("TfrmBolletta")); }

void runExport(Fixture &fx, std::function<void(QWidget *)> script)
{
    // The script has to be queued before the click, because the export window opens modally during
    // it and the script runs inside it.
    fx.rec->modalScripts.enqueue(std::move(script));
    TestSupport::click(bills()->findChild<ClickImage *>("btnEsporta"));
}

// Each column has its grid object name, its header, its width on screen, whether its cells are
// editable, and the width written to the file.
struct Col {
    const char *component;
    QByteArray header;
    int width;
    bool editable;
    int fileWidth;
};
const QList<Col> &columns()
{
    // The 18 columns in grid and file order. A file width can differ from the on-screen one; the
    // account column, for example, is 200 on screen and 250 in the file.
    static const QList<Col> c = {
        {"colConto", "Conto corrente n.", 200, false, 250},
        {"colImporto", "Importo in euro", 150, false, 200},
        {"colIntestatario", "Intestatario C/C", 250, true, 250},
        {"colCausale", "Causale", 250, false, 250},
        {"colCodContratto", "Codice contratto", 200, true, 250},
        {"colCodPod", "Codice POD/PRD", 200, true, 250},
        {"colEsecutore", "Esecutore", 250, false, 250},
        {"colCodCliente", "Codice Cliente", 200, false, 250},
        {"colCodMigrazione", "Codice migrazione", 200, false, 250},
        {"colTipoBolletta", "Tipo bolletta", 200, false, 250},
        {"colFattura", "Bolletta / Fattura n.", 200, true, 250},
        {"colDataFat", "Data emissione", 150, false, 200},
        {"colUfficio", "Ufficio e sportello", 250, false, 250},
        {"colNote", "Note", 300, true, 300},
        {"colDataSca", "Data scadenza", 150, false, 200},
        {"colDataPag", "Data pagamento", 150, true, 200},
        {"colTimbro", "Estremi timbro", 250, false, 250},
        {"colPagato", "Pagato", 120, true, 150},
    };
    return c;
}

QByteArray head() { return XlsExpect::head("Riepilogo Bollette"); }


QByteArray headerRow()
{
    QList<XlsExpect::Header> h;
    for (const Col &c : columns())
        h.append({c.header, c.fileWidth});
    // The file's header row uses the file widths, not the on-screen ones.
    return XlsExpect::headerRow(h);
}

using XlsExpect::dataRow;

const QByteArray kTail = XlsExpect::tail();

// A paid bill with every field, attachments and a notice period; one whose texts HTML would read
// (a row for each of &, < and >); and one with the required fields only.
QList<Card> smallArchive()
{
    return {
        bill({{"Conto", "000012345678"}, {"Importo", "123,45"}, {"Intestatario", "Vela Energia"},
              {"Causale", "Fornitura luce"}, {"CodContratto", "CTR-1"}, {"CodPod", "IT001E"},
              {"Esecutore", "Maria Rossi"}, {"CodCliente", "CL-4"}, {"CodMigrazione", "MIG"},
              {"TipoBolletta", "Luce"}, {"Fattura", "F-17"}, {"DataFat", "01/02/2026"},
              {"Ufficio", "Poste, sportello 3"}, {"Note", QStringLiteral("Più € di prima")},
              {"DataSca", "20/03/2026"}, {"Preavviso", "10"}, {"DataPag", "05/03/2026"}, {"Timbro", "n. 77"},
              {"Pagato", QStringLiteral("Sì")}, {"File01", "/tmp/a.pdf"}, {"Desc01", "ricevuta"}}),
        bill({{"Causale", "Acqua & gas"}, {"Note", "<b>urgente"}, {"Timbro", "x > y"}, {"Intestatario", " Lux "}}),
        bill({{"Causale", "Solo obbligatori"}}),
    };
}

QByteArray smallArchiveFile()
{
    // The second and third bills set only a few fields, so their rows carry what bill() fills in
    // for the rest; base lists those values in column order.
    const QList<QByteArray> base = {"1234567", "45,30", "Vela Energia", "Fornitura luce", "", "", "Maria Rossi",
                                    "", "", "Luce", "", "", "", "", "20/03/2026", "", "", "No"};
    QList<QByteArray> second = base, third = base;
    // " Lux " is written trimmed.
    second[2] = "Lux";
    // In the file "&", "<" and ">" become HTML entities, while the grid shows the raw text (see
    // gridContents).
    second[3] = "Acqua &amp; gas";
    second[13] = "&lt;b&gt;urgente";
    second[16] = "x &gt; y";
    third[3] = "Solo obbligatori";
    // The first row is written one byte per character in Windows-1252: "ù" is F9, "€" is 80 and
    // "ì" is EC. The notice days and the attachments have no column.
    return head() + headerRow() +
           dataRow({"000012345678", "123,45", "Vela Energia", "Fornitura luce", "CTR-1", "IT001E", "Maria Rossi",
                    "CL-4", "MIG", "Luce", "F-17", "01/02/2026", "Poste, sportello 3", "Pi\xf9 \x80 di prima",
                    "20/03/2026", "05/03/2026", "n. 77", "S\xec"}) +
           dataRow(second) + dataRow(third) + kTail;
}

}  // namespace

class TestExpBollette : public QObject {
    Q_OBJECT
private slots:
    // Every test depends on the registry producing a bills window.
    void initTestCase() { QVERIFY(bills()); }
    void gridColumns();
    void gridContents();
    void fileIsByteExact();
};

void TestExpBollette::gridColumns()
{
    // The window, its number column and its help: the export windows' table.
    Fixture fx;
    // The flag shows that the export window really opened and ran the script; otherwise
    // compareColumns would never run and the test would still pass.
    bool ran = false;
    runExport(fx, [&](QWidget *w) {
        ran = true;
        compareColumns(grid(w), columns());
    });
    QVERIFY(ran);
}

void TestExpBollette::gridContents()
{
    Fixture fx;
    writeBills(fx, smallArchive());
    runExport(fx, [&](QWidget *w) {
        QTableView *g = grid(w);
        QCOMPARE(g->model()->rowCount(), 3);
        // colNum counts rows from one, so the third row shows "3".
        QCOMPARE(cellText(g, 2, "colNum"), QString("3"));
        QCOMPARE(cellText(g, 0, "colPagato"), QStringLiteral("Sì"));
        QCOMPARE(cellText(g, 1, "colIntestatario"), QString("Lux"));
        QCOMPARE(cellText(g, 1, "colCausale"), QString("Acqua & gas"));
        // The editable flag of every column is checked on the first row against the table.
        for (const Col &c : columns())
            QCOMPARE(bool(g->model()->index(0, column(g, c.component)).flags() & Qt::ItemIsEditable), c.editable);
        // Neither the notice days nor the attachments are shown.
        for (const char *absent : {"colPreavviso", "colFile01", "colDesc01"})
            QCOMPARE(column(g, absent), -1);
    });
}

void TestExpBollette::fileIsByteExact()
{
    Fixture fx;
    writeBills(fx, smallArchive());
    // An earlier 40000-byte file must be fully replaced. Because the whole file is compared, any
    // leftover bytes would fail the test.
    fx.writeFile("Bollette.xls", QByteArray(40000, 'x'));  // an earlier export is overwritten
    // The answers are given in order: Yes confirms the export and No declines opening the file.
    fx.rec->answers.enqueue(Platform::MsgAnswer::Yes);
    fx.rec->answers.enqueue(Platform::MsgAnswer::No);
    runExport(fx, [&](QWidget *w) { clickExport(w); });
    QCOMPARE(fx.readFile("Bollette.xls"), smallArchiveFile());
    QCOMPARE(fx.rec->messages.size(), 2);
    QCOMPARE(fx.rec->messages.at(0).text,
             QString("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede "
                     "presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?"));
    QCOMPARE(fx.rec->messages.at(1).text,
             QString("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?"));
    // After the No answer nothing is handed to the opener.
    QVERIFY(fx.rec->opened.isEmpty());  // answered No
}

QTEST_MAIN(TestExpBollette)
#include "tst_expbollette.moc"
