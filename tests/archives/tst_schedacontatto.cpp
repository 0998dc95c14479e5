/*
 * Tests the contact sheet's PDF export, preview and print, first on a bare window of named edits
 * and combos, then through the buttons of the real contacts window. Each test body builds a
 * Fixture whose recorder collects message boxes, opened files, previewed and printed titles and
 * texts. It also supplies queued answers, the clock, the program folder and a print failure. The
 * sheet is called and the recorder is checked afterwards. One table of expected rows serves two
 * checks: the recorder's text, where a value sits on the line after its label, and the PDF text,
 * where label and value share a line.
 */
#include "archives/contacts/Clienti.h"
#include "archives/contacts/SchedaContatto.h"
#include "platform/WindowRegistry.h"
#include "support/PdfText.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <memory>

using Platform::MsgAnswer;
using Platform::MsgKind;
using TestSupport::Fixture;

namespace {

// Expected text of the question asked after a successful export. Its kind is checked as a
// question, and its answer decides whether the file is opened.
const QString kQuestion =
    QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");
// Expected text of the plain box shown when the PDF cannot be written. The unwritablePdf rows
// produce it.
const QString kPdfFailed = QStringLiteral(
    "Attenzione: il sistema non permette di creare il file PDF.\n\r\n\rAccertarsi che il file non sia già aperto e "
    "di possedere i privilegi di scrittura nella cartella di installazione del programma.");

// The contacts window's fields, as the sheet finds them: by name.
const char *const kEdits[] = {"txtCliente", "txtDataNasc", "txtComuneNasc", "txtSesso", "txtRecapito",
                              "txtIndirizzoRes", "txtComuneRes", "txtCapRes", "txtEstremi", "txtTelCasa",
                              "txtTelUff", "txtTelCel", "txtFax", "txtEmail", "txtCodFisc", "txtCarta",
                              "txtScadeCarta", "txtPartitaIva", "txtIban", "txtDocumento", "txtOccupazione",
                              "txtCivile", "txtTitoli", "txtProdotti", "txtZona", "txtQuestioni", "txtNote"};
// The province fields are editable combos, so their text is read from the edit text, not from a
// list item.
const char *const kCombos[] = {"txtProvNasc", "txtProvRes"};

// A stand-in for the contacts window: edits and combo edits named like its fields.
std::unique_ptr<QWidget> fakeWindow(const QMap<QString, QString> &values)
{
    // Each edit and combo is created with this widget as parent, so destroying the unique_ptr
    // frees them all. The object name matches the one the real window carries in
    // contactsWindowCommands.
    auto w = std::make_unique<QWidget>();
    w->setObjectName("frmClienti");
    for (const char *n : kEdits) {
        auto *e = new QLineEdit(w.get());
        e->setObjectName(n);
        // A field missing from `values` gets an empty QString, so a test sets only the fields it
        // cares about.
        e->setText(values.value(n));
    }
    for (const char *n : kCombos) {
        auto *c = new QComboBox(w.get());
        // Without setEditable, setEditText has no edit to write into and the combo would show
        // nothing.
        c->setEditable(true);
        c->setObjectName(n);
        c->setEditText(values.value(n));
    }
    return w;
}

// The padding in the name and in " TO " checks that printed values are trimmed, giving "Rossi
// Mario" and "Torino TO". The postal code and the marital status are filled in so that
// checkPdfHoldsCard can show they are left off.
QMap<QString, QString> typedCard()
{
    return {{"txtCliente", "  Rossi Mario  "},      {"txtDataNasc", "01/02/1970"},
            {"txtComuneNasc", "Milano"},            {"txtProvNasc", "MI"},
            {"txtSesso", "M"},                      {"txtRecapito", "Ufficio"},
            {"txtIndirizzoRes", "Via Roma 1"},      {"txtComuneRes", "Torino"},
            {"txtProvRes", " TO "},                 {"txtCapRes", "39999"},
            {"txtEstremi", "Bonifico"},             {"txtTelCasa", "011 111"},
            {"txtTelUff", "011 222"},               {"txtTelCel", "333 333"},
            {"txtFax", "011 444"},                  {"txtEmail", "mario@esempio.it"},
            {"txtCodFisc", "RSSMRA70B01F205X"},     {"txtCarta", "4111111111111111"},
            {"txtScadeCarta", "12/2027"},           {"txtPartitaIva", "12345678903"},
            {"txtIban", "IT60X0542811101000000123456"}, {"txtDocumento", "CI AB123"},
            {"txtOccupazione", "Ingegnere"},        {"txtCivile", "Coniugato"},
            {"txtTitoli", "Laurea"},                {"txtProdotti", "Software"},
            {"txtZona", "Nord"},                    {"txtQuestioni", "Fattura"},
            {"txtNote", "Più città"}};
}

// Label and value of every printed row, as the card holds them.
const QList<QPair<QString, QString>> &expectedRows()
{
    // The order is the order in which rows are drawn, and checkPdfHoldsCard relies on it. The town
    // rows join town and province with one space. The card row joins number and expiry with fixed
    // text.
    static const QList<QPair<QString, QString>> rows = {
        {"Cognome e nome:", "Rossi Mario"},
        {"Data di nascita:", "01/02/1970"},
        {"Comune di nascita:", "Milano MI"},
        {"Sesso:", "M"},
        {"Recapito preferenziale:", "Ufficio"},
        {"Indirizzo di residenza:", "Via Roma 1"},
        {"Comune di residenza:", "Torino TO"},
        {"Modalità pagamento:", "Bonifico"},
        {"Tel. casa:", "011 111"},
        {"Tel. ufficio:", "011 222"},
        {"Tel. cellulare:", "333 333"},
        {"Fax:", "011 444"},
        {"E-mail:", "mario@esempio.it"},
        {"Codice fiscale:", "RSSMRA70B01F205X"},
        {"Partita IVA:", "12345678903"},
        {"Carta di credito:", "N. 4111111111111111  -  Scadenza: 12/2027"},
        {"IBAN:", "IT60X0542811101000000123456"},
        {"Estremi documento:", "CI AB123"},
        {"Occupazione:", "Ingegnere"},
        {"Titoli e qualifiche:", "Laurea"},
        {"Prodotti e servizi:", "Software"},
        {"Zona di appartenenza:", "Nord"},
        {"Questioni in sospeso:", "Fattura"},
        {"Note:", "Più città"},
    };
    return rows;
}

// The value printed beside `label` in the recorder's text of a report.
QString valueBeside(const QString &text, const QString &label)
{
    const QStringList lines = text.split('\n');
    const int i = lines.indexOf(label);
    // "<missing>" is returned, rather than an empty string, when the label is absent or is the
    // last line. An absent row therefore fails a comparison with an empty expected value, as in
    // the name check in joinedRows.
    return i >= 0 && i + 1 < lines.size() ? lines.at(i + 1) : QStringLiteral("<missing>");
}

// Whether the PDF text shows `label` followed on the same line by `value`.
bool pdfShowsRow(const QString &pdf, const QString &label, const QString &value)
{
    // QRegularExpression::escape turns each space into a backslash-space. The replace below turns
    // those into \s+, so any run of spaces in the PDF matches. For example, "N. 4111 - Scadenza:
    // 05/29" matches the drawn "N. 4111  -  Scadenza: 05/29".
    QString v = QRegularExpression::escape(value.simplified());
    v.replace("\\ ", "\\s+");
    // MultilineOption makes $ match at each line end, so the value must end its line. Only spaces
    // may separate label and value.
    return pdf.contains(QRegularExpression(QRegularExpression::escape(label) + "[ ]+" + v + "[ ]*$",
                                           QRegularExpression::MultilineOption));
}

// Checks that the PDF at `path` holds the whole card on exactly one page, with the given footer.
void checkPdfHoldsCard(const QString &path, const QString &footer)
{
    const QStringList pages = TestSupport::pdfPages(path);
    QCOMPARE(pages.size(), 1);
    const QString text = pages.at(0);
    QVERIFY(text.contains("SCHEDA ANAGRAFICA CONTATTO"));
    for (const auto &row : expectedRows())
        QVERIFY2(pdfShowsRow(text, row.first, row.second), qPrintable(row.first + " " + row.second + "\n" + text));
    QVERIFY(text.contains(footer));
    // Taken from the document in the order it is drawn (as a copy or a screen reader takes
    // it), each label comes just before its value, row after row.
    QStringList drawn = TestSupport::pdfDrawnText(path).split(QLatin1Char('\n'));
    // simplified() collapses the spacing the text extraction leaves, so lines compare with the
    // single-spaced "label value" built below.
    for (QString &l : drawn)
        l = l.simplified();
    int from = 0;
    for (const auto &row : expectedRows()) {
        const QString line = (row.first + QLatin1Char(' ') + row.second).simplified();
        // The search starts after the previous match, so a row drawn out of table order is not
        // found. A return of -1 also fails the at >= from check.
        const int at = drawn.indexOf(line, from);
        QVERIFY2(at >= from, qPrintable(line + "\n" + drawn.join('\n')));
        from = at + 1;
    }
    // The postal code and the marital status are not printed.
    QVERIFY(!text.contains("39999"));
    QVERIFY(!text.contains("Coniugato"));
}

}  // namespace

