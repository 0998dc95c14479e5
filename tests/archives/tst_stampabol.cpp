// The bill sheet: the print and preview windows over the bills window, with the photograph or
// with the notes box in its place, printed to a PDF and read back.
#include "BillsFixture.h"
#include "archives/bills/Bolletta.h"
#include "archives/bills/BollettaPictures.h"
#include "archives/bills/StampaBol.h"
#include "core/Report.h"
#include "support/PdfText.h"
#include "widgets/ClickImage.h"
#include "widgets/FieldRules.h"
#include "widgets/PhotoBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace BillsFixture;
using TestSupport::Fixture;

namespace {

// A recorder that prints to PDF and also keeps the pictures that each report painted.
class SheetRecorder : public TestSupport::PdfRecorder {
public:
    using PdfRecorder::PdfRecorder;
    // One entry per report passed to printReport or previewReport, in call order, each holding
    // that report's Picture items; where a photograph is printed, index 1 holds it and index 0 the
    // logo.
    QList<QList<QImage>> pictures;  // per report printed or previewed
    // Collects the report's pictures before the PDF recorder handles it, because the PDF text read
    // back with pdfPages carries only text.
    Platform::PrintOutcome printReport(QWidget *parent, Reports::Report &report) override
    {
        keep(report);
        return PdfRecorder::printReport(parent, report);
    }
    Platform::PrintOutcome previewReport(QWidget *parent, Reports::Report &report) override
    {
        keep(report);
        return PdfRecorder::previewReport(parent, report);
    }

private:
    // Prepares the report here when the caller has not, since pages() is read before the base
    // recorder runs; then gathers the Picture items of every page in page and item order. A report
    // without pictures still appends an empty list, so each report keeps one entry in pictures.
    void keep(Reports::Report &report)
    {
        if (!report.isPrepared())
            report.prepare();
        QList<QImage> found;
        for (const auto &page : report.pages())
            for (const auto &item : page)
                if (item.kind == Reports::Report::Item::Picture)
                    found.append(item.picture);
        pictures.append(found);
    }
};

// Values set in the bills window before each test; the executor value keeps leading and trailing
// spaces so the tests can check that the print trims them while the window keeps them, and the
// payment date is empty so its printed row shows the label alone.
const QList<QPair<QString, QString>> kValues = {
    {"txtConto", "000012345678"},     {"txtImporto", "123,45"},        {"txtIntestatario", "Vela Energia"},
    {"txtCausale", "Fornitura luce"}, {"txtCodContratto", "CTR-1"},    {"txtCodPod", "IT001E"},
    {"txtEsecutore", " Maria Rossi "}, {"txtCodCliente", "CL-4"},       {"txtCodMigrazione", "MIG"},
    {"txtTipoBolletta", "Luce"},      {"txtFattura", "F-17"},          {"txtDataFat", "01/02/2026"},
    {"txtUfficio", "Poste, sportello 3"}, {"txtNote", "Più una nota"}, {"txtDataSca", "20/03/2026"},
    {"txtPreavviso", "10"},           {"txtDataPag", ""},              {"txtTimbro", "n. 77"},
};

// The printed rows: label, then the value as the bills window shows it, trimmed.
QStringList expectedRows(bool paid)
{
    // Label and value pairs in the printed order; the paid row depends on chkPagato.
    const QList<QPair<QString, QString>> rows = {
        {"Conto corrente n.", "000012345678"}, {"Importo in euro:", "123,45"},
        {"Intestatario C/C:", "Vela Energia"}, {"Causale:", "Fornitura luce"},
        {"Codice contratto:", "CTR-1"},        {"Codice POD/PRD:", "IT001E"},
        {"Esecutore:", "Maria Rossi"},         {"Codice Cliente:", "CL-4"},
        {"Codice migrazione:", "MIG"},         {"Tipo bolletta:", "Luce"},
        {"Bolletta / Fattura n.", "F-17"},     {"Data emissione:", "01/02/2026"},
        {"Uficio e sportello:", "Poste, sportello 3"}, {"Note:", "Più una nota"},
        {"Data scadenza:", "20/03/2026"},      {"Data pagamento:", ""},
        {"Estremi timbro:", "n. 77"},          {"Pagato:", paid ? "Sì" : "No"}};
    QStringList out;
    for (const auto &r : rows)
        out << (r.first + ' ' + r.second).simplified();
    return out;
}

// Splits a page's extracted text into lines, drops the blank ones and collapses whitespace in the
// rest, so the comparison does not depend on the spacing of the PDF extraction.
QStringList pdfLines(const QString &page)
{
    QStringList out;
    for (const QString &l : page.split('\n'))
        if (!l.trimmed().isEmpty())
            out << l.simplified();
    return out;
}

}  // namespace

