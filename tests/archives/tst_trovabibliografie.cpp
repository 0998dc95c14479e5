// The articles search and export, opened from the article window on the open year: the full-text
// criterion over the whole stored text, the double click that loads an article as it stands, and
// Articoli.xls written byte for byte.
#include "ArticlesFixture.h"
#include "XlsFixture.h"
#include "core/ExportGridModel.h"
#include "patterns/RecordWindow.h"
#include "widgets/FieldRules.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTableView>
#include <QTest>
#include <functional>
#include <memory>

using namespace ArticlesFixture;
using TestSupport::Fixture;

namespace {

using Criteria = QList<QPair<const char *, QString>>;

// A text of about 4900 characters whose only "zanzara" lies near its end.
QString deepText()
{
    // The 57-character line is repeated until the text passes 4850 characters: 86 repetitions give
    // 4902 characters, and the closing 45-character sentence brings the total to 4947, so the only
    // match sits near the very end.
    QString t;
    while (t.size() < 4850)
        t += QStringLiteral("Il consiglio comunale ha discusso a lungo del bilancio.\r\n");
    return t + QStringLiteral("In chiusura si è parlato della Zanzara tigre.");
}

// Three articles: the first has blanks around its title and attachment path and the long text, the
// second has "&" and "<" to check escaping in the export and a date written in words, and the
// third has no date and only rating and notes filled.
QList<Card> sample()
{
    return {
        article({{"Titolo", "  Bilancio comunale  "}, {"DataPub", "12/03/2014"}, {"Genere", "Cronaca"},
                 {"Autore", "Rossi Anna"}, {"Testata", "La Gazzetta"}, {"NumTestata", "71"}, {"Testo", deepText()},
                 {"File01", " /ritagli/bilancio.jpg "}}),
        article({{"Titolo", "Derby"}, {"DataPub", "Marzo 2014"}, {"Genere", "Sport"}, {"Autore", "Rossi Anna"},
                 {"Testata", "Il Corriere & Co"}, {"Sintesi", "a < b"}, {"Testo", "Partita vinta."}}),
        article({{"Titolo", "Mostra"}, {"Genere", "cronaca culturale"}, {"Autore", "Verdi Luca"},
                 {"Valutazione", "ottimo"}, {"Note", "da rileggere"}}),
    };
}

}  // namespace

class TestTrovaBibliografie : public QObject {
    Q_OBJECT

    std::unique_ptr<Fixture> fx;
    // Taken from the fixture in initTestCase and kept for every test, while the fixture itself is
    // rebuilt per test.
    RecordWindow *articles = nullptr;

    // Reads the text the article window shows in the named widget, whatever its widget type.
    QString shown(const char *name) { return FieldRules::textOf(articles->findChild<QWidget *>(name)); }
    // The script is queued before the click, so it runs on the modal window the command opens
    // while that window is shown.
    void run(const char *command, std::function<void(QWidget *)> script)
    {
        fx->rec->modalScripts.enqueue(std::move(script));
        TestSupport::click(articles->findChild<QWidget *>(command));
    }
    // The titles listed by a search with `criteria`.
    QStringList titles(const Criteria &criteria)
    {
        QStringList r;
        run("cmdTrova", [&](QWidget *s) {
            for (const auto &c : criteria)
                s->findChild<QLineEdit *>(c.first)->setText(c.second);
            TestSupport::click(s->findChild<QWidget *>("btnCerca"));
            auto *list = s->findChild<QListView *>("lstRecords");
            for (int i = 0; i < list->model()->rowCount(); ++i)
                r.append(list->model()->index(i, 0).data().toString().left(50).trimmed());
        });
        return r;
    }

private slots:
    void initTestCase()
    {
        articles = qobject_cast<RecordWindow *>(articlesWindow());
        QVERIFY(articles);
    }
    // Each test starts from a new fixture with the year opened and the three sample articles
    // written; cleanup destroys it, so one test's files never reach the next.
    void init()
    {
        fx = std::make_unique<Fixture>();
        openYear(*fx);
        writeYear(*fx, sample());
    }
    void cleanup() { fx.reset(); }

    void searchWindow();
    void criteria_data();
    void criteria();
    void doubleClickLoadsAsStored();
    void otherTagLoadsNothing();
    void exportByteForByte();
    void exportGrid();
};

