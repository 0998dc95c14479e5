// The books export window, opened from the books window and driven as the user drives it.
#include "ExportGrid.h"
#include "XlsExpect.h"
#include "BooksFixture.h"
#include "archives/books/ExpLibri.h"
#include "core/ExportGridModel.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <functional>

using namespace BooksFixture;
using TestSupport::Fixture;
using namespace ExportGrid;

namespace {

// The same question text as the other exports; the texts are compared exactly, line breaks
// included.
const QString kFirstQuestion = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede "
    "presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
// This question follows only a completed write; with no replies queued, the file ends up opened.
const QString kSuccessQuestion = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");

// The books window is made through the registry by its class name, and is looked up again on each
// runExport.
QWidget *libri() { return WindowRegistry::create(QStringLiteral("TfrmLibri")); }

// Opens the export from the books window's command, running `script` while it is shown.
void runExport(Fixture &fx, std::function<void(QWidget *)> script)
{
    // The script is queued before the click that opens the window, so the recorder runs it while
    // the window is shown.
    fx.rec->modalScripts.enqueue(std::move(script));
    TestSupport::click(libri()->findChild<QWidget *>("cmdEsporta"));
}

// The grid's columns: component, header (grid and file), grid width, editable, width in the file.
struct Col {
    // The column's object name, which column() turns into a grid index.
    const char *component;
    // One text serves both the grid's header and the file's header.
    QByteArray header;  // Windows-1252, as in the file
    // The grid width in pixels.
    int width;
    // Whether row 0's cell in this column carries Qt::ItemIsEditable.
    bool editable;
    // The width written in the file, which may differ from the grid's: colAutore is 300 in the
    // grid and 280 in the file.
    int fileWidth;
};
// Built once and returned by reference. Its order is the column order of both the grid and the
// file, and its 25 entries match the 25 cells of each row in smallArchiveFile.
const QList<Col> &columns()
{
    static const QList<Col> c = {
        {"colTitolo", "Titolo libro", 350, false, 350},
        {"colCodice", "Codice identificativo", 200, false, 250},
        {"colScaffale", "Scaffale", 200, false, 250},
        {"colAutore", "Autore", 300, true, 280},
        {"colNazione", "Nazione", 250, true, 250},
        {"colCuratore", "Curatore", 250, false, 250},
        {"colDewey", "Codice Dewey", 120, false, 150},
        {"colPagine", "Pagine", 120, false, 100},
        {"colGenere", "Genere", 250, false, 250},
        {"colGiudizio", "Giudizio", 250, true, 250},
        {"colEditore", "Casa editrice", 250, true, 250},
        {"colIsbn", "ISBN", 200, false, 200},
        {"colCitta", "Citt\xe0 pubblicazione", 250, false, 250},
        {"colAnno", "Anno pubblicazione", 180, false, 200},
        {"colVolumi", "Volumi", 200, true, 200},
        {"colPrezzo", "Prezzo", 200, false, 200},
        {"colCollana", "Collana", 250, false, 250},
        {"colFormato", "Formato", 250, false, 250},
        {"colOriginale", "Titolo originale", 300, true, 300},
        {"colLingua", "Lingua", 250, true, 250},
        {"colPrima", "Prima pubblicazione", 200, true, 200},
        {"colTraduttore", "Traduttore", 250, false, 250},
        {"colVersione", "Versione", 200, true, 250},
        {"colNote", "Note", 300, true, 350},
        {"colAnnullata", "Scheda annullata", 120, true, 150},
    };
    return c;
}

// The expected prologue, carrying this sheet's title.
QByteArray head() { return XlsExpect::head("Riepilogo Libri"); }


QByteArray headerRow()
{
    // The header row is built from columns(), so the file's headers and widths come from the same
    // table the grid is checked against.
    QList<XlsExpect::Header> h;
    for (const Col &c : columns())
        h.append({c.header, c.fileWidth});
    return XlsExpect::headerRow(h);
}

using XlsExpect::dataRow;

// The closing bytes after the last data row, built once.
const QByteArray kTail = XlsExpect::tail();

// A lent book with every field filled, a void card with characters that HTML would read, and a
// card with a title only and no flag at all.
QList<Card> smallArchive()
{
    // Annullata is set to an empty string: the first card, which sets no flag, shows "No", while
    // this one shows an empty cell.
    Card noFlag = book({{"Titolo", "Solo titolo"}});
    noFlag.setText("Annullata", QString());
    // The first title has blanks at both ends, which are gone in the grid and in the file. Its
    // loan fields (Prestato, Scadenza, Convalida) and its attachment do not appear in the expected
    // row.
    return {
        book({{"Titolo", " Il barone rampante "}, {"Codice", "NAR-001"}, {"Scaffale", "B3"},
              {"Autore", "Italo Marnesi"}, {"Nazione", "Italia"}, {"Curatore", "Nessuno"}, {"Dewey", "853"},
              {"Pagine", "283"}, {"Genere", "Narrativa"}, {"Giudizio", "Ottimo"}, {"Editore", "Arnaldi"},
              {"Isbn", "88-06-12345-X"}, {"Citta", "Torino"}, {"Anno", "1957"}, {"Volumi", "1"},
              {"Prezzo", QStringLiteral("12,50 €")}, {"Collana", "Coralli"}, {"Formato", "Brossura"},
              {"Originale", "Il barone rampante"}, {"Lingua", "Italiano"}, {"Prima", "1957"},
              {"Traduttore", "-"}, {"Versione", "Prima"}, {"Note", QStringLiteral("Più copie")},
              {"Prestato", "Anna Bianchi"}, {"Scadenza", "01/03/2026"}, {"Convalida", "No"},
              {"File01", "/home/libri/a.pdf"}, {"Desc01", "scheda"}}),
        book({{"Titolo", "Tom & Jerry <b>"}, {"Codice", "A&B"}, {"Note", "x > y"},
              {"Annullata", QStringLiteral("Sì")}}),
        noFlag,
    };
}

QByteArray smallArchiveFile()
{
    // 25 empty cells per row; in the second row, index 23 is the Note column and index 24 is the
    // flag column.
    QList<QByteArray> second(25), third(25);
    // The file writes "&", "<" and ">" as entities, so the sheet shows them as typed.
    second[0] = "Tom &amp; Jerry &lt;b&gt;";
    second[1] = "A&amp;B";
    second[23] = "x &gt; y";
    // The flag is given as the bytes the file holds.
    second[24] = "S\xec";
    third[0] = "Solo titolo";
    // The expected bytes follow the order written: head, header row, the three cards in archive
    // order, then the tail.
    return head() + headerRow() +
           dataRow({"Il barone rampante", "NAR-001", "B3", "Italo Marnesi", "Italia", "Nessuno", "853", "283",
                    "Narrativa", "Ottimo", "Arnaldi", "88-06-12345-X", "Torino", "1957", "1", "12,50 \x80",
                    "Coralli", "Brossura", "Il barone rampante", "Italiano", "1957", "-", "Prima",
                    "Pi\xf9 copie", "No"}) +
           dataRow(second) + dataRow(third) + kTail;
}

}  // namespace

