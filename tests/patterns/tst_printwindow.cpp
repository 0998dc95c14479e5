// The print-window pattern: its sheet composed from the shared template and an archive's rows,
// and the small window driven as the user drives it.
#include "core/Report.h"
#include "patterns/PrintWindow.h"
#include "platform/WindowRegistry.h"
#include "support/PdfText.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using Platform::MsgKind;
using TestSupport::Fixture;
using TestSupport::PdfRecorder;

namespace {

// An archive window as the print window finds it: by its global reference and its fields' names.
class FakeArchive : public QWidget {
public:
    // Creates two line edits and an editable combo box with the object names that the table's rows
    // list. The print window finds them by those names, and the combo box is editable so that
    // `set` can put free text in it.
    FakeArchive()
    {
        for (const char *n : {"txtNome", "txtCitta"}) {
            auto *e = new QLineEdit(this);
            e->setObjectName(QString::fromLatin1(n));
        }
        auto *c = new QComboBox(this);
        c->setEditable(true);
        c->setObjectName(QStringLiteral("txtGenere"));
    }
    // Writes to the line edit with this name if there is one, and otherwise to the combo box's
    // edit text. A name that matches neither child does nothing.
    void set(const char *field, const QString &text)
    {
        if (auto *e = findChild<QLineEdit *>(QString::fromLatin1(field)))
            e->setText(text);
        else if (auto *c = findChild<QComboBox *>(QString::fromLatin1(field)))
            c->setEditText(text);
    }
};

// Each row pairs a printed label with the object name of the archive field whose value goes beside
// it. The source "frmProva" is the name that `initTestCase` registers the fake archive under, and
// the tests check that the caption becomes the window title.
PrintTable smallTable()
{
    PrintTable t;
    t.caption = QStringLiteral(" Stampa scheda prova");
    t.source = QStringLiteral("frmProva");
    t.reportName = QStringLiteral("Scheda Prova");
    t.heading = QStringLiteral("SCHEDA INFORMATIVA PROVA");
    t.rows = {{"Nome:", "txtNome"}, {"Città:", "txtCitta"}, {"Genere:", "txtGenere"}};
    return t;
}

// Keeps the heading and names of `smallTable` but replaces its rows with `rows` copies of one
// label over the fields txtCampo0, txtCampo1 and so on.
PrintTable tableOf(int rows)
{
    PrintTable t = smallTable();
    // The names live in a static list that only grows, so the character pointers given to the rows
    // stay valid after return and on later calls. For example, `tableOf(26)` followed by
    // `tableOf(24)` appends nothing the second time and reuses the first 24 names.
    static QList<QByteArray> names;
    t.rows.clear();
    for (int i = names.size(); i < rows; ++i)
        names.append("txtCampo" + QByteArray::number(i));
    for (int i = 0; i < rows; ++i)
        t.rows.append(PrintTable::Row{"Etichetta:", names.at(i).constData()});
    return t;
}

// The cast holds only because `initTestCase` registers TfrmProva with a factory that builds a
// `FakeArchive`.
FakeArchive *archive()
{
    return static_cast<FakeArchive *>(WindowRegistry::create(QStringLiteral("TfrmProva")));
}

// The pattern's window class needs its table: a subclass as an archive writes it.
class TfrmStampaProva : public PrintWindow {
public:
    // The object name set here is the one the recorder lists among its modal windows.
    explicit TfrmStampaProva(QWidget *parent = nullptr) : PrintWindow(smallTable(), parent)
    {
        setObjectName(QStringLiteral("frmStampaProva"));
    }
};

// Runs the print window over the fake archive window, with `script` while it is shown.
void runPrint(Platform::Recorder &rec, std::function<void(QWidget *)> script)
{
    // The script is queued before the window runs, so the recorder can hand it the window while it
    // is shown modally.
    rec.modalScripts.enqueue(std::move(script));
    Platform::runSecondary<TfrmStampaProva>(archive());
}

}  // namespace

class TestPrintWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void sheetGeometry_data();
    void sheetGeometry();
    void sheetObjectsAndLooks();
    void windowTexts();
    void printsTheCardShownAndCloses();
    void cancelPrintsNothing();
    void failedPrintKeepsTheWindow();
};

void TestPrintWindow::initTestCase()
{
    // The name "frmProva" matches the table's source. The check below fails early if the factory
    // yields no window.
    WindowRegistry::add("TfrmProva", "frmProva", []() -> QWidget * { return new FakeArchive; });
    QVERIFY(archive());
}

void TestPrintWindow::sheetGeometry_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<double>("footerTop");
    // 26 rows put the footer at 139 mm, 24 rows at 129 mm.
    QTest::newRow("26 rows") << 26 << 139.0;
    QTest::newRow("24 rows") << 24 << 129.0;
    // One row sits at 7 mm and the footer at 14 mm. In each case the footer top is 7 mm below the
    // last row's top, that is 9 + 5 × rows: 26 rows give 139 mm and 24 rows give 129 mm.
    QTest::newRow("one row") << 1 << 14.0;
}