void TestTrovaBibliografie::searchWindow()
{
    QString line, count;
    run("cmdTrova", [&](QWidget *s) {
        QCOMPARE(s->objectName(), QString("frmTrovaBibliografie"));
        QCOMPARE(s->windowTitle(), QString(" Trova articoli in schedario"));
        // The search window carries the tag of the archive it searches, which doubleClick and
        // otherTagLoadsNothing depend on.
        QCOMPARE(FieldRules::textOf(s->findChild<QWidget *>("lblMemory")), QString("bibliografie"));
        const char *const names[] = {"txtTitolo", "txtDataPub", "txtGenere", "txtAutore", "txtTestata",
                                     "txtNumTestata", "txtTesto", "txtSintesi", "txtValutazione", "txtNote"};
        for (const char *c : names)
            QVERIFY2(s->findChild<QLineEdit *>(c), c);
        // Two columns, pair by pair: each pair on one row, the rows one under the other.
        const auto place = [s](const char *name) { return s->findChild<QLineEdit *>(name)->mapTo(s, QPoint()); };
        // Fields go in pairs: the second of each pair sits on the same row to the right of the
        // first, and each pair's row lies below the previous one, starting at the same x as the
        // first field.
        for (int i = 0; i < 10; i += 2) {
            QCOMPARE(place(names[i + 1]).y(), place(names[i]).y());
            QVERIFY2(place(names[i + 1]).x() > place(names[i]).x(), names[i + 1]);
            if (i > 0) {
                QVERIFY2(place(names[i]).y() > place(names[i - 2]).y(), names[i]);
                QCOMPARE(place(names[i]).x(), place(names[0]).x());
            }
        }
        // Only the first article has this issue number, so the list holds one line.
        s->findChild<QLineEdit *>("txtNumTestata")->setText("71");
        TestSupport::click(s->findChild<QWidget *>("btnCerca"));
        line = s->findChild<QListView *>("lstRecords")->model()->index(0, 0).data().toString();
        count = s->findChild<QLabel *>("lblTrovate")->text();
    });
    // The line layout: title padded to 50, "  Data: " and the date, "  Autore: " and the author
    // padded to 30, "  Testata: " and the newspaper; the stored title's blanks do not appear.
    QCOMPARE(line, QString("Bilancio comunale").leftJustified(50) + "  Data: 12/03/2014  Autore: " +
                       QString("Rossi Anna").leftJustified(30) + "  Testata: La Gazzetta");
    QCOMPARE(count, QString("Il presente riepilogo contiene 1 schede."));
}

void TestTrovaBibliografie::criteria_data()
{
    QTest::addColumn<Criteria>("typed");
    QTest::addColumn<QStringList>("found");
    // With no criteria every article is listed, in the order they were stored.
    QTest::newRow("none: every article") << Criteria{} << QStringList{"Bilancio comunale", "Derby", "Mostra"};
    // Matching ignores case and reaches the single occurrence near the end of the 4947-character
    // text.
    QTest::newRow("a word deep in the text") << Criteria{{"txtTesto", "ZANZARA"}} << QStringList{"Bilancio comunale"};
    QTest::newRow("the text's last words") << Criteria{{"txtTesto", "zanzara tigre."}}
                                           << QStringList{"Bilancio comunale"};
    // The criterion carries the stored line break, and "il" matches the "Il" that starts the next
    // line, so the text is searched as stored, breaks included.
    QTest::newRow("across a line break") << Criteria{{"txtTesto", "bilancio.\r\nil"}} << QStringList{"Bilancio comunale"};
    // Both criteria must hold; "Derby" matches the author but not the genre.
    QTest::newRow("author and genre") << Criteria{{"txtAutore", "rossi"}, {"txtGenere", "CRONACA"}}
                                      << QStringList{"Bilancio comunale"};
    // A criterion matches anywhere inside the field, so "cronaca culturale" is found as well.
    QTest::newRow("genre alone") << Criteria{{"txtGenere", "cronaca"}} << QStringList{"Bilancio comunale", "Mostra"};
    // The criterion keeps its leading blanks and matches the title as stored, blanks included.
    QTest::newRow("title with its blanks") << Criteria{{"txtTitolo", "  bil"}} << QStringList{"Bilancio comunale"};
    QTest::newRow("date as free text") << Criteria{{"txtDataPub", "marzo"}} << QStringList{"Derby"};
    QTest::newRow("summary, rating, notes") << Criteria{{"txtValutazione", "ottimo"}, {"txtNote", "rileggere"}}
                                            << QStringList{"Mostra"};
    // A word found in no article gives an empty list and no message.
    QTest::newRow("nothing matches") << Criteria{{"txtTesto", "elefante"}} << QStringList{};
}

void TestTrovaBibliografie::criteria()
{
    QFETCH(Criteria, typed);
    QFETCH(QStringList, found);
    QCOMPARE(titles(typed), found);
    QVERIFY(fx->rec->messages.isEmpty());
}

void TestTrovaBibliografie::doubleClickLoadsAsStored()
{
    // Pre-filling the summary checks that loading replaces it even though the article's own
    // summary is empty.
    FieldRules::setTextOf(articles->findChild<QWidget *>("txtSintesi"), "da sostituire");
    run("cmdTrova", [&](QWidget *s) {
        s->findChild<QLineEdit *>("txtTesto")->setText("zanzara");
        TestSupport::click(s->findChild<QWidget *>("btnCerca"));
        auto *list = s->findChild<QListView *>("lstRecords");
        const QRect r = list->visualRect(list->model()->index(0, 0));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    });
    // The article loads as stored: the title and the attachment path keep their blanks, and
    // lblPosizione gives its place in the file, 1 for the first article.
    QCOMPARE(shown("txtTitolo"), QString("  Bilancio comunale  "));
    QCOMPARE(shown("txtSintesi"), QString());
    QCOMPARE(shown("lblFile01"), QString(" /ritagli/bilancio.jpg "));
    QVERIFY(shown("txtTesto").endsWith("della Zanzara tigre."));
    QCOMPARE(shown("lblPosizione"), QString("1"));
}