class TestStampaBol : public QObject {
    Q_OBJECT

    std::unique_ptr<Fixture> fx;
    // One bills window, created in initTestCase and shared by every test. init refills its fields
    // and cleanup only hides it. The photograph is not reset, so it stays as the previous test
    // left it unless a test sets it.
    TfrmBolletta *bills = nullptr;

    // Sets each field through FieldRules instead of typing, then unchecks chkPagato, so the sheet
    // prints the unpaid row unless a test checks it afterwards.
    void fillBills()
    {
        for (const auto &v : kValues)
            FieldRules::setTextOf(bills->findChild<QWidget *>(v.first), v.second);
        bills->findChild<QCheckBox *>("chkPagato")->setChecked(false);
    }
    void showPhoto(const QImage &img) { bills->imgFoto->setImage(img); }
    // Runs the print (or preview) window from its command, with `script` while it is shown.
    void run(Platform::Recorder &rec, const char *command, std::function<void(QWidget *)> script)
    {
        // The script is queued before the click because the command opens its window modally; the
        // recorder runs the script on that window while it is shown, and the tests read its
        // results right after the click.
        rec.modalScripts.enqueue(std::move(script));
        TestSupport::click(bills->findChild<ClickImage *>(command));
    }
    static void press(QWidget *w, const char *name) { TestSupport::click(w->findChild<QWidget *>(name)); }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowTexts_data();
    void windowTexts();
    void sheetWithPhotograph();
    void sheetWithoutPhotograph();
    void backToThePhotograph();
    void preview();
    void blankPhotographPrintsThePlaceholder();
    void unknownVariantDoesNothing();
    void cancelPrintsNothing();
};

void TestStampaBol::initTestCase()
{
    // Created once through the registry and cast, so the tests can reach imgFoto directly.
    bills = qobject_cast<TfrmBolletta *>(WindowRegistry::create("TfrmBolletta"));
    QVERIFY(bills);
}

void TestStampaBol::init()
{
    // A new fixture per test gives each test its own directory and recorder, so messages, printed
    // and modalWindows start empty.
    fx = std::make_unique<Fixture>();
    bills->show();
    fillBills();
}

void TestStampaBol::cleanup()
{
    bills->hide();
    // The window is hidden before the fixture goes, and is left alive for the next test.
    fx.reset();
}

void TestStampaBol::windowTexts_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("texts");  // caption, title, info 1-3, instructions 1-4, options, button
    QTest::newRow("print") << "btnStampa" << "frmStampaBol"
        << QStringList{" Stampa scheda", "Stampa scheda", "Questa operazione provvederà a",
                       "stampare la scheda dei dati", "testuali con o senza foto.", "Premere il pulsante Stampa per",
                       "dare avvio alla stampa su carta", "oppure premere Annulla per", "annullare l'operazione.",
                       "Stampa dati con foto.", "Stampa dati senza foto.", "Stampa"};
    QTest::newRow("preview") << "btnAnteprima" << "frmAnteprimaPrev"
        << QStringList{" Anteprima di stampa", "Anteprima di stampa", "Questa operazione provvederà a",
                       "visualizzare l'anteprima dei", "dati testuali con o senza foto.",
                       "Fare clic su Mostra anteprima", "per visualizzare il documento", "sullo schermo prima di",
                       "eseguire la stampa.", "Anteprima dati con foto.", "Anteprima dati senza foto.",
                       "Mostra anteprima"};
}

