// The printed book card: the print window over the books window, printed through the print
// dialog to a PDF and read back.
#include "archives/books/StampaLibro.h"
#include "platform/WindowRegistry.h"
#include "SecondaryDrive.h"
#include "support/PdfText.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using TestSupport::Fixture;
using TestSupport::PdfRecorder;
using SecondaryDrive::printedLines;

namespace {

// The 24 line-edit fields the fake books window creates and fill() sets; with the two combo boxes
// in kCombos they cover the 26 rows that rowsOf lists.
const char *const kEdits[] = {"txtTitolo", "txtCodice", "txtScaffale", "txtAutore", "txtNazione", "txtCuratore",
                              "txtDewey", "txtPagine", "txtGiudizio", "txtEditore", "txtIsbn", "txtCitta",
                              "txtAnno", "txtVolumi", "txtPrezzo", "txtCollana", "txtFormato", "txtOriginale",
                              "txtPrima", "txtTraduttore", "txtVersione", "txtNote", "txtPrestato",
                              "txtScadenza"};
// These two fields are combo boxes, so fill() sets them through setEditText, not setText.
const char *const kCombos[] = {"txtGenere", "txtLingua"};

// The books window as the print window reads it: its fields by name, with the void flag and the
// hidden validation field beside them.
class FakeLibri : public QWidget {
public:
    // Every child is parented to this widget and given an object name, which is how findChild in
    // fill() and in the tests reaches it; the check box and the label are created here but fill()
    // never touches them.
    FakeLibri()
    {
        for (const char *n : kEdits)
            (new QLineEdit(this))->setObjectName(QString::fromLatin1(n));
        for (const char *n : kCombos) {
            auto *c = new QComboBox(this);
            // Only an editable combo accepts free text through setEditText, including a value with
            // blanks around it such as the genre in lentBook().
            c->setEditable(true);
            c->setObjectName(QString::fromLatin1(n));
        }
        (new QCheckBox(QStringLiteral("Annullata"), this))->setObjectName(QStringLiteral("chkAnnullata"));
        (new QLabel(QStringLiteral("No"), this))->setObjectName(QStringLiteral("txtConvalida"));
    }
    // A name missing from `values` yields an empty QString from QMap::value, so fill({}) empties
    // every edit and combo; the void check box and the validation label keep whatever state they
    // had.
    void fill(const QMap<QString, QString> &values)
    {
        for (const char *n : kEdits)
            findChild<QLineEdit *>(QString::fromLatin1(n))->setText(values.value(QString::fromLatin1(n)));
        for (const char *n : kCombos)
            findChild<QComboBox *>(QString::fromLatin1(n))->setEditText(values.value(QString::fromLatin1(n)));
    }
};

// The cast holds only because initTestCase registers a FakeLibri factory under this name, so call
// this only after registration; the tests fill the window through one call and print through
// another, so they rely on repeated calls reaching the same window.
FakeLibri *libri() { return static_cast<FakeLibri *>(WindowRegistry::create(QStringLiteral("TfrmLibriFinto"))); }

// Every field of a lent book, some with blanks around them.
QMap<QString, QString> lentBook()
{
    // The blanks around the title and the genre check that printing trims values, and "&" and
    // "<b>" in the notes check that the value appears on the page as literal text.
    return {{"txtTitolo", "  Il nome della rosa  "}, {"txtCodice", "LIB-0001"}, {"txtScaffale", "B3"},
            {"txtAutore", "Ubaldo Neri"},           {"txtNazione", "Italia"},   {"txtCuratore", "Nessuno"},
            {"txtDewey", "853"},                    {"txtPagine", "503"},       {"txtGenere", " Romanzo storico "},
            {"txtGiudizio", "Ottimo"},              {"txtEditore", "Borsiani"}, {"txtIsbn", "88-452-0727-X"},
            {"txtCitta", "Milano"},                 {"txtAnno", "1980"},        {"txtVolumi", "1"},
            {"txtPrezzo", "12,50"},                 {"txtCollana", "Tascabili"}, {"txtFormato", "Brossura"},
            {"txtOriginale", "Il nome della rosa"}, {"txtLingua", "Italiano"},  {"txtPrima", "1980"},
            {"txtTraduttore", "-"},                 {"txtVersione", "Terza edizione"},
            {"txtNote", "Più copie & note <b>"},    {"txtPrestato", "Anna Bianchi"},
            {"txtScadenza", "01/03/2026"}};
}

// Label and printed value of the 26 rows, top to bottom.
QList<QPair<QString, QString>> rowsOf(const QMap<QString, QString> &v)
{
    // Each label is paired with the field whose value it prints, in page order; the loan date row
    // reads txtScadenza.
    const QList<QPair<QString, const char *>> labels = {
        {"Titolo libro:", "txtTitolo"},         {"Codice identificativo:", "txtCodice"},
        {"Scaffale:", "txtScaffale"},           {"Autore:", "txtAutore"},
        {"Nazione:", "txtNazione"},             {"Curatore:", "txtCuratore"},
        {"Codice Dewey:", "txtDewey"},          {"Pagine:", "txtPagine"},
        {"Genere:", "txtGenere"},               {"Giudizio:", "txtGiudizio"},
        {"Casa editrice:", "txtEditore"},       {"ISBN:", "txtIsbn"},
        {"Città pubblicazione:", "txtCitta"},   {"Anno pubblicazione:", "txtAnno"},
        {"Volumi:", "txtVolumi"},               {"Prezzo:", "txtPrezzo"},
        {"Collana:", "txtCollana"},             {"Formato:", "txtFormato"},
        {"Titolo originale:", "txtOriginale"},  {"Lingua:", "txtLingua"},
        {"Prima pubblicazione:", "txtPrima"},   {"Traduttore:", "txtTraduttore"},
        {"Versione:", "txtVersione"},           {"Note:", "txtNote"},
        {"Prestato a:", "txtPrestato"},         {"Data prestito:", "txtScadenza"}};
    QList<QPair<QString, QString>> rows;
    for (const auto &l : labels)
        rows.append({l.first, v.value(QString::fromLatin1(l.second)).trimmed()});
    return rows;
}

// Builds the lines expected on the PDF page: the heading, one line per row, then the footer.
// simplified() collapses runs of blanks and trims the ends, so an empty value leaves just the
// label, e.g. "Pagine:" + " " + "" gives "Pagine:".
QStringList expectedLines(const QMap<QString, QString> &v, const QString &footer)
{
    QStringList lines{QStringLiteral("SCHEDA INFORMATIVA LIBRO")};
    for (const auto &r : rowsOf(v))
        lines << (r.first + QLatin1Char(' ') + r.second).simplified();
    lines << footer;
    return lines;
}

// Opens the print window as the books window's print command does, clicking `button`.
bool printWith(Platform::Recorder &rec, const char *button)
{
    // Captured by reference so the script can report back after runSecondary returns.
    bool closed = false;
    // The queued script receives the modal print window while it is shown, so it can press a
    // button and then read the window's visibility straight after.
    rec.modalScripts.enqueue([&](QWidget *w) {
        TestSupport::click(w->findChild<QPushButton *>(QString::fromLatin1(button)));
        // True only if the pressed button closed the print window.
        closed = !w->isVisible();
    });
    // Opens the print window over the fake books window, in place of the books window's own print
    // command.
    Platform::runSecondary<TfrmStampaLibro>(libri());
    return closed;
}

}  // namespace