void TestTrovaBibliografie::otherTagLoadsNothing()
{
    // A title already in the window must survive, showing that nothing was loaded.
    FieldRules::setTextOf(articles->findChild<QWidget *>("txtTitolo"), "resta");
    bool closed = false;
    run("cmdTrova", [&](QWidget *s) {
        // Changing the tag before searching makes the double click belong to another archive: the
        // window still closes, but no article is loaded.
        s->findChild<QLabel *>("lblMemory")->setText("referti");
        TestSupport::click(s->findChild<QWidget *>("btnCerca"));
        auto *list = s->findChild<QListView *>("lstRecords");
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                           list->visualRect(list->model()->index(0, 0)).center());
        closed = !s->isVisible();
    });
    QVERIFY(closed);
    QCOMPARE(shown("txtTitolo"), QString("resta"));
}

void TestTrovaBibliografie::exportByteForByte()
{
    // The two queued answers are taken in order by the questions the first export asks.
    fx->rec->answers.enqueue(Platform::MsgAnswer::Yes);
    fx->rec->answers.enqueue(Platform::MsgAnswer::No);
    run("cmdExcel", [](QWidget *w) { TestSupport::click(w->findChild<QWidget *>("cmdEsporta")); });
    const QList<QPair<QByteArray, int>> headers = {
        {"Titolo articolo", 300}, {"Data pubblicazione", 150}, {"Genere", 250}, {"Nome autore", 250},
        {"Nome testata", 250},    {"Numero", 200},             {"Sintesi", 350}, {"Valutazione", 300}, {"Note", 300}};
    // The export writes the title trimmed, escapes "&" and "<" as entities, and leaves out the
    // text and the attachment, so each data row has the nine header columns.
    const QByteArray expected =
        XlsFixture::head("Riepilogo Articoli") + XlsFixture::headerRow(headers) +
        XlsFixture::dataRow({"Bilancio comunale", "12/03/2014", "Cronaca", "Rossi Anna", "La Gazzetta", "71", "", "", ""}) +
        XlsFixture::dataRow({"Derby", "Marzo 2014", "Sport", "Rossi Anna", "Il Corriere &amp; Co", "", "a &lt; b", "", ""}) +
        XlsFixture::dataRow({"Mostra", "", "cronaca culturale", "Verdi Luca", "", "", "", "ottimo", "da rileggere"}) +
        XlsFixture::tail();
    QCOMPARE(fx->readFile("Articoli.xls"), expected);

    // An empty year: the header row only, in the same file.
    openYear(*fx, "2001");
    run("cmdExcel", [](QWidget *w) { TestSupport::click(w->findChild<QWidget *>("cmdEsporta")); });
    QCOMPARE(fx->readFile("Articoli.xls"),
             XlsFixture::head("Riepilogo Articoli") + XlsFixture::headerRow(headers) + XlsFixture::tail());
}

void TestTrovaBibliografie::exportGrid()
{
    // The export grid has ten columns, from the row number to the notes; only the five listed in
    // `editable` accept editing, and it holds one row per stored article.
    run("cmdExcel", [](QWidget *w) {
        QCOMPARE(w->objectName(), QString("frmExpBibliografie"));
        QCOMPARE(w->windowTitle(), QString(" Esporta schedario articoli giornalistici in Microsoft Excel"));
        auto *g = w->findChild<QTableView *>("grdRecords");
        const QStringList columns = {"colNum", "colTitolo", "colDataPub", "colGenere", "colAutore",
                                     "colTestata", "colNumTestata", "colSintesi", "colValutazione", "colNote"};
        const QStringList editable = {"colTitolo", "colDataPub", "colSintesi", "colValutazione", "colNote"};
        QCOMPARE(g->model()->columnCount(), columns.size());
        for (int c = 0; c < columns.size(); ++c) {
            QCOMPARE(g->model()->headerData(c, Qt::Horizontal, ExportGridModel::ComponentRole).toString(), columns[c]);
            const bool canEdit = g->model()->flags(g->model()->index(0, c)) & Qt::ItemIsEditable;
            QCOMPARE(canEdit, editable.contains(columns[c]));
        }
        QCOMPARE(g->model()->rowCount(), 3);
        QCOMPARE(g->model()->index(0, 1).data().toString(), QString("Bilancio comunale"));
    });
}

QTEST_MAIN(TestTrovaBibliografie)
#include "tst_trovabibliografie.moc"