void TestStampaBol::windowTexts()
{
    QFETCH(QString, command);
    QFETCH(QString, window);
    QFETCH(QStringList, texts);
    showPhoto(picture(QSize(80, 60), Qt::red));
    run(*fx->rec, qPrintable(command), [&](QWidget *w) {
        QCOMPARE(w->objectName(), window);
        QCOMPARE(w->windowTitle(), texts.at(0));
        QCOMPARE(w->findChild<QLabel *>("lblTitolo")->text(), texts.at(1));
        // lblInfo01 to lblInfo03 map to texts 2 to 4, and lblIstruz01 to lblIstruz04 to texts 5 to
        // 8; e.g. i = 2 reads lblInfo03 against texts.at(4).
        for (int i = 0; i < 3; ++i)
            QCOMPARE(w->findChild<QLabel *>(QString("lblInfo0%1").arg(i + 1))->text(), texts.at(2 + i));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(w->findChild<QLabel *>(QString("lblIstruz0%1").arg(i + 1))->text(), texts.at(5 + i));
        QCOMPARE(w->findChild<QRadioButton *>("optUno")->text(), texts.at(9));
        QCOMPARE(w->findChild<QRadioButton *>("optDue")->text(), texts.at(10));
        QCOMPARE(w->findChild<QPushButton *>("btnStampa")->text(), texts.at(11));
        QCOMPARE(w->findChild<QPushButton *>("btnAnnulla")->text(), QString("Annulla"));
        // The first option, with the photograph, is selected on opening, and the hidden lblMemory
        // records it as "con".
        QVERIFY(w->findChild<QRadioButton *>("optUno")->isChecked());
        QCOMPARE(w->findChild<QLabel *>("lblMemory")->text(), QString("con"));
        QVERIFY(w->findChild<QLabel *>("lblMemory")->isHidden());
        auto *logo = w->findChild<PhotoBox *>("imgLogo");
        // The hidden logo box holds the photograph shown in the bills window, compared only by
        // size and colour through looksLike.
        QVERIFY(logo->isHidden());
        QVERIFY(looksLike(logo->image(), QSize(80, 60), Qt::red));
        auto *blank = w->findChild<PhotoBox *>("imgBianco");
        // The blank box holds the print placeholder picture, 230 by 307.
        QCOMPARE(blank->image(), BollettaPictures::printPlaceholder());
        QCOMPARE(blank->image().size(), QSize(230, 307));
        // The window is owned by the bills window.
        QCOMPARE(w->parentWidget(), bills);
    });
    // Exactly one modal window was opened by the command.
    QCOMPARE(fx->rec->modalWindows, QStringList{window});
}

void TestStampaBol::sheetWithPhotograph()
{
    SheetRecorder rec(fx->dir.path());
    showPhoto(picture(QSize(400, 300), Qt::red));
    // Set inside the script, right after the print button, to show that printing closes the
    // window.
    bool closed = false;
    run(rec, "btnStampa", [&](QWidget *w) {
        press(w, "btnStampa");
        closed = !w->isVisible();
    });
    QVERIFY(closed);
    QVERIFY(rec.messages.isEmpty());
    // One report was printed, under its name "Scheda informativa".
    QCOMPARE(rec.printed, QStringList{"Scheda informativa"});
    const QStringList pages = TestSupport::pdfPages(rec.pdfs.first());
    QCOMPARE(pages.size(), 1);
    QStringList expected{"SCHEDA DATI BOLLETTA"};
    // The title, the 18 rows, then the footer with the recorder's clock.
    expected << expectedRows(false) << "Stampa eseguita in data 14/03/2026 alle ore 09:26:53";
    QCOMPARE(pdfLines(pages.first()), expected);
    // The logo and the photograph.
    QCOMPARE(rec.pictures.size(), 1);
    // Two pictures: the logo, then the 400 by 300 photograph at index 1.
    QCOMPARE(rec.pictures.first().size(), 2);
    QVERIFY(looksLike(rec.pictures.first().at(1), QSize(400, 300), Qt::red));
    // The window's fields are left as they were.
    QCOMPARE(FieldRules::textOf(bills->findChild<QWidget *>("txtEsecutore")), QString(" Maria Rossi "));
}