void TestPrintWindow::sheetGeometry()
{
    QFETCH(int, rows);
    QFETCH(double, footerTop);
    Reports::Report r;
    // Builds the report from the JSON the pattern generates for the table, and shows the loader's
    // error text if the load fails.
    QVERIFY2(r.loadJson(PrintWindow::templateJson(tableOf(rows))), qPrintable(r.errorString()));
    QCOMPARE(r.name(), QString("Scheda Prova"));
    QCOMPARE(r.pageLayout().orientation(), QPageLayout::Portrait);
    QCOMPARE(r.pageLayout().pageSize().id(), QPageSize::A4);
    QCOMPARE(r.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(10, 10, 10, 10));
    // The heading text and its coloured shape share one rectangle across the 188 mm printable
    // width (210 mm less the two 10 mm margins).
    QCOMPARE(r.findObject("titArcataSup")->rectMm(), QRectF(1, 1, 188, 5.8));
    QCOMPARE(r.findObject("shpArcataSup")->rectMm(), QRectF(1, 1, 188, 5.8));
    for (int n = 1; n <= rows; ++n) {
        // Rows are named with two-digit numbers from 01. Row n starts at 7 + 5(n − 1) mm and is
        // 4.6 mm tall, which leaves 0.4 mm between rows: row 1 is at 7 mm and row 26 at 132 mm.
        const QString nn = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        const double y = 7 + 5 * (n - 1);
        QCOMPARE(r.findObject("shpCampo" + nn)->rectMm(), QRectF(1, y, 188, 4.6));
        // The label spans 2 to 39.8 mm and the value spans 44 to 188 mm, which leaves room for the
        // divider at 42 mm.
        QCOMPARE(r.findObject("titCampo" + nn)->rectMm(), QRectF(2, y, 37.8, 4.6));
        QCOMPARE(r.findObject(QString::fromLatin1(tableOf(rows).rows.at(n - 1).field))->rectMm(),
                 QRectF(44, y, 144, 4.6));
    }
    // The divider runs at 42 mm from the first row to the bottom of the last.
    const QRectF line = r.findObject("linSepara")->rectMm();
    QCOMPARE(line.left(), 42.0);
    QCOMPARE(line.width(), 0.0);
    QCOMPARE(line.top(), 7.0);
    // Compared with a tolerance because 4.6 has no exact binary value. For 26 rows the bottom is 7
    // + 125 + 4.6 = 136.6 mm.
    QVERIFY(qAbs(line.bottom() - (7 + 5 * (rows - 1) + 4.6)) < 1e-9);
    QCOMPARE(r.findObject("txtCalce")->rectMm(), QRectF(1, footerTop, 188, 5.8));
    QCOMPARE(r.findObject("shpCalce")->rectMm(), QRectF(1, footerTop, 188, 5.8));
    // Even the 26-row sheet ends at 139 + 5.8 = 144.8 mm, well within the 277 mm of printable A4
    // height, so laying it out yields one page.
    r.prepare();
    QCOMPARE(r.pageCount(), 1);
}

void TestPrintWindow::sheetObjectsAndLooks()
{
    Reports::Report r;
    QVERIFY(r.loadJson(PrintWindow::templateJson(smallTable())));
    // The objects come in order: the heading shape and title, then each row's shape, label and
    // value field, then the divider, and the footer shape and text.
    QCOMPARE(r.objectNames(), QStringList({"shpArcataSup", "titArcataSup", "shpCampo01", "titCampo01", "txtNome",
                                           "shpCampo02", "titCampo02", "txtCitta", "shpCampo03", "titCampo03",
                                           "txtGenere", "linSepara", "shpCalce", "txtCalce"}));
    QCOMPARE(r.findObject("titCampo02")->text(), QString("Città:"));
    // The template holds this placeholder text. The printed footer instead reads "Stampa eseguita
    // in data … alle ore …", as the printing test shows.
    QCOMPARE(r.findObject("txtCalce")->text(), QString("Data e ora stampa"));
    // Heading light steel blue, footer gold; labels and values in Arial 7 without word wrap.
    QCOMPARE(r.findObject("shpArcataSup")->background(), QColor(0xB0, 0xC4, 0xDE));
    QCOMPARE(r.findObject("shpCalce")->background(), QColor(0xFF, 0xD7, 0x00));
    QCOMPARE(r.findObject("titArcataSup")->font().pointSizeF(), 9.0);
    QCOMPARE(r.findObject("txtCalce")->font().pointSizeF(), 8.0);
    for (const char *n : {"titCampo01", "txtNome"}) {
        const Reports::ReportObject *o = r.findObject(n);
        QCOMPARE(o->font().family(), QString("Arial"));
        QCOMPARE(o->font().pointSizeF(), 7.0);
        QCOMPARE(o->colour(), QColor(Qt::black));
        QVERIFY(!o->wordWrap());
    }
}