class TestStampaLibro : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void printedCardReadBack();
    void emptyCardAndTheMomentOfPrinting();
};

void TestStampaLibro::initTestCase()
{
    // The factory must be registered before the first libri() call; the QVERIFY checks that the
    // registry can build the fake from it.
    WindowRegistry::add("TfrmLibriFinto", "frmLibri", []() -> QWidget * { return new FakeLibri; });
    QVERIFY(libri());
}

void TestStampaLibro::printedCardReadBack()
{
    Fixture fx;
    PdfRecorder rec(fx.dir.path());
    libri()->fill(lentBook());
    // A void card prints like any other, with no mark of being void.
    libri()->findChild<QCheckBox *>("chkAnnullata")->setChecked(true);
    // The print button must both print and close the window.
    QVERIFY(printWith(rec, "btnStampa"));
    // No message box was shown during printing.
    QVERIFY(rec.messages.isEmpty());
    // Exactly one print job, under this document name, and exactly one PDF file below.
    QCOMPARE(rec.printed, QStringList{"Scheda Libro"});
    QCOMPARE(rec.pdfs.size(), 1);
    const QStringList pages = TestSupport::pdfPages(rec.pdfs.first());
    QCOMPARE(pages.size(), 1);
    // No clock is set on the recorder here, so the footer carries the time the recorder supplies
    // by default.
    QCOMPARE(printedLines(pages.first()),
             expectedLines(lentBook(), "Stampa eseguita in data 14/03/2026 alle ore 09:26:53"));
    QVERIFY(!pages.first().contains("Annullata"));
    // The hidden validation label reads "No", so the page must carry neither the void flag's
    // caption nor an affirmative mark.
    QVERIFY(!pages.first().contains("Sì"));
    // The window's fields are left as they were.
    QCOMPARE(libri()->findChild<QLineEdit *>("txtTitolo")->text(), QString("  Il nome della rosa  "));
}

void TestStampaLibro::emptyCardAndTheMomentOfPrinting()
{
    Fixture fx;
    PdfRecorder rec(fx.dir.path());
    // A fixed moment just before midnight checks that the footer shows the time of printing as
    // day/month/year and 24-hour time with seconds.
    rec.clock = QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58));
    // An empty map clears all 26 fields, so every row prints with no value.
    libri()->fill({});
    QVERIFY(printWith(rec, "btnStampa"));
    // The recorded text holds label and value as separate lines, so the empty card gives the
    // heading, then each label followed by an empty line, then the footer: 1 + 26 × 2 + 1 = 54
    // lines.
    QCOMPARE(rec.printedText.size(), 1);
    QStringList expected{QStringLiteral("SCHEDA INFORMATIVA LIBRO")};
    for (const auto &r : rowsOf({}))
        expected << r.first << QString();
    expected << QStringLiteral("Stampa eseguita in data 31/12/2026 alle ore 23:59:58");
    QCOMPARE(rec.printedText.first().split('\n'), expected);
    // value(0) yields an empty page rather than failing when the PDF has no pages, so the
    // comparison reports the difference itself.
    QCOMPARE(printedLines(TestSupport::pdfPages(rec.pdfs.first()).value(0)),
             expectedLines({}, "Stampa eseguita in data 31/12/2026 alle ore 23:59:58"));
}

QTEST_MAIN(TestStampaLibro)
#include "tst_stampalibro.moc"
