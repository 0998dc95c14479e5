// The events export window, opened from the events window and driven as the user drives it.
#include "ExportGrid.h"
#include "XlsExpect.h"
#include "EventsFixture.h"
#include "archives/events/ExpRegistro.h"
#include "core/ExportGridModel.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <functional>

using namespace EventsFixture;
using TestSupport::Fixture;
using namespace ExportGrid;

namespace {

// The question asked before anything is written. Its line breaks are \r\n pairs.
const QString kFirstQuestion = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede "
    "presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString kSuccessQuestion = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
// Shown when the file cannot be written. Its line breaks are \n\r pairs, unlike the two questions,
// and messages are compared exactly, so each text must keep its own breaks.
const QString kFailure = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di "
    "Excel non sia già aperto.");

// Opens the export from the events window's command, running `script` while it is shown.
void runExport(Fixture &fx, std::function<void(QWidget *)> script)
{
    // Queued before the click, because the export window opens modally inside it and takes the
    // next queued script.
    fx.rec->modalScripts.enqueue(std::move(script));
    TestSupport::click(eventsWindow()->findChild<QWidget *>("cmdEsporta"));
}

// Texts of every message the recorder saw, in the order they were shown.
QStringList texts(const Fixture &fx)
{
    QStringList t;
    for (const auto &m : fx.rec->messages)
        t.append(m.text);
    return t;
}

QByteArray head() { return XlsExpect::head("Riepilogo Eventi"); }

// The file's 24 headers and widths. The grid has 25 columns, because its number column is not
// written to the file. "Modalità" is written with à as the byte 0xE0.
QByteArray headerRow()
{
    return XlsExpect::headerRow({
        {"Nome evento", 250}, {"Tipologia", 250}, {"Materie trattate", 350}, {"Relatori", 350},
        {"Inizio", 250}, {"Fine", 250}, {"Sede", 250}, {"Indirizzo", 250}, {"Organizzatore", 250},
        {"Recapito organizzatore", 200}, {"Contatto per info", 250}, {"Recapito contatto", 200},
        {"Collaboratori", 350}, {"Criteri ammissione", 350}, {"Modalit\xe0 pagamento", 250},
        {"Quota partecipazione", 200}, {"Intestatario C/C", 250}, {"IBAN", 250}, {"Banca d'appoggio", 250},
        {"Anticipo", 200}, {"Note", 300}, {"Termine adesione", 200}, {"N. totale posti", 180},
        {"Al completo", 120}});
}

using XlsExpect::dataRow;

const QByteArray kTail = XlsExpect::tail();

// An event with every exported field filled and attachments, and one with a title only.
QList<Card> smallArchive()
{
    // The first card also has an attachment (File01, Desc01), which neither the grid nor the file
    // shows. The second card's title mixes &, < and > with double quotes.
    return {
        eventCard({{"Titolo", "Convegno"}, {"Tipologia", "Culturale"}, {"Materie", "Storia"},
                   {"Relatori", "Neri"}, {"DataInizio", "20/04/2026"}, {"OraInizio", "09:30"},
                   {"DataFine", "21/04/2026"}, {"OraFine", "18"}, {"Sede", "Palazzo"}, {"Indirizzo", "Piazza 1"},
                   {"Organizzatore", "Pro Loco"}, {"RecapitoOrg", "051 1"}, {"Contatto", "Anna"},
                   {"RecapitoCon", "333 2"}, {"Collaboratori", "Volontari"}, {"Criteri", "Soci"},
                   {"Pagamento", "Bonifico"}, {"Quota", "25,50"}, {"Intestatario", "Pro Loco"},
                   {"Iban", "IT60X"}, {"Banca", "Banca A"}, {"Anticipo", "10,00"}, {"Note", QStringLiteral("Più € per i non soci")},
                   {"DataSca", "10/04/2026"}, {"Posti", "120"}, {"Completo", QStringLiteral("Sì")},
                   {"File01", "/doc/programma.pdf"}, {"Desc01", "programma"}}),
        eventCard({{"Titolo", "Cena & <vino> al \"Bue\""}}),
    };
}

// Expected bytes of Riepilogo_Eventi.xls for smallArchive.
QByteArray smallArchiveFile()
{
    // One empty cell for each of the 24 file columns, so only the cells set below carry text.
    QList<QByteArray> second;
    for (int i = 0; i < 24; ++i)
        second.append(QByteArray());
    // &, < and > become entities, but double quotes are written as they are.
    second[0] = "Cena &amp; &lt;vino&gt; al \"Bue\"";
    // The merged columns of an event without dates or times, trimmed.
    second[4] = "Data:  - Ora:";
    // Start and end are each built as "Data: " + date + " - Ora: " + time. With no date or time
    // this gives "Data:  - Ora: ", which is trimmed to "Data:  - Ora:" in the file.
    second[5] = "Data:  - Ora:";
    // Non-ASCII text is written as single bytes: "Più €" becomes 0xF9 for ù and 0x80 for €, as in
    // the Windows-1252 encoding.
    return head() + headerRow() +
           dataRow({"Convegno", "Culturale", "Storia", "Neri", "Data: 20/04/2026 - Ora: 09:30",
                    "Data: 21/04/2026 - Ora: 18", "Palazzo", "Piazza 1", "Pro Loco", "051 1", "Anna", "333 2",
                    "Volontari", "Soci", "Bonifico", "25,50", "Pro Loco", "IT60X", "Banca A", "10,00",
                    "Pi\xf9 \x80 per i non soci", "10/04/2026", "120", "S\xec"}) +
           dataRow(second) + kTail;
}

}  // namespace

class TestExpRegistro : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void gridColumns();
    void gridContents();
    void fileIsByteExact();
    void noToTheFirstQuestion();
    void failedWrite();
};

