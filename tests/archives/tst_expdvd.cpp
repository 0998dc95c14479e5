// The DVD export window, opened from the DVD window and driven as the user drives it; DVD.xls
// checked byte for byte.
#include "ExportGrid.h"
#include "XlsExpect.h"
#include "DVDFixture.h"
#include "core/ExportGridModel.h"
#include "widgets/ClickImage.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <functional>

using namespace DVDFixture;
using TestSupport::Fixture;
using namespace ExportGrid;

namespace {

const QString kFirstQuestion = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede "
    "presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString kSuccessQuestion = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");

// Opens the export from the DVD window's command, running `script` while it is shown.
void runExport(Fixture &fx, std::function<void(QWidget *)> script)
{
    fx.rec->modalScripts.enqueue(std::move(script));
    TestSupport::click(dvdWindow()->findChild<ClickImage *>("cmdEsporta"));
}

// The grid's columns: component, grid header, grid width, editable, header and width in the file.
struct Col {
    const char *component;
    QString header;
    int width;
    bool editable;
    QByteArray fileHeader;  // Windows-1252, as in the file
    int fileWidth;
};
const QList<Col> &columns()
{
    static const QList<Col> c = {
        {"colTitolo", "Titolo DVD", 350, false, "Titolo DVD", 350},
        {"colCodice", "Codice identificativo", 200, false, "Codice identificativo", 250},
        {"colScaffale", "Scaffale", 200, false, "Scaffale", 250},
        {"colRegia", "Regia", 250, true, "Regia", 250},
        {"colNazione", "Nazione", 250, true, "Nazione", 250},
        {"colProtagonista", "Protagonista", 250, false, "Protagonista", 250},
        // The one header that differs between the grid and the file.
        {"colAnno", "Anno pubblicazione", 180, false, "Anno", 150},
        {"colDurata", "Durata", 200, false, "Durata", 200},
        {"colGenere", "Genere", 250, false, "Genere", 250},
        {"colGiudizio", "Giudizio", 250, true, "Giudizio", 250},
        {"colDistribuzione", "Distribuzione", 250, false, "Distribuzione", 250},
        {"colSceneggiatura", "Sceneggiatura", 250, true, "Sceneggiatura", 250},
        {"colCollana", "Collana", 250, false, "Collana", 250},
        {"colPrezzo", "Prezzo", 200, false, "Prezzo", 200},
        {"colCast", "Cast", 300, false, "Cast", 350},
        {"colContenuti", "Contenuti", 300, false, "Contenuti", 350},
        {"colOriginale", "Titolo originale", 300, true, "Titolo originale", 300},
        {"colLingua", "Lingua originale", 250, true, "Lingua originale", 250},
        {"colAltreLingue", "Altre lingue", 300, true, "Altre lingue", 300},
        {"colSottotitoli", "Sottotitoli", 250, false, "Sottotitoli", 250},
        {"colPremi", "Premi", 250, true, "Premi", 250},
        {"colNote", "Note", 300, true, "Note", 250},
        {"colAnnullata", "Scheda annullata", 120, true, "Scheda annullata", 150},
    };
    return c;
}

QByteArray head() { return XlsExpect::head("Riepilogo DVD"); }


QByteArray headerRow()
{
    QList<XlsExpect::Header> h;
    for (const Col &c : columns())
        h.append({c.fileHeader, c.fileWidth});
    return XlsExpect::headerRow(h);
}

using XlsExpect::dataRow;

const QByteArray kTail = XlsExpect::tail();

// A lent DVD with every field filled, a void card with characters that HTML would read, and a
// card with a title only and no flag at all.
QList<Card> smallArchive()
{
    Card noFlag = dvd({{"Titolo", "Solo titolo"}});
    noFlag.setText("Annullata", QString());
    return {
        dvd({{"Titolo", " La vita è bella "}, {"Codice", "DVD-001"}, {"Scaffale", "A2"},
             {"Regia", "Roberto Solfani"}, {"Nazione", "Italia"}, {"Protagonista", "Roberto Solfani"},
             {"Anno", "1997"}, {"Durata", "116 min"}, {"Genere", "Tragicommedia"}, {"Giudizio", "Capolavoro"},
             {"Distribuzione", "Cerchi Vori"}, {"Sceneggiatura", "Ceruti"}, {"Collana", "Oscar"},
             {"Prezzo", QStringLiteral("9,90 €")}, {"Cast", "Solfani, Bragoli"}, {"Contenuti", "Una favola"},
             {"Originale", "La vita è bella"}, {"Lingua", "Italiano"}, {"AltreLingue", "Inglese"},
             {"Sottotitoli", "Inglese"}, {"Premi", "3 Oscar"}, {"Note", QStringLiteral("Più copie")},
             {"Prestato", "Anna Bianchi"}, {"Scadenza", "01/03/2026"}, {"File01", "/home/film/a.pdf"},
             {"Desc01", "scheda"}}),
        dvd({{"Titolo", "Tom & Jerry <il film>"}, {"Codice", "A&B"}, {"Cast", "<Tom> & <Jerry>"},
             {"Note", "x > y"}, {"Annullata", QStringLiteral("Sì")}}),
        noFlag,
    };
}