// Data functions supply rows to the test of the same name without the _data suffix.
class TestSchedaContatto : public QObject {
    Q_OBJECT
private slots:
    void pdfHoldsTheCard();
    void joinedRows_data();
    void joinedRows();
    void answerNoLeavesFileUnopened();
    void unwritablePdf_data();
    void unwritablePdf();
    void previewAndPrintAreRecorded();
    void printFailureKeepsWindow_data();
    void printFailureKeepsWindow();
    void contactsWindowCommands();
};

void TestSchedaContatto::pdfHoldsTheCard()
{
    Fixture fx;
    auto w = fakeWindow(typedCard());
    // No answer is queued, so the recorder's default answer leads to the file being opened.
    SchedaContatto::creaPdf(w.get());

    QCOMPARE(fx.rec->messages.size(), 1);
    QCOMPARE(fx.rec->messages.at(0).kind, MsgKind::Question);
    QCOMPARE(fx.rec->messages.at(0).text, kQuestion);
    // Yes: the quoted path reaches the opener (without its quotes, as one argument).
    QCOMPARE(fx.rec->opened, QStringList{fx.path("Contatto.pdf")});
    checkPdfHoldsCard(fx.path("Contatto.pdf"), "Stampa eseguita in data 14/03/2026 alle ore 09:26:53");
    const auto info = TestSupport::pdfInfo(fx.path("Contatto.pdf"));
    QCOMPARE(info.value("Title"), QString("Scheda informativa"));
    QCOMPARE(info.value("Creator"), QString("Tarvisco Software"));
    QCOMPARE(info.value("Author"), QString("Tarvisco Software"));
    QCOMPARE(info.value("Subject"), QString("Scheda informativa"));
    // The fields are left as they were.
    QCOMPARE(w->findChild<QLineEdit *>("txtCliente")->text(), QString("  Rossi Mario  "));
}

