// What every archive export window does alike, one row per archive: the record window's command
// opens it modally, owned by the record window, with its caption, its information strip, the
// number column and the row look of the grid, and "Esci" closes it; "Guida" opens the help viewer
// with the window's three paragraphs; a cell edited in the grid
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
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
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

// The export window's own: its name and caption, its grid's column count (the number column
// included), and its help's title and the opening of its first paragraph.
struct Window {
    const char *name, *caption;
    int columns;
    const char *helpTitle, *helpStart;
};

struct Archive {
    const char *type;  // the row of CardTypes
    const char *window, *command, *exportFile;
    Window exporter;
    Fields saved;  // what the window saves in every card (its yes/no fields)
    QList<Fields> cards;
    Edit edit;
    ReadOnly readOnly;
};

const QList<Archive> &archives()
{
    static const QList<Archive> a = {
        {"contacts", "TfrmClienti", "cmdEsporta", "Contatti.xls",
         {"frmExpClienti", " Esporta archivio contatti in Microsoft Excel", 26,
          "Esportazione archivio contatti in Microsoft Excel.",
          "Il pulsante Esporta archivio consente di esportare i dati anagrafici di "
          "tutti i contatti in un foglio di lavoro di Microsoft Excel,"},
         {},
         {{{"Cliente", "Rossi"}}, {{"Cliente", "Bianchi"}}},
         {1, "colNote", " nota & <i>nuova</i> ", true, "nota &amp; &lt;i&gt;nuova&lt;/i&gt;"},
         {"colCliente", 1}},
        {"books", "TfrmLibri", "cmdEsporta", "Libri.xls",
         {"frmExpLibri", " Esporta archivio libri in Microsoft Excel", 26,
          "Esportazione archivio libri in Microsoft Excel.",
          "Il pulsante Esporta archivio consente di esportare l'archivio di tutti i libri "
          "della biblioteca"},
         {{"Annullata", "No"}, {"Convalida", "No"}},
         {{{"Titolo", "Il barone rampante"}}, {{"Titolo", "Tom & Jerry <b>"}}, {{"Titolo", "Solo titolo"}}},
         {2, "colAutore", " Ros & <co> ", false, "Ros &amp; &lt;co&gt;"},
         {"colTitolo", 2}},
        {"dvd", "TfrmDVD", "cmdEsporta", "DVD.xls",
         {"frmExpDVD", " Esporta archivio DVD in Microsoft Excel", 24,
          "Esportazione archivio DVD in Microsoft Excel.",
          "Il pulsante Esporta archivio consente di esportare l'archivio dei DVD in un "
          "foglio di lavoro"},
         {{"Annullata", "No"}, {"Convalida", "No"}},
         {{{"Titolo", "La strada"}}, {{"Titolo", "Il posto"}}, {{"Titolo", "Solo titolo"}}},
         {2, "colNote", " Rivedere & <ok> ", false, "Rivedere &amp; &lt;ok&gt;"},
         {"colCast", 2}},
        {"events", "TfrmRegistro", "cmdEsporta", "Riepilogo_Eventi.xls",
         {"frmExpRegistro", " Esporta archivio eventi in Microsoft Excel", 25,
          "Esportazione archivio eventi in Microsoft Excel.",
          "Il pulsante Esporta archivio consente di esportare le schede degli eventi in "
          "un foglio di lavoro di Microsoft Excel"},
         {},
         {{{"Titolo", "Convegno"}}, {{"Titolo", "Mostra"}}},
         {1, "colInizio", " Data: 01/09/2026 - Ora: 21 ", true, "Data: 01/09/2026 - Ora: 21"},
         {nullptr, 0}},
        {"bills", "TfrmBolletta", "btnEsporta", "Bollette.xls",
         {"frmExpBollette", " Esporta archivio bollette in Microsoft Excel", 19,
          "Esportazione archivio bollette in Microsoft Excel.",
          "Il pulsante Esporta archivio consente di esportare le schede delle bollette in "
          "un foglio di lavoro di Microsoft Excel"},
         {{"Pagato", "No"}},
         {{{"Causale", "Fornitura luce"}}, {{"Causale", "Acqua & gas"}}, {{"Causale", "Solo obbligatori"}}},
         {2, "colNote", " a & b ", false, "a &amp; b"},
         {nullptr, 0}},
        {"documents", "TfrmAltri", "cmdEsporta", "Altri_Documenti.xls",
         {"frmExpAltri", " Esporta archivio documenti in Microsoft Excel", 23,
          "Esportazione archivio documenti in Microsoft Excel.",
          "Il pulsante Esporta archivio consente di esportare l'archivio dei documenti in "
          "un foglio di lavoro di Microsoft Excel,"},
         {{"DaCompletare", "No"}},
         {{{"Documento", "Lettera di incarico"}}, {{"Documento", "Tom & Jerry <b>"}}, {{"Documento", "Solo nome"}}},
         {2, "colDestinatario", " Ros & <co> ", false, "Ros &amp; &lt;co&gt;"},
         {"colDocumento", 2}},
        {"diplomas", "TfrmDiplomi", "cmdEsporta", "Diplomi.xls",
         {"frmExpDiplomi", " Esporta archivio diplomi e attestati in Microsoft Excel", 23,
          "Esportazione archivio diplomi e attestati in Microsoft Excel.",
          "Il pulsante Esporta archivio consente di esportare l'archivio dei diplomi e "
          "attestati in un foglio di lavoro di Microsoft Excel"},
         {{"Consegnato", "No"}},
         {{{"Diploma", "Laurea in Fisica"}}, {{"Diploma", "Tom & Jerry <b>"}}, {{"Diploma", "Solo titolo"}}},
         {2, "colCandidato", " Ros & <co> ", false, "Ros &amp; &lt;co&gt;"},
         {"colDiploma", 2}},
    };
    return a;
}

