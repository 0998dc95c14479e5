// The printed event card: the print window over the events window, printed through the print
// dialog to a PDF and read back.
#include "EventsFixture.h"
#include "archives/events/StampaRegistro.h"
#include "SecondaryDrive.h"
#include "support/PdfText.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace EventsFixture;
using TestSupport::Fixture;
using TestSupport::PdfRecorder;
using SecondaryDrive::printedLines;

namespace {

// Label and field of the 25 rows, top to bottom.
const QList<QPair<QString, const char *>> kRows = {
    {"Nome evento:", "txtTitolo"},
    {"Tipologia:", "txtTipologia"},
    {"Materie trattate:", "txtMaterie"},
    {"Relatori:", "txtRelatori"},
    {"Data inizio:", "txtDataInizio"},
    {"Ora inizio:", "txtOraInizio"},
    {"Data fine:", "txtDataFine"},
    {"Ora fine:", "txtOraFine"},
    {"Sede:", "txtSede"},
    {"Indirizzo:", "txtIndirizzo"},
    {"Organizzatore:", "txtOrganizzatore"},
    {"Recapito organizzatore:", "txtRecapitoOrg"},
    {"Contatto per info:", "txtContatto"},
    {"Recapito contatto:", "txtRecapitoCon"},
    {"Collaboratori:", "txtCollaboratori"},
    {"Criteri ammissione:", "txtCriteri"},
    {QStringLiteral("Modalità di pagamento:"), "txtPagamento"},
    {QStringLiteral("Quota di partecipazione: €"), "txtQuota"},
    {"Intestatario C/C:", "txtIntestatario"},
    {"IBAN:", "txtIban"},
    {"Banca d'appoggio:", "txtBanca"},
    {QStringLiteral("Anticipo: €"), "txtAnticipo"},
    {"Note:", "txtNote"},
    {"Data termine adesione:", "txtDataSca"},
    {"N. totale posti:", "txtPosti"},
};

// What the events window shows: every field, some with blanks around them.
QMap<QString, QString> shownEvent()
{
    // The blanks around the title and the seat count check trimming, and "&" and "<b>" in the
    // admission criteria check that values print as literal text.
    return {{"txtTitolo", "  Convegno di primavera  "}, {"txtTipologia", "Culturale"},
            {"txtMaterie", "Storia locale"},            {"txtRelatori", "Prof. Neri"},
            {"txtDataInizio", "20/04/2026"},            {"txtOraInizio", "09:30"},
            {"txtDataFine", "21/04/2026"},              {"txtOraFine", "18:00"},
            {"txtSede", "Palazzo Re Enzo"},             {"txtIndirizzo", "Piazza Nettuno 1"},
            {"txtOrganizzatore", "Pro Loco"},           {"txtRecapitoOrg", "051 1"},
            {"txtContatto", "Anna Bianchi"},            {"txtRecapitoCon", "333 2"},
            {"txtCollaboratori", "Volontari"},          {"txtCriteri", "Iscrizione & quota <b>"},
            {"txtPagamento", "Bonifico"},               {"txtQuota", "25,50"},
            {"txtIntestatario", "Pro Loco"},            {"txtIban", "IT60X0542811101000000123456"},
            {"txtBanca", "Banca A"},                    {"txtAnticipo", "10,00"},
            {"txtNote", QStringLiteral("Più posti al sabato")}, {"txtDataSca", "10/04/2026"},
            {"txtPosti", " 120 "}};
}

// Writes each of the 25 fields of kRows, an empty text for any name missing from `values`; every
// field named there must exist in the events window as a QLineEdit, or findChild returns null.
void show(const QMap<QString, QString> &values)
{
    QWidget *w = eventsWindow();
    for (const auto &r : kRows)
        w->findChild<QLineEdit *>(QString::fromLatin1(r.second))->setText(values.value(QString::fromLatin1(r.second)));
}

// Same shape as the page: heading, then label, a blank and the trimmed value, simplified, per row,
// then the footer, e.g. " 120 " gives "N. totale posti: 120".
QStringList expectedLines(const QMap<QString, QString> &v, const QString &footer)
{
    QStringList lines{QStringLiteral("SCHEDA INFORMATIVA EVENTO")};
    for (const auto &r : kRows)
        lines << (r.first + QLatin1Char(' ') + v.value(QString::fromLatin1(r.second)).trimmed()).simplified();
    lines << footer;
    return lines;
}

// Opens the print window with the events window's command, clicking `button`.
bool printWith(Platform::Recorder &rec, const char *button)
{
    // Captured by reference, it is set by the script while the print window is still shown and
    // read after the click returns.
    bool closed = false;
    rec.modalScripts.enqueue([&](QWidget *w) {
        TestSupport::click(w->findChild<QPushButton *>(QString::fromLatin1(button)));
        closed = !w->isVisible();
    });
    // Here the print window is opened by the events window's own print command, and the click
    // returns only after the modal window and its script have finished.
    TestSupport::click(eventsWindow()->findChild<QWidget *>("cmdStampa"));
    return closed;
}

}  // namespace

