// What every archive export window does alike, one row per archive: a cell edited in the grid
// reaches the spreadsheet, trimmed and with its HTML characters written as entities, while the
// archive stays byte for byte as it was and a read-only cell opens no editor; an empty archive
// exports the header row alone. Each archive's own columns, bytes and texts stay in its tst_exp*
// test, which proves the unedited file byte for byte: here the edited file must be that file
// with the one cell changed.
#include "ExportGrid.h"
#include "core/ExportGridModel.h"
#include "platform/WindowRegistry.h"
#include "support/ArchiveFixture.h"
#include "support/CardTypes.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <functional>

using ArchiveFixture::Fields;
using TestSupport::Fixture;
using namespace ExportGrid;

namespace {

struct Edit {
    int row;
    const char *component;
    const char *typed;    // typed after F2 (over the whole text when `selectAll`)
    bool selectAll;
    QByteArray written;   // the cell in the file
};

// A cell that cannot be edited: F2 and typing leave it as it was.
struct ReadOnly {
    const char *component;  // nullptr: the row has none to try
    int row;
};

struct Archive {
    const char *type;  // the row of CardTypes
    const char *window, *command, *exportFile;
    Fields saved;  // what the window saves in every card (its yes/no fields)
    QList<Fields> cards;
    Edit edit;
    ReadOnly readOnly;
};

const QList<Archive> &archives()
{
    static const QList<Archive> a = {
        {"contacts", "TfrmClienti", "cmdEsporta", "Contatti.xls", {},
         {{{"Cliente", "Rossi"}}, {{"Cliente", "Bianchi"}}},
         {1, "colNote", " nota & <i>nuova</i> ", true, "nota &amp; &lt;i&gt;nuova&lt;/i&gt;"},
         {"colCliente", 1}},
        {"books", "TfrmLibri", "cmdEsporta", "Libri.xls", {{"Annullata", "No"}, {"Convalida", "No"}},
         {{{"Titolo", "Il barone rampante"}}, {{"Titolo", "Tom & Jerry <b>"}}, {{"Titolo", "Solo titolo"}}},
         {2, "colAutore", " Eco & <co> ", false, "Eco &amp; &lt;co&gt;"},
         {"colTitolo", 2}},
        {"dvd", "TfrmDVD", "cmdEsporta", "DVD.xls", {{"Annullata", "No"}, {"Convalida", "No"}},
         {{{"Titolo", "La strada"}}, {{"Titolo", "Il posto"}}, {{"Titolo", "Solo titolo"}}},
         {2, "colNote", " Rivedere & <ok> ", false, "Rivedere &amp; &lt;ok&gt;"},
         {"colCast", 2}},
        {"events", "TfrmRegistro", "cmdEsporta", "Riepilogo_Eventi.xls", {},
         {{{"Titolo", "Convegno"}}, {{"Titolo", "Mostra"}}},
         {1, "colInizio", " Data: 01/09/2026 - Ora: 21 ", true, "Data: 01/09/2026 - Ora: 21"},
         {nullptr, 0}},
        {"bills", "TfrmBolletta", "btnEsporta", "Bollette.xls", {{"Pagato", "No"}},
         {{{"Causale", "Fornitura luce"}}, {{"Causale", "Acqua & gas"}}, {{"Causale", "Solo obbligatori"}}},
         {2, "colNote", " a & b ", false, "a &amp; b"},
         {nullptr, 0}},
        {"documents", "TfrmAltri", "cmdEsporta", "Altri_Documenti.xls", {{"DaCompletare", "No"}},
         {{{"Documento", "Lettera di incarico"}}, {{"Documento", "Tom & Jerry <b>"}}, {{"Documento", "Solo nome"}}},
         {2, "colDestinatario", " Eco & <co> ", false, "Eco &amp; &lt;co&gt;"},
         {"colDocumento", 2}},
        {"diplomas", "TfrmDiplomi", "cmdEsporta", "Diplomi.xls", {{"Consegnato", "No"}},
         {{{"Diploma", "Laurea in Fisica"}}, {{"Diploma", "Tom & Jerry <b>"}}, {{"Diploma", "Solo titolo"}}},
         {2, "colCandidato", " Eco & <co> ", false, "Eco &amp; &lt;co&gt;"},
         {"colDiploma", 2}},
    };
    return a;
}

const Archive *archive(const QString &type)
{
    for (const Archive &a : archives())
        if (QLatin1String(a.type) == type)
            return &a;
    return nullptr;
}

void writeArchive(const Fixture &fx, const Archive &a, const CardTypes::Type &t)
{
    QList<Card> cards;
    for (const Fields &f : a.cards)
        cards.append(ArchiveFixture::card(*t.layout, a.saved + f));
    fx.writeFile(t.file, ArchiveFixture::archive(cards));
}

// Opens the export from the record window's command, running `script` while it is shown.
void runExport(Fixture &fx, const Archive &a, std::function<void(QWidget *)> script)
{
    fx.rec->modalScripts.enqueue(std::move(script));
    QWidget *w = WindowRegistry::create(QString::fromLatin1(a.window));
    QVERIFY(w);
    QWidget *command = w->findChild<QWidget *>(QString::fromLatin1(a.command));
    QVERIFY2(command, a.command);
    TestSupport::click(command);
}

// The file's rows ("<tr>…</tr>") and a row's cells (the text after each cell's opening tag).
const QByteArray kRow = "<tr>", kCellEnd = "</td>", kCellText = " sdnum=\"1040;0;@\">";

// Where the text of cell `cell` of row `row` (0 the header row) starts in `file`, and its length.
QPair<qsizetype, qsizetype> cellSpan(const QByteArray &file, int row, int cell)
{
    qsizetype at = -1;
    for (int r = 0; r <= row; ++r)
        at = file.indexOf(kRow, at + 1);
    for (int c = 0; c <= cell; ++c)
        at = file.indexOf(kCellText, at) + kCellText.size();
    return {at, file.indexOf(kCellEnd, at) - at};
}

// The cell of the file under the header `header`.
int fileColumn(const QByteArray &file, const QByteArray &header)
{
    const qsizetype headerEnd = file.indexOf("</tr>");
    for (int c = 0;; ++c) {
        const auto [at, size] = cellSpan(file, 0, c);
        if (at > headerEnd)
            return -1;
        if (file.mid(at, size) == header)
            return c;
    }
}

}  // namespace

class TestExportWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void editsReachTheFileNotTheArchive_data();
    void editsReachTheFileNotTheArchive();
    void emptyArchive_data();
    void emptyArchive();

private:
    static void rows();
};

void TestExportWindows::initTestCase()
{
    TestSupport::standInStartMenu();
    QVERIFY(WindowRegistry::create("TfrmAvvio"));
}

void TestExportWindows::rows()
{
    QTest::addColumn<QString>("type");
    for (const Archive &a : archives())
        QTest::newRow(a.type) << QString::fromLatin1(a.type);
}

void TestExportWindows::editsReachTheFileNotTheArchive_data() { rows(); }

void TestExportWindows::editsReachTheFileNotTheArchive()
{
    QFETCH(QString, type);
    const Archive *a = archive(type);
    const CardTypes::Type *t = CardTypes::byName(type);
    QVERIFY(a && t);
    Fixture fx;
    writeArchive(fx, *a, *t);
    const QByteArray archiveBefore = fx.readFile(t->file);
    // The file as exported without edits: each archive's own test proves it byte for byte.
    runExport(fx, *a, [&](QWidget *w) { clickExport(w); });
    const QByteArray unedited = fx.readFile(QString::fromLatin1(a->exportFile));
    QVERIFY(!unedited.isEmpty());

    QByteArray header;
    runExport(fx, *a, [&](QWidget *w) {
        QTableView *g = grid(w);
        header = g->model()->headerData(column(g, a->edit.component), Qt::Horizontal).toString().toLatin1();
        // An editable cell: F2, a new text, Enter.
        clickCell(g, a->edit.row, a->edit.component);
        QTest::keyClick(g, Qt::Key_F2);
        auto *editor = g->findChild<QLineEdit *>();
        QVERIFY(editor);
        if (a->edit.selectAll)
            editor->selectAll();
        QTest::keyClicks(editor, QString::fromLatin1(a->edit.typed));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();  // the view closes its editor from its event loop
        QCOMPARE(cellText(g, a->edit.row, a->edit.component), QString::fromLatin1(a->edit.typed));
        // A read-only cell does not open an editor.
        if (a->readOnly.component) {
            const QString kept = cellText(g, a->readOnly.row, a->readOnly.component);
            clickCell(g, a->readOnly.row, a->readOnly.component);
            QTest::keyClick(g, Qt::Key_F2);
            QTest::keyClicks(g, "xyz");
            QVERIFY(!g->findChild<QLineEdit *>() || !g->findChild<QLineEdit *>()->isVisible());
            QCOMPARE(cellText(g, a->readOnly.row, a->readOnly.component), kept);
        }
        clickExport(w);
    });
    QByteArray expected = unedited;
    const int cell = fileColumn(unedited, header);
    QVERIFY2(cell >= 0, header.constData());
    const auto [at, size] = cellSpan(unedited, a->edit.row + 1, cell);
    expected.replace(at, size, a->edit.written);
    QCOMPARE(fx.readFile(QString::fromLatin1(a->exportFile)), expected);
    QCOMPARE(fx.readFile(t->file), archiveBefore);
    const QString file = fx.path(QString::fromLatin1(a->exportFile));
    QCOMPARE(fx.rec->opened, QStringList({file, file}));
}

void TestExportWindows::emptyArchive_data() { rows(); }

void TestExportWindows::emptyArchive()
{
    QFETCH(QString, type);
    const Archive *a = archive(type);
    const CardTypes::Type *t = CardTypes::byName(type);
    QVERIFY(a && t);
    QByteArray headerOnly;
    {
        Fixture fx;
        writeArchive(fx, *a, *t);
        runExport(fx, *a, [&](QWidget *w) { clickExport(w); });
        const QByteArray full = fx.readFile(QString::fromLatin1(a->exportFile));
        headerOnly = full.left(full.indexOf("</tr>") + 5) + "</table></body></html>";
    }
    Fixture fx;
    runExport(fx, *a, [&](QWidget *w) {
        QCOMPARE(grid(w)->model()->rowCount(), 0);
        clickExport(w);
    });
    // No archive, or the empty one the window creates: nothing is written to it.
    QCOMPARE(QFileInfo(fx.path(t->file)).size(), 0);
    QCOMPARE(fx.readFile(QString::fromLatin1(a->exportFile)), headerOnly);
}

QTEST_MAIN(TestExportWindows)
#include "tst_exportwindows.moc"