const Archive *archive(const QString &type) { return TestSupport::rowOfType(archives(), type); }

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
    void window_data();
    void window();
    void help_data();
    void help();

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

void TestExportWindows::window_data() { rows(); }

void TestExportWindows::window()
{
    QFETCH(QString, type);
    const Archive *a = archive(type);
    QVERIFY(a);
    Fixture fx;
    bool ran = false;
    runExport(fx, *a, [&](QWidget *w) {
        ran = true;
        QCOMPARE(w->objectName(), QString::fromLatin1(a->exporter.name));
        QCOMPARE(w->windowTitle(), QString::fromLatin1(a->exporter.caption));
        QCOMPARE(w->parentWidget(), WindowRegistry::create(QString::fromLatin1(a->window)));
        QCOMPARE(w->findChild<QLabel *>("panInfo")->text(), QString("Esportazione archivio in Microsoft Excel."));
        for (const char *c : {"cmdEsporta", "cmdGuida", "cmdEsci"})
            QVERIFY2(w->findChild<QWidget *>(c), c);
        QTableView *g = grid(w);
        QCOMPARE(g->model()->columnCount(), a->exporter.columns);
        QCOMPARE(g->verticalHeader()->defaultSectionSize(), 21);
        QVERIFY(g->alternatingRowColors());
        QCOMPARE(column(g, "colNum"), 0);
        QCOMPARE(g->model()->headerData(0, Qt::Horizontal).toString(), QString("N."));
        QCOMPARE(g->columnWidth(0), 60);
        TestSupport::click(w->findChild<QWidget *>("cmdEsci"));
        QVERIFY(!w->isVisible());
    });
    QVERIFY(ran);
    QCOMPARE(fx.rec->modalWindows, QStringList({QString::fromLatin1(a->exporter.name)}));
}

void TestExportWindows::help_data() { rows(); }

void TestExportWindows::help()
{
    QFETCH(QString, type);
    const Archive *a = archive(type);
    QVERIFY(a);
    Fixture fx;
    QString title, text;
    runExport(fx, *a, [&](QWidget *w) {
        fx.rec->modalScripts.enqueue([&](QWidget *viewer) {
            title = viewer->findChild<QLabel *>("lblTitolo")->text();
            text = viewer->findChild<QPlainTextEdit *>("txtGuida")->toPlainText();
        });
        TestSupport::click(w->findChild<QWidget *>("cmdGuida"));
    });
    QCOMPARE(fx.rec->modalWindows, QStringList({QString::fromLatin1(a->exporter.name), "frmGuida"}));
    QCOMPARE(title, QString::fromLatin1(a->exporter.helpTitle));
    const QStringList paragraphs = text.split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts);
    QCOMPARE(paragraphs.size(), 3);
    QVERIFY2(paragraphs.at(0).startsWith(QString::fromUtf8(a->exporter.helpStart)), qPrintable(paragraphs.at(0)));
    QVERIFY2(paragraphs.at(1).startsWith("Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare "
                                         "clic sull'icona di Excel"),
             qPrintable(paragraphs.at(1)));
    QCOMPARE(paragraphs.at(2), QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco fisso "
                                              "assegnandogli un nome qualsiasi."));
}

QTEST_MAIN(TestExportWindows)
#include "tst_exportwindows.moc"