void TestStampaBol::sheetWithoutPhotograph()
{
    SheetRecorder rec(fx->dir.path());
    showPhoto(picture(QSize(400, 300), Qt::red));
    // Checked so the paid row prints "Sì".
    bills->findChild<QCheckBox *>("chkPagato")->setChecked(true);
    run(rec, "btnStampa", [&](QWidget *w) {
        press(w, "optDue");
        // Choosing the second option switches lblMemory to "senza", the variant without the
        // photograph.
        QCOMPARE(w->findChild<QLabel *>("lblMemory")->text(), QString("senza"));
        press(w, "btnStampa");
    });
    QCOMPARE(rec.printed, QStringList{"Scheda informativa"});
    QStringList expected{"SCHEDA DATI BOLLETTA"};
    // Without the photograph the notes box heading stands between the rows and the footer.
    expected << expectedRows(true) << "SPAZIO PER APPUNTI:" << "Stampa eseguita in data 14/03/2026 alle ore 09:26:53";
    QCOMPARE(pdfLines(TestSupport::pdfPages(rec.pdfs.first()).value(0)), expected);
    QCOMPARE(rec.pictures.first().size(), 1);  // the logo only
}

void TestStampaBol::backToThePhotograph()
{
    SheetRecorder rec(fx->dir.path());
    showPhoto(picture(QSize(120, 90), Qt::blue));
    run(rec, "btnStampa", [&](QWidget *w) {
        press(w, "optDue");
        // Going back to the first option restores "con", so the photograph is printed again.
        press(w, "optUno");
        QCOMPARE(w->findChild<QLabel *>("lblMemory")->text(), QString("con"));
        press(w, "btnStampa");
    });
    // With the photograph, no notes box appears anywhere in the PDF.
    QVERIFY(!TestSupport::pdfText(rec.pdfs.first()).contains("SPAZIO PER APPUNTI"));
    QCOMPARE(rec.pictures.first().size(), 2);
    QVERIFY(looksLike(rec.pictures.first().at(1), QSize(120, 90), Qt::blue));
}

void TestStampaBol::preview()
{
    SheetRecorder rec(fx->dir.path());
    run(rec, "btnAnteprima", [&](QWidget *w) {
        press(w, "optDue");
        press(w, "btnStampa");
        // In the preview window the same button closes the window after the preview.
        QVERIFY(!w->isVisible());
    });
    // The preview goes only through previewReport; nothing is recorded as printed.
    QVERIFY(rec.printed.isEmpty());
    QCOMPARE(rec.previewed, QStringList{"Scheda informativa"});
    // The preview of the second option carries the notes box as well.
    QVERIFY(TestSupport::pdfText(rec.pdfs.first()).contains("SPAZIO PER APPUNTI:"));
}

void TestStampaBol::blankPhotographPrintsThePlaceholder()
{
    SheetRecorder rec(fx->dir.path());
    // The bills window's clear-photo command empties the photograph.
    TestSupport::click(bills->findChild<ClickImage *>("btnCancFoto"));
    run(rec, "btnStampa", [&](QWidget *w) { press(w, "btnStampa"); });
    QCOMPARE(rec.pictures.first().size(), 2);
    // With no photograph, the blank photo picture is printed in its place.
    QCOMPARE(rec.pictures.first().at(1), BollettaPictures::blankPhoto());
}

void TestStampaBol::unknownVariantDoesNothing()
{
    bool open = false;
    run(*fx->rec, "btnStampa", [&](QWidget *w) {
        // A variant other than "con" or "senza": pressing print neither prints nor closes the
        // window.
        w->findChild<QLabel *>("lblMemory")->setText("altro");
        press(w, "btnStampa");
        open = w->isVisible();
    });
    QVERIFY(open);
    QVERIFY(fx->rec->printed.isEmpty());
}

void TestStampaBol::cancelPrintsNothing()
{
    run(*fx->rec, "btnAnteprima", [&](QWidget *w) {
        // Cancel closes the window without a preview and without a message.
        press(w, "btnAnnulla");
        QVERIFY(!w->isVisible());
    });
    QVERIFY(fx->rec->previewed.isEmpty());
    QVERIFY(fx->rec->messages.isEmpty());
}

QTEST_MAIN(TestStampaBol)
#include "tst_stampabol.moc"