void TestPrintWindow::windowTexts()
{
    Fixture fx;
    runPrint(*fx.rec, [](QWidget *w) {
        QCOMPARE(w->windowTitle(), QString(" Stampa scheda prova"));
        QCOMPARE(w->findChild<QLabel *>("lblTitolo")->text(), QString("Stampa scheda corrente"));
        QStringList lines;
        // The message is split over seven labels, lblRiga1 to lblRiga7, read here in order.
        for (int i = 1; i <= 7; ++i)
            lines << w->findChild<QLabel *>(QStringLiteral("lblRiga%1").arg(i))->text();
        QCOMPARE(lines, QStringList({"Questa operazione provvederà a", "stampare la scheda corrente su carta",
                                     "con i dati immessi dall'utente.", "Premere il pulsante Stampa per",
                                     "dare avvio alla stampa oppure", "premere Annulla per annullare",
                                     "l'operazione."}));
        QCOMPARE(w->findChild<QPushButton *>("btnStampa")->text(), QString("Stampa"));
        QCOMPARE(w->findChild<QPushButton *>("btnAnnulla")->text(), QString("Annulla"));
        // A dialog with a title bar and no window buttons: "Annulla" closes it.
        QCOMPARE(w->windowFlags() & (Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint |
                                     Qt::WindowCloseButtonHint),
                 Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    });
}

void TestPrintWindow::printsTheCardShownAndCloses()
{
    Fixture fx;
    PdfRecorder rec(fx.dir.path());
    // The values are given surrounding spaces so that the test shows the printed values trimmed
    // while the fields themselves stay unchanged.
    archive()->set("txtNome", "  Rossi  ");
    archive()->set("txtCitta", "Forlì");
    archive()->set("txtGenere", " Narrativa ");
    bool closed = false;
    rec.modalScripts.enqueue([&](QWidget *w) {
        TestSupport::click(w->findChild<QPushButton *>("btnStampa"));
        // Visibility is read right after the click, inside the modal script, so it reflects
        // whether the window closed itself when printing succeeded.
        closed = !w->isVisible();
    });
    Platform::runSecondary<TfrmStampaProva>(archive());
    QVERIFY(closed);
    QCOMPARE(rec.modalWindows, QStringList{"frmStampaProva"});
    QVERIFY(rec.messages.isEmpty());
    QCOMPARE(rec.printed, QStringList{"Scheda Prova"});
    QCOMPARE(rec.printedText.value(0),
             QString("SCHEDA INFORMATIVA PROVA\nNome:\nRossi\nCittà:\nForlì\nGenere:\nNarrativa\n"
                     "Stampa eseguita in data 14/03/2026 alle ore 09:26:53"));
    // On paper: one page, each label with its value on its line.
    QCOMPARE(rec.pdfs.size(), 1);
    const QStringList pages = TestSupport::pdfPages(rec.pdfs.first());
    QCOMPARE(pages.size(), 1);
    // Blank lines are dropped and runs of spaces collapsed, so each label and its value compare as
    // one line however the PDF text is spaced.
    QStringList rows;
    for (const QString &l : pages.first().split('\n'))
        if (!l.trimmed().isEmpty())
            rows << l.simplified();
    QCOMPARE(rows, QStringList({"SCHEDA INFORMATIVA PROVA", "Nome: Rossi", "Città: Forlì", "Genere: Narrativa",
                                "Stampa eseguita in data 14/03/2026 alle ore 09:26:53"}));
    // The fields are left as they were.
    QCOMPARE(archive()->findChild<QLineEdit *>("txtNome")->text(), QString("  Rossi  "));
}

void TestPrintWindow::cancelPrintsNothing()
{
    Fixture fx;
    bool closed = false;
    // Cancelling must close the window without printing and without any message.
    runPrint(*fx.rec, [&](QWidget *w) {
        TestSupport::click(w->findChild<QPushButton *>("btnAnnulla"));
        closed = !w->isVisible();
    });
    QVERIFY(closed);
    QVERIFY(fx.rec->printed.isEmpty());
    QVERIFY(fx.rec->messages.isEmpty());
}

void TestPrintWindow::failedPrintKeepsTheWindow()
{
    Fixture fx;
    // Setting a failure reason makes printing fail. The message shown joins a fixed warning, the
    // separator "\n\r\n\r" and this reason.
    fx.rec->printFailure = QStringLiteral("Nessuna stampante disponibile.");
    bool open = false;
    fx.rec->modalScripts.enqueue([&](QWidget *w) {
        TestSupport::click(w->findChild<QPushButton *>("btnStampa"));
        // After a failed print the window must still be visible when the click returns.
        open = w->isVisible();
    });
    Platform::runSecondary<TfrmStampaProva>(archive());
    QVERIFY(open);
    QCOMPARE(fx.rec->messages.size(), 1);
    QCOMPARE(fx.rec->messages.first().kind, MsgKind::Plain);
    QCOMPARE(fx.rec->messages.first().text,
             QString("Attenzione: il sistema non permette di stampare il documento.\n\r\n\r"
                     "Nessuna stampante disponibile."));
    QVERIFY(fx.rec->printed.isEmpty());
}

QTEST_MAIN(TestPrintWindow)
#include "tst_printwindow.moc"