// Each row gives one town and province for both the birth and the residence row, plus card number
// and expiry. Traced for "empty province": " Milano " and "" become "Milano " after trimming and
// joining with one space, and "123" with "" becomes "N. 123  -  Scadenza: ".
void TestSchedaContatto::joinedRows_data()
{
    QTest::addColumn<QString>("comune");
    QTest::addColumn<QString>("prov");
    QTest::addColumn<QString>("carta");
    QTest::addColumn<QString>("scadenza");
    QTest::addColumn<QString>("townRow");
    QTest::addColumn<QString>("cardRow");
    QTest::newRow("empty card") << "" << "" << "" << "" << " " << "N.   -  Scadenza: ";
    QTest::newRow("empty province") << " Milano " << "" << "123" << "" << "Milano " << "N. 123  -  Scadenza: ";
    QTest::newRow("empty town") << "" << "MI" << "" << " 01/30 " << " MI" << "N.   -  Scadenza: 01/30";
}

void TestSchedaContatto::joinedRows()
{
    QFETCH(QString, comune);
    QFETCH(QString, prov);
    QFETCH(QString, carta);
    QFETCH(QString, scadenza);
    QFETCH(QString, townRow);
    QFETCH(QString, cardRow);
    Fixture fx;
    auto w = fakeWindow({{"txtComuneNasc", comune}, {"txtProvNasc", prov}, {"txtComuneRes", comune},
                         {"txtProvRes", prov}, {"txtCarta", carta}, {"txtScadeCarta", scadenza}});
    SchedaContatto::anteprima(w.get());
    QCOMPARE(fx.rec->previewed.size(), 1);
    const QString text = fx.rec->printedText.value(0);
    QCOMPARE(valueBeside(text, "Comune di nascita:"), townRow);
    QCOMPARE(valueBeside(text, "Comune di residenza:"), townRow);
    QCOMPARE(valueBeside(text, "Carta di credito:"), cardRow);
    // The name field is empty here, so its label is followed by an empty line rather than being
    // dropped.
    QCOMPARE(valueBeside(text, "Cognome e nome:"), QString());
}

