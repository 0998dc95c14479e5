// The projects export, opened from the projects window on the open year: the grid of the year's
// cards, read to their NUL and trimmed, and Progetti.xls written byte for byte from it.
#include "ProjectsFixture.h"
#include "XlsFixture.h"
#include "core/ExportGridModel.h"
#include "patterns/RecordWindow.h"
#include "widgets/FieldRules.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <functional>
#include <memory>

using namespace ProjectsFixture;
using TestSupport::Fixture;

namespace {

// Header text and width of each column in Progetti.xls, in file order: 15 entries against the
// grid's 16, because the grid's number column is not written to the file. These widths are the
// file's own and differ from the grid's; for example, "Codice identificativo" is 250 here while
// colCodice is 200 in the grid.
const QList<QPair<QByteArray, int>> kFileHeaders = {
    {"Nome progetto", 250},       {"Codice identificativo", 250}, {"Ambito", 250},
    {"Descrizione sintetica", 300}, {"Data inizio", 150},         {"Data scadenza", 150},
    {"Costo preventivato", 200},  {"Stato avanzamento", 250},     {"Responsabile", 250},
    {"Telefono preferenziale", 200}, {"Obiettivi finali", 350},   {"Questioni in sospeso", 350},
    {"Totale membri", 150},       {"Totale versato", 200},        {"Progetto terminato", 150},
};

// Two cards for the open year. The first fills every exported field, pads the name with spaces and
// puts &, < and > in it, and adds "Fasi" and "File01", which appear in neither the grid nor the
// file. The second has only a name. Built with `true`, the first card reads "Sì" under
// colTerminato; the second reads "No".
QList<Card> sample()
{
    return {
        project({{"Nome", "  Rossi & Figli <sede>  "}, {"Codice", "R&1"}, {"Ambito", "Edilizia"},
                 {"Descrizione", "Nuova sede"}, {"DataInizio", "01/02/2014"}, {"DataScade", "30/06/2014"},
                 {"CostoPrev", "1500,00"}, {"Stato", "in corso"}, {"Responsabile", "Rossi"},
                 {"Recapito", "051 1"}, {"Obiettivi", "a > b"}, {"Questioni", "nessuna"}, {"TotMembri", "4"},
                 {"TotCosti", "250,50"}, {"Fasi", "non esportata"}, {"File01", "/a.pdf"}},
                true),
        project({{"Nome", "Beta"}}),
    };
}

}  // namespace

class TestExpReferti : public QObject {
    Q_OBJECT

    std::unique_ptr<Fixture> fx;
    // The projects window is created once in initTestCase and shared by every test; only the
    // fixture is rebuilt for each test.
    RecordWindow *referti = nullptr;

    // The script must be queued before the click, because the export window opens modally inside
    // the click and runs the next queued script while it is shown.
    void runExport(std::function<void(QWidget *)> script)
    {
        fx->rec->modalScripts.enqueue(std::move(script));
        TestSupport::click(referti->findChild<QWidget *>("cmdEsporta"));
    }
    // The grid is looked up by its object name, so a renamed grid makes every lookup return null.
    static QTableView *grid(QWidget *w) { return w->findChild<QTableView *>("grdRecords"); }

private slots:
    void initTestCase()
    {
        referti = qobject_cast<RecordWindow *>(projectsWindow());
        QVERIFY(referti);
    }
    // Each test starts from a fresh fixture with the default year open and the two sample cards
    // written. Tests that need another year open it themselves afterwards.
    void init()
    {
        fx = std::make_unique<Fixture>();
        openYear(*fx);
        writeYear(*fx, sample());
    }
    // Destroying the fixture here means the next init never sees files left by the previous test.
    void cleanup() { fx.reset(); }

    void windowAndGrid();
    void fileByteForByte();
    void emptyYearWritesHeaderOnly();
    void help();
};

void TestExpReferti::windowAndGrid()
{
    runExport([](QWidget *w) {
        QCOMPARE(w->objectName(), QString("frmExpReferti"));
        QCOMPARE(w->windowTitle(), QString(" Esporta archivio progetti in Microsoft Excel"));
        QCOMPARE(w->findChild<QLabel *>("panInfo")->text(), QString("Esportazione archivio in Microsoft Excel."));
        QTableView *g = grid(w);
        // Component name and width for each grid column, in grid order, with colNum at index 0.
        // The loop checks both by position, so adding or moving a column shifts every later entry.
        const QList<QPair<const char *, int>> columns = {
            {"colNum", 60}, {"colNome", 250}, {"colCodice", 200}, {"colAmbito", 250}, {"colDescrizione", 250},
            {"colDataInizio", 150}, {"colDataScade", 150}, {"colCostoPrev", 150}, {"colStato", 250},
            {"colResponsabile", 250}, {"colRecapito", 200}, {"colObiettivi", 300}, {"colQuestioni", 300},
            {"colTotMembri", 150}, {"colTotCosti", 150}, {"colTerminato", 120}};
        QCOMPARE(g->model()->columnCount(), columns.size());
        // The columns missing from this list (colNum, colAmbito, colDescrizione, colDataInizio and
        // colDataScade) must report no Qt::ItemIsEditable flag on row 0.
        const QStringList editable = {"colNome", "colCodice", "colCostoPrev", "colStato", "colResponsabile",
                                      "colRecapito", "colObiettivi", "colQuestioni", "colTotMembri",
                                      "colTotCosti", "colTerminato"};
        for (int c = 0; c < columns.size(); ++c) {
            QCOMPARE(g->model()->headerData(c, Qt::Horizontal, ExportGridModel::ComponentRole).toString(),
                     QString(columns[c].first));
            QCOMPARE(g->columnWidth(c), columns[c].second);
            const bool canEdit = g->model()->flags(g->model()->index(0, c)) & Qt::ItemIsEditable;
            QCOMPARE(canEdit, editable.contains(columns[c].first));
        }
        QCOMPARE(g->model()->rowCount(), 2);
        // Read to the NUL and trimmed.
        QCOMPARE(g->model()->index(0, 0).data().toString(), QString("1"));
        // The name is trimmed of its padding, and its HTML characters appear as typed; they become
        // entities only in the file.
        QCOMPARE(g->model()->index(0, 1).data().toString(), QString("Rossi & Figli <sede>"));
        // Column 15 is colTerminato, the last one.
        QCOMPARE(g->model()->index(0, 15).data().toString(), QString("Sì"));
        QCOMPARE(g->model()->index(1, 15).data().toString(), QString("No"));
    });
}