class TestStampaRegistro : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void explanation();
    void printedCardReadBack();
    void emptyCardAndTheMomentOfPrinting();
};

// Checks that the fixture can provide the events window before any test uses it.
void TestStampaRegistro::initTestCase() { QVERIFY(eventsWindow()); }

void TestStampaRegistro::explanation()
{
    // The window's caption, heading and buttons: the print windows' table.
    Fixture fx;
    // The explanation is read from seven labels named lblRiga1 to lblRiga7, in that order.
    fx.rec->modalScripts.enqueue([](QWidget *w) {
        QStringList explanation;
        for (int i = 1; i <= 7; ++i)
            explanation << w->findChild<QLabel *>(QStringLiteral("lblRiga%1").arg(i))->text();
        QCOMPARE(explanation, QStringList({"Questa operazione provvederà a", "stampare la scheda corrente su carta",
                                           "con i dati immessi dall'utente.", "Premere il pulsante Stampa per",
                                           "dare avvio alla stampa oppure", "premere Annulla per annullare",
                                           "l'operazione."}));
    });
    // Nothing in the script presses a button, so it only inspects the window and records its name
    // in modalWindows.
    TestSupport::click(eventsWindow()->findChild<QWidget *>("cmdStampa"));
    QCOMPARE(fx.rec->modalWindows, QStringList{"frmStampaRegistro"});
}

void TestStampaRegistro::printedCardReadBack()
{
    Fixture fx;
    PdfRecorder rec(fx.dir.path());
    // A card never saved prints as it is shown; the full flag is not printed.
    show(shownEvent());
    // The full flag and an attachment path are set only to check that neither reaches the page.
    eventsWindow()->findChild<QCheckBox *>("chkCompleto")->setChecked(true);
    eventsWindow()->findChild<QLabel *>("lblFile01")->setText("/doc/allegato.pdf");
    QVERIFY(printWith(rec, "btnStampa"));
    QVERIFY(rec.messages.isEmpty());
    QCOMPARE(rec.printed, QStringList{"Scheda Evento"});
    QCOMPARE(rec.pdfs.size(), 1);
    const QStringList pages = TestSupport::pdfPages(rec.pdfs.first());
    QCOMPARE(pages.size(), 1);
    QCOMPARE(printedLines(pages.first()),
             expectedLines(shownEvent(), "Stampa eseguita in data 14/03/2026 alle ore 09:26:53"));
    QVERIFY(!pages.first().contains("completo"));
    QVERIFY(!pages.first().contains("allegato"));
    // No events archive file appears in the fixture folder, so printing a card never saved writes
    // nothing to disk.
    QVERIFY(!QFile::exists(fx.path("Eventi.pro")));
    // The window's fields are left as they were.
    QCOMPARE(eventsWindow()->findChild<QLineEdit *>("txtTitolo")->text(), QString("  Convegno di primavera  "));
}

void TestStampaRegistro::emptyCardAndTheMomentOfPrinting()
{
    Fixture fx;
    PdfRecorder rec(fx.dir.path());
    // A fixed moment just before midnight checks the footer's date and time format with seconds.
    rec.clock = QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58));
    // An empty map clears all 25 fields.
    show({});
    QVERIFY(printWith(rec, "btnStampa"));
    QCOMPARE(rec.printedText.size(), 1);
    QStringList expected{QStringLiteral("SCHEDA INFORMATIVA EVENTO")};
    // Each row gives its label and then an empty line for the missing value: 1 + 25 × 2 + 1 = 52
    // lines with heading and footer.
    for (const auto &r : kRows)
        expected << r.first << QString();
    expected << QStringLiteral("Stampa eseguita in data 31/12/2026 alle ore 23:59:58");
    QCOMPARE(rec.printedText.first().split('\n'), expected);
    QCOMPARE(printedLines(TestSupport::pdfPages(rec.pdfs.first()).value(0)),
             expectedLines({}, "Stampa eseguita in data 31/12/2026 alle ore 23:59:58"));
}

QTEST_MAIN(TestStampaRegistro)
#include "tst_stamparegistro.moc"