void TestSchedaContatto::answerNoLeavesFileUnopened()
{
    Fixture fx;
    auto values = typedCard();
    auto w = fakeWindow(values);
    // A queued No keeps the file unopened for this one question. Later questions fall back to the
    // default answer.
    fx.rec->answers.enqueue(MsgAnswer::No);
    SchedaContatto::creaPdf(w.get());
    QCOMPARE(fx.rec->messages.size(), 1);
    QCOMPARE(fx.rec->messages.at(0).text, kQuestion);
    QVERIFY(fx.rec->opened.isEmpty());
    checkPdfHoldsCard(fx.path("Contatto.pdf"), "Stampa eseguita in data 14/03/2026 alle ore 09:26:53");

    // A second export replaces the file, with the card and the time of that moment.
    w->findChild<QLineEdit *>("txtCliente")->setText("Bianchi Anna");
    // The second footer must show this clock, not the one from the first export.
    fx.rec->clock = QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58));
    SchedaContatto::creaPdf(w.get());
    const QString text = TestSupport::pdfText(fx.path("Contatto.pdf"));
    QVERIFY(pdfShowsRow(text, "Cognome e nome:", "Bianchi Anna"));
    QVERIFY(!text.contains("Rossi"));
    QVERIFY(text.contains("Stampa eseguita in data 31/12/2026 alle ore 23:59:58"));
    // This holds a single entry: the first export was answered No, and the second was opened under
    // the default answer.
    QCOMPARE(fx.rec->opened, QStringList{fx.path("Contatto.pdf")});
}

void TestSchedaContatto::unwritablePdf_data()
{
    QTest::addColumn<bool>("missingFolder");
    QTest::newRow("a directory named Contatto.pdf") << false;
    // Two ways to block the file: a directory already named Contatto.pdf, or a program folder that
    // does not exist.
    QTest::newRow("program folder gone") << true;
}

void TestSchedaContatto::unwritablePdf()
{
    QFETCH(bool, missingFolder);
    Fixture fx;
    if (missingFolder)
        fx.rec->folder = fx.path("manca");
    else
        QVERIFY(QDir(fx.dir.path()).mkdir("Contatto.pdf"));
    auto w = fakeWindow(typedCard());
    SchedaContatto::creaPdf(w.get());
    // The failure is told plainly; there is no question and nothing is opened.
    QCOMPARE(fx.rec->messages.size(), 1);
    QCOMPARE(fx.rec->messages.at(0).kind, MsgKind::Plain);
    QCOMPARE(fx.rec->messages.at(0).text, kPdfFailed);
    QVERIFY(fx.rec->opened.isEmpty());
    // The directory is left in place in the first case, and nothing is created when the folder is
    // missing.
    QCOMPARE(QFileInfo(fx.path("Contatto.pdf")).isDir(), !missingFolder);
}

void TestSchedaContatto::previewAndPrintAreRecorded()
{
    Fixture fx;
    auto w = fakeWindow(typedCard());
    SchedaContatto::anteprima(w.get());
    // 65 seconds later, the print footer moves from 09:26:53 to 09:27:58.
    fx.rec->clock = fx.rec->clock.addSecs(65);
    SchedaContatto::stampa(w.get());
    // Preview and print ask nothing, unlike the PDF export.
    QVERIFY(fx.rec->messages.isEmpty());
    QCOMPARE(fx.rec->previewed, QStringList{"Scheda informativa"});
    QCOMPARE(fx.rec->printed, QStringList{"Scheda informativa"});
    // One recorded text for each command, preview first.
    QCOMPARE(fx.rec->printedText.size(), 2);
    for (const QString &text : fx.rec->printedText) {
        QVERIFY(text.startsWith("SCHEDA ANAGRAFICA CONTATTO\n"));
        for (const auto &row : expectedRows())
            QCOMPARE(valueBeside(text, row.first), row.second);
    }
    // The footer carries the moment of each command.
    QVERIFY(fx.rec->printedText.at(0).endsWith("Stampa eseguita in data 14/03/2026 alle ore 09:26:53"));
    QVERIFY(fx.rec->printedText.at(1).endsWith("Stampa eseguita in data 14/03/2026 alle ore 09:27:58"));
}

void TestSchedaContatto::printFailureKeepsWindow_data()
{
    QTest::addColumn<bool>("preview");
    QTest::addColumn<QString>("message");
    QTest::newRow("print") << false
                           << "Attenzione: il sistema non permette di stampare il documento.\n\r\n\r"
                              "Nessuna stampante disponibile.";
    QTest::newRow("preview") << true
                             << "Attenzione: il sistema non permette di visualizzare l'anteprima di stampa.\n\r\n\r"
                                "Nessuna stampante disponibile.";
}