QByteArray smallArchiveFile()
{
    QList<QByteArray> second(23), third(23);
    second[0] = "Tom &amp; Jerry &lt;il film&gt;";
    second[1] = "A&amp;B";
    second[14] = "&lt;Tom&gt; &amp; &lt;Jerry&gt;";
    second[21] = "x &gt; y";
    second[22] = "S\xec";
    third[0] = "Solo titolo";
    return head() + headerRow() +
           dataRow({"La vita \xe8 bella", "DVD-001", "A2", "Roberto Solfani", "Italia", "Roberto Solfani", "1997",
                    "116 min", "Tragicommedia", "Capolavoro", "Cerchi Vori", "Ceruti", "Oscar", "9,90 \x80",
                    "Solfani, Bragoli", "Una favola", "La vita \xe8 bella", "Italiano", "Inglese", "Inglese",
                    "3 Oscar", "Pi\xf9 copie", "No"}) +
           dataRow(second) + dataRow(third) + kTail;
}

}  // namespace

class TestExpDVD : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void gridColumns();
    void gridContents();
    void fileIsByteExact();
};

void TestExpDVD::initTestCase() { QVERIFY(dvdWindow()); }

void TestExpDVD::gridColumns()
{
    // The window, its number column and its help: the export windows' table.
    Fixture fx;
    bool ran = false;
    runExport(fx, [&](QWidget *w) {
        ran = true;
        compareColumns(grid(w), columns());
    });
    QVERIFY(ran);
}

void TestExpDVD::gridContents()
{
    Fixture fx;
    writeDVDs(fx, smallArchive());
    runExport(fx, [&](QWidget *w) {
        QTableView *g = grid(w);
        // Every card, void ones included; the loan and the attachments are not shown.
        QCOMPARE(g->model()->rowCount(), 3);
        QCOMPARE(cellText(g, 2, "colNum"), QString("3"));
        QCOMPARE(cellText(g, 0, "colTitolo"), QStringLiteral("La vita è bella"));
        QCOMPARE(cellText(g, 0, "colAnno"), QString("1997"));
        QCOMPARE(cellText(g, 0, "colPrezzo"), QStringLiteral("9,90 €"));
        QCOMPARE(cellText(g, 0, "colAnnullata"), QString("No"));
        QCOMPARE(cellText(g, 1, "colAnnullata"), QStringLiteral("Sì"));
        QCOMPARE(cellText(g, 1, "colTitolo"), QString("Tom & Jerry <il film>"));
        QCOMPARE(cellText(g, 2, "colAnnullata"), QString());
        for (const Col &c : columns())
            QCOMPARE(bool(g->model()->index(0, column(g, c.component)).flags() & Qt::ItemIsEditable), c.editable);
        QVERIFY(!(g->model()->index(0, 0).flags() & Qt::ItemIsEditable));
    });
}

void TestExpDVD::fileIsByteExact()
{
    Fixture fx;
    writeDVDs(fx, smallArchive());
    fx.writeFile("DVD.xls", QByteArray(50000, 'x'));  // an earlier export is overwritten
    runExport(fx, [&](QWidget *w) { clickExport(w); });
    // "&", "<" and ">" in a cell are written as entities: the sheet shows them as typed.
    QCOMPARE(fx.readFile("DVD.xls"), smallArchiveFile());
    QCOMPARE(fx.rec->messages.size(), 2);
    QCOMPARE(fx.rec->messages.at(0).text, kFirstQuestion);
    QCOMPARE(fx.rec->messages.at(1).text, kSuccessQuestion);
    QCOMPARE(fx.rec->opened, QStringList({fx.path("DVD.xls")}));
}

QTEST_MAIN(TestExpDVD)
#include "tst_expdvd.moc"