// Each private slot is a Qt Test case that builds its own Fixture and opens the export from the
// books window.
class TestExpLibri : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void gridColumns();
    void gridContents();
    void fileIsByteExact();
};

void TestExpLibri::initTestCase()
{
    // Every case clicks this window's command, so the run stops here if the window cannot be made.
    QVERIFY(libri());
}

void TestExpLibri::gridColumns()
{
    // The window, its number column and its help: the export windows' table.
    Fixture fx;
    // This flag shows that the click opened the window and the checks really ran.
    bool ran = false;
    runExport(fx, [&](QWidget *w) {
        ran = true;
        // The whole grid is checked against the columns() table.
        compareColumns(grid(w), columns());
    });
    QVERIFY(ran);
}

void TestExpLibri::gridContents()
{
    Fixture fx;
    writeBooks(fx, smallArchive());
    runExport(fx, [&](QWidget *w) {
        QTableView *g = grid(w);
        // Every card, void ones included.
        QCOMPARE(g->model()->rowCount(), 3);
        // colNum holds the 1-based position, so row 2 shows "3".
        QCOMPARE(cellText(g, 2, "colNum"), QString("3"));
        QCOMPARE(cellText(g, 0, "colTitolo"), QString("Il barone rampante"));
        QCOMPARE(cellText(g, 0, "colCitta"), QString("Torino"));
        QCOMPARE(cellText(g, 0, "colPrezzo"), QStringLiteral("12,50 €"));
        QCOMPARE(cellText(g, 0, "colAnnullata"), QString("No"));
        QCOMPARE(cellText(g, 1, "colAnnullata"), QStringLiteral("Sì"));
        QCOMPARE(cellText(g, 1, "colTitolo"), QString("Tom & Jerry <b>"));
        // An empty flag stays empty rather than becoming "No".
        QCOMPARE(cellText(g, 2, "colAnnullata"), QString());
        for (const Col &c : columns())
            QCOMPARE(bool(g->model()->index(0, column(g, c.component)).flags() & Qt::ItemIsEditable), c.editable);
        // Column 0, the number column, is not editable either.
        QVERIFY(!(g->model()->index(0, 0).flags() & Qt::ItemIsEditable));
    });
}

void TestExpLibri::fileIsByteExact()
{
    Fixture fx;
    writeBooks(fx, smallArchive());
    // The older file is longer than the new export, so an export that did not truncate it would
    // leave trailing 'x' bytes.
    fx.writeFile("Libri.xls", QByteArray(50000, 'x'));  // an earlier export is overwritten
    runExport(fx, [&](QWidget *w) { clickExport(w); });
    QCOMPARE(fx.readFile("Libri.xls"), smallArchiveFile());
    QCOMPARE(fx.rec->messages.size(), 2);
    QCOMPARE(fx.rec->messages.at(0).text, kFirstQuestion);
    QCOMPARE(fx.rec->messages.at(1).text, kSuccessQuestion);
    // The program asked to open the full path of the written file.
    QCOMPARE(fx.rec->opened, QStringList({fx.path("Libri.xls")}));
}

QTEST_MAIN(TestExpLibri)
#include "tst_explibri.moc"