void TestSchedaContatto::printFailureKeepsWindow()
{
    QFETCH(bool, preview);
    QFETCH(QString, message);
    Fixture fx;
    // With this set, the recorder fails any print or preview with this reason. The reason is
    // appended to the command's own message as its second paragraph.
    fx.rec->printFailure = "Nessuna stampante disponibile.";
    auto w = fakeWindow(typedCard());
    // The window is shown so that the isVisible check below can catch a failure that closes or
    // hides it.
    w->show();
    if (preview)
        SchedaContatto::anteprima(w.get());
    else
        SchedaContatto::stampa(w.get());
    QCOMPARE(fx.rec->messages.size(), 1);
    QCOMPARE(fx.rec->messages.at(0).kind, MsgKind::Plain);
    QCOMPARE(fx.rec->messages.at(0).text, message);
    QVERIFY(fx.rec->printed.isEmpty() && fx.rec->previewed.isEmpty());
    QVERIFY(w->isVisible());
    QCOMPARE(w->findChild<QLineEdit *>("txtNote")->text(), QString("Più città"));
}

void TestSchedaContatto::contactsWindowCommands()
{
    Fixture fx;
    // The window comes from the registry under its class-style name, so this checks the wiring of
    // its buttons as well as the sheet.
    QWidget *w = WindowRegistry::create("TfrmClienti");
    QVERIFY(w);
    QCOMPARE(w->objectName(), QString("frmClienti"));
    w->show();
    QApplication::setActiveWindow(w);
    // Key clicks need an active window; without one they may not reach the edits.
    QVERIFY(QTest::qWaitForWindowActive(w));

    // A card typed and never saved.
    const QList<QPair<const char *, QString>> typed = {
        {"txtCliente", "Verdi Luca"}, {"txtComuneNasc", "Roma"}, {"txtCarta", "4111"},
        {"txtScadeCarta", "05/29"},   {"txtNote", "Da sentire"}};
    for (const auto &t : typed) {
        auto *e = TestSupport::child<QLineEdit>(w, t.first);
        QVERIFY(e);
        e->setFocus();
        // The text is typed through key events rather than set directly, so the sheet must read
        // what the user sees even though nothing is saved.
        QTest::keyClicks(e, t.second);
        QCOMPARE(e->text(), t.second);
    }

    TestSupport::click(TestSupport::child<QWidget>(w, "cmdPDF"));
    QCOMPARE(fx.rec->messages.size(), 1);
    QCOMPARE(fx.rec->messages.at(0).text, kQuestion);
    QCOMPARE(fx.rec->opened, QStringList{fx.path("Contatto.pdf")});
    const QString text = TestSupport::pdfText(fx.path("Contatto.pdf"));
    QVERIFY2(pdfShowsRow(text, "Cognome e nome:", "Verdi Luca"), qPrintable(text));
    QVERIFY(pdfShowsRow(text, "Comune di nascita:", "Roma"));
    QVERIFY(pdfShowsRow(text, "Carta di credito:", "N. 4111 - Scadenza: 05/29"));
    QVERIFY(pdfShowsRow(text, "Note:", "Da sentire"));
    QVERIFY(text.contains("Stampa eseguita in data 14/03/2026 alle ore 09:26:53"));
    // The archive file stays absent, showing the export did not go through a save.
    QVERIFY(!QFile::exists(fx.path("Contatti.pro")));  // nothing was saved

    // The preview and the print go through the layer; the window stays as it was.
    TestSupport::click(TestSupport::child<QWidget>(w, "cmdAnteprima"));
    TestSupport::click(TestSupport::child<QWidget>(w, "cmdStampa"));
    QCOMPARE(fx.rec->previewed, QStringList{"Scheda informativa"});
    QCOMPARE(fx.rec->printed, QStringList{"Scheda informativa"});
    // Entry 0 is the preview's text, since the preview button was clicked before the print button.
    QCOMPARE(valueBeside(fx.rec->printedText.value(0), "Cognome e nome:"), QString("Verdi Luca"));
    QVERIFY(w->isVisible());
    QCOMPARE(TestSupport::child<QLineEdit>(w, "txtCliente")->text(), QString("Verdi Luca"));

    fx.rec->printFailure = "Nessuna stampante disponibile.";
    TestSupport::click(TestSupport::child<QWidget>(w, "cmdStampa"));
    // lastMessage is used because earlier messages from this test stay in the list.
    QCOMPARE(fx.rec->lastMessage().kind, MsgKind::Plain);
    QVERIFY(w->isVisible());
    // The window is hidden before the test ends, since it came from the registry and is not
    // destroyed here.
    w->hide();
}

QTEST_MAIN(TestSchedaContatto)
#include "tst_schedacontatto.moc"