void TestExpReferti::fileByteForByte()
{
    // The two messages are answered in order, Yes and then No. With the second answer No, the
    // written file is not opened, so `opened` must stay empty.
    fx->rec->answers.enqueue(Platform::MsgAnswer::Yes);
    fx->rec->answers.enqueue(Platform::MsgAnswer::No);
    runExport([](QWidget *w) { TestSupport::click(w->findChild<QWidget *>("cmdEsporta")); });
    QCOMPARE(fx->rec->messages.size(), 2);
    QVERIFY(fx->rec->opened.isEmpty());
    // The whole file, compared byte for byte. &, < and > become entities, padding is trimmed,
    // unfilled fields are empty cells, and "Sì" is written as the single byte 0xEC.
    const QByteArray expected =
        XlsFixture::head("Riepilogo Progetti") + XlsFixture::headerRow(kFileHeaders) +
        XlsFixture::dataRow({"Rossi &amp; Figli &lt;sede&gt;", "R&amp;1", "Edilizia", "Nuova sede", "01/02/2014",
                             "30/06/2014", "1500,00", "in corso", "Rossi", "051 1", "a &gt; b", "nessuna", "4",
                             "250,50", "S\xec"}) +
        XlsFixture::dataRow({"Beta", "", "", "", "", "", "", "", "", "", "", "", "", "", "No"}) + XlsFixture::tail();
    QCOMPARE(fx->readFile("Progetti.xls"), expected);

    // Another year overwrites the same file.
    openYear(*fx, "2015");
    // A second year with a single card is exported to the same Progetti.xls. The comparison proves
    // the earlier two-row content is fully replaced, not appended to.
    writeYear(*fx, {project({{"Nome", "Solo"}})}, "2015");
    fx->rec->answers.enqueue(Platform::MsgAnswer::Yes);
    fx->rec->answers.enqueue(Platform::MsgAnswer::No);
    runExport([](QWidget *w) { TestSupport::click(w->findChild<QWidget *>("cmdEsporta")); });
    QCOMPARE(fx->readFile("Progetti.xls"),
             XlsFixture::head("Riepilogo Progetti") + XlsFixture::headerRow(kFileHeaders) +
                 XlsFixture::dataRow({"Solo", "", "", "", "", "", "", "", "", "", "", "", "", "", "No"}) +
                 XlsFixture::tail());
}

void TestExpReferti::emptyYearWritesHeaderOnly()
{
    // Year 2040 is opened but no cards are written to it, so the grid and the file have no data
    // rows.
    openYear(*fx, "2040");
    // -1 makes the comparison below fail if the script never ran.
    int rows = -1;
    runExport([&](QWidget *w) {
        rows = grid(w)->model()->rowCount();
        TestSupport::click(w->findChild<QWidget *>("cmdEsporta"));
    });
    QCOMPARE(rows, 0);
    QCOMPARE(fx->readFile("Progetti.xls"),
             XlsFixture::head("Riepilogo Progetti") + XlsFixture::headerRow(kFileHeaders) + XlsFixture::tail());
}

void TestExpReferti::help()
{
    QString title, text;
    // The help viewer's script is queued from inside the export window's script, just before
    // cmdGuida is clicked. That way the viewer, opened modally over the export window, takes it as
    // the next queued script.
    runExport([&](QWidget *w) {
        fx->rec->modalScripts.enqueue([&](QWidget *viewer) {
            title = FieldRules::textOf(viewer->findChild<QWidget *>("lblTitolo"));
            text = FieldRules::textOf(viewer->findChild<QWidget *>("txtGuida"));
        });
        TestSupport::click(w->findChild<QWidget *>("cmdGuida"));
    });
    QCOMPARE(title, QString("Esportazione archivio progetti in Microsoft Excel."));
    // Paragraphs are separated by one blank line; three are expected.
    const QStringList paragraphs = text.split("\n\n");
    QCOMPARE(paragraphs.size(), 3);
    QVERIFY(paragraphs[0].startsWith("Il pulsante Esporta archivio consente di esportare l'archivio annuale dei "
                                     "progetti in un foglio di lavoro di Microsoft Excel"));
    QVERIFY(paragraphs[1].startsWith("Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare "
                                     "clic sull'icona di Excel."));
    QCOMPARE(paragraphs[2], QString("A questo punto è sufficiente salvare il file sul proprio disco fisso "
                                    "assegnandogli un nome qualsiasi."));
}

QTEST_MAIN(TestExpReferti)
#include "tst_expreferti.moc"