void TestExpRegistro::initTestCase() { QVERIFY(eventsWindow()); }

// No archive is written: the columns, headers and widths do not depend on the cards.
void TestExpRegistro::gridColumns()
{
    // The window, its number column and its help: the export windows' table.
    Fixture fx;
    runExport(fx, [&](QWidget *w) {
        QTableView *g = grid(w);
        const QList<std::tuple<const char *, const char *, int>> columns = {
            {"colNum", "N.", 60}, {"colTitolo", "Nome evento", 250}, {"colMaterie", "Materie trattate", 300},
            {"colInizio", "Inizio", 250}, {"colFine", "Fine", 250},
            {"colRecapitoOrg", "Recapito organizzatore", 200}, {"colPagamento", "Modalità pagamento", 250},
            {"colQuota", "Quota partecipazione", 180}, {"colIntestatario", "Intestatario C/C", 250},
            {"colBanca", "Banca d'appoggio", 250}, {"colAnticipo", "Anticipo", 180}, {"colNote", "Note", 300},
            {"colDataSca", "Termine adesione", 200}, {"colPosti", "N. totale posti", 180},
            {"colCompleto", "Al completo", 100}};
        // Only the named columns are checked. Grid widths differ from the file's, for example
        // colMaterie is 300 here against 350 for "Materie trattate".
        for (const auto &[name, header, width] : columns) {
            const int c = column(g, name);
            QVERIFY2(c >= 0, name);
            QCOMPARE(g->model()->headerData(c, Qt::Horizontal).toString(), QString::fromUtf8(header));
            QCOMPARE(g->columnWidth(c), width);
        }
        // Title and Completo must be the second and the last of the 25 columns, after the number
        // column at 0.
        QCOMPARE(column(g, "colTitolo"), 1);
        QCOMPARE(column(g, "colCompleto"), 24);
    });
}

void TestExpRegistro::gridContents()
{
    Fixture fx;
    writeEvents(fx, smallArchive());
    runExport(fx, [&](QWidget *w) {
        QTableView *g = grid(w);
        QCOMPARE(g->model()->rowCount(), 2);
        // Rows are numbered from 1, so the second card shows 2.
        QCOMPARE(cellText(g, 1, "colNum"), QString("2"));
        QCOMPARE(cellText(g, 0, "colInizio"), QString("Data: 20/04/2026 - Ora: 09:30"));
        QCOMPARE(cellText(g, 0, "colFine"), QString("Data: 21/04/2026 - Ora: 18"));
        // The two fixed parts, joined with nothing between them, as the grid shows them.
        QCOMPARE(cellText(g, 1, "colFine"), QString("Data:  - Ora: "));
        QCOMPARE(cellText(g, 0, "colCompleto"), QStringLiteral("Sì"));
        QCOMPARE(cellText(g, 1, "colCompleto"), QString());
        QCOMPARE(cellText(g, 0, "colNote"), QStringLiteral("Più € per i non soci"));
        // Editability is read from row 0's flags for the named component.
        const auto editable = [&](const char *c) { return bool(g->model()->index(0, column(g, c)).flags() & Qt::ItemIsEditable); };
        for (const char *c : {"colRelatori", "colInizio", "colRecapitoOrg", "colCriteri", "colIban", "colBanca",
                              "colAnticipo", "colNote", "colPosti", "colCompleto"})
            QVERIFY2(editable(c), c);
        for (const char *c : {"colNum", "colTitolo", "colTipologia", "colMaterie", "colFine", "colSede",
                              "colIndirizzo", "colOrganizzatore", "colContatto", "colRecapitoCon",
                              "colCollaboratori", "colPagamento", "colQuota", "colIntestatario", "colDataSca"})
            QVERIFY2(!editable(c), c);
    });
}

void TestExpRegistro::fileIsByteExact()
{
    Fixture fx;
    writeEvents(fx, smallArchive());
    // A longer file already there must be fully replaced: any of its 40000 bytes left past the new
    // content would break the comparison.
    fx.writeFile("Riepilogo_Eventi.xls", QByteArray(40000, 'x'));
    runExport(fx, [&](QWidget *w) { clickExport(w); });
    QCOMPARE(fx.readFile("Riepilogo_Eventi.xls"), smallArchiveFile());
    // With no answers queued, both questions are still asked and the file is opened once after
    // writing.
    QCOMPARE(texts(fx), QStringList({kFirstQuestion, kSuccessQuestion}));
    QCOMPARE(fx.rec->opened, QStringList({fx.path("Riepilogo_Eventi.xls")}));
}

void TestExpRegistro::noToTheFirstQuestion()
{
    Fixture fx;
    writeEvents(fx, smallArchive());
    // No to the first question stops the export before any file is created, and no second message
    // follows.
    fx.rec->answers.enqueue(Platform::MsgAnswer::No);
    runExport(fx, [&](QWidget *w) { clickExport(w); });
    QVERIFY(!QFile::exists(fx.path("Riepilogo_Eventi.xls")));
    QCOMPARE(texts(fx), QStringList({kFirstQuestion}));
}

void TestExpRegistro::failedWrite()
{
    Fixture fx;
    writeEvents(fx, smallArchive());
    // A directory with the export file's name makes the write fail.
    QDir(fx.dir.path()).mkdir("Riepilogo_Eventi.xls");
    runExport(fx, [&](QWidget *w) { clickExport(w); });
    QCOMPARE(texts(fx), QStringList({kFirstQuestion, kFailure}));
    // The failure message is a plain message, not a question, and the file is never opened.
    QCOMPARE(fx.rec->messages.last().kind, Platform::MsgKind::Plain);
    QVERIFY(fx.rec->opened.isEmpty());
}

QTEST_MAIN(TestExpRegistro)
#include "tst_expregistro.moc"
