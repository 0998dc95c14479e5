// The printed DVD card: the print window opened from the DVD window, printed through the print
// dialog to a PDF and read back.
#include "DVDFixture.h"
#include "archives/dvd/StampaDVD.h"
#include "SecondaryDrive.h"
#include "support/PdfText.h"
#include "widgets/ClickImage.h"
#include "widgets/FieldRules.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace DVDFixture;
using TestSupport::Fixture;
using TestSupport::PdfRecorder;
using SecondaryDrive::printedLines;

namespace {

// Label of each printed row, top to bottom, and the card field it shows.
const QList<QPair<QString, const char *>> kRows = {
    {"Titolo DVD:", "Titolo"},           {"Codice identificativo:", "Codice"},
    {"Scaffale:", "Scaffale"},           {"Regia:", "Regia"},
    {"Nazione:", "Nazione"},             {"Protagonista:", "Protagonista"},
    {"Anno:", "Anno"},                   {"Durata:", "Durata"},
    {"Genere:", "Genere"},               {"Giudizio:", "Giudizio"},
    {"Distribuzione:", "Distribuzione"}, {"Sceneggiatura:", "Sceneggiatura"},
    {"Collana:", "Collana"},             {"Prezzo:", "Prezzo"},
    {"Cast:", "Cast"},                   {"Contenuti:", "Contenuti"},
    {"Titolo originale:", "Originale"},  {"Lingua originale:", "Lingua"},
    {"Altre lingue:", "AltreLingue"},    {"Sottotitoli:", "Sottotitoli"},
    {"Premi:", "Premi"},                 {"Note:", "Note"},
    {"Prestato a:", "Prestato"},         {"Scadenza prestito:", "Scadenza"},
};

// A lent, void DVD with every field filled.
Fields lentDVD()
{
    // Every printed field is filled. Annullata, Convalida and File01 are set too but never
    // printed, and the note holds an ampersand and an angle-bracket tag, which must be printed as
    // literal text.
    return {{"Titolo", "Il nome della rosa"}, {"Codice", "DVD-0001"}, {"Scaffale", "B3"},
            {"Regia", "Jean-Jacques Morvan"}, {"Nazione", "Francia, Italia"}, {"Protagonista", "Sean Maddock"},
            {"Anno", "1986"}, {"Durata", "131 min"}, {"Genere", "Giallo"}, {"Giudizio", "Ottimo"},
            {"Distribuzione", "Meduna"}, {"Sceneggiatura", "Borkin"}, {"Collana", "Grandi gialli"},
            {"Prezzo", "12,50"}, {"Cast", "Maddock, Pruett, Ahrendt"}, {"Contenuti", "Delitti in un'abbazia"},
            {"Originale", "The Name of the Rose"}, {"Lingua", "Inglese"}, {"AltreLingue", "Italiano"},
            {"Sottotitoli", "Italiano"}, {"Premi", "BAFTA"}, {"Note", QStringLiteral("Più copie & note <b>")},
            {"Prestato", "Anna Bianchi"}, {"Scadenza", "01/03/2026"}, {"Annullata", QStringLiteral("Sì")},
            {"Convalida", QStringLiteral("Sì")}, {"File01", "/home/film/a.pdf"}};
}

// Builds the title line, one "label value" line per kRows entry, then the footer. A field missing
// from values gives the bare label, because simplified trims the trailing space.
QStringList expectedLines(const QMap<QString, QString> &values, const QString &footer)
{
    QStringList lines{QStringLiteral("SCHEDA INFORMATIVA DVD")};
    for (const auto &r : kRows)
        lines << (r.first + QLatin1Char(' ') + values.value(QString::fromLatin1(r.second))).simplified();
    lines << footer;
    return lines;
}

// Keys the card's fields by name, so expectedLines can look them up and a test can override one.
QMap<QString, QString> valuesOf(const Fields &fields)
{
    QMap<QString, QString> m;
    for (const auto &f : fields)
        m.insert(QString::fromLatin1(f.first), f.second);
    return m;
}

// Opens the print window with the DVD window's print command and clicks `button` in it.
bool printWith(Platform::Recorder &rec, const char *button)
{
    // Set inside the script right after the click, so it reports whether the button closed the
    // window.
    bool closed = false;
    rec.modalScripts.enqueue([&](QWidget *w) {
        TestSupport::click(w->findChild<QPushButton *>(QString::fromLatin1(button)));
        closed = !w->isVisible();
    });
    // Queued before the click because the print window opens modally on it.
    TestSupport::click(dvdWindow()->findChild<ClickImage *>("cmdStampa"));
    return closed;
}

}  // namespace

class TestStampaDVD : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void footerBelowTheRows();
    void printedCardReadBack();
    void newCardAsTyped();
};

void TestStampaDVD::initTestCase() { QVERIFY(dvdWindow()); }

void TestStampaDVD::footerBelowTheRows()
{
    // 24 rows every 5 mm from 7 mm: the footer stands at 129 mm, the last row at 122 mm.
    const QJsonObject report = QJsonDocument::fromJson(PrintWindow::templateJson(TfrmStampaDVD::printTable())).object();
    QCOMPARE(report.value("name").toString(), QString("Scheda DVD"));
    QMap<QString, double> y;
    for (const QJsonValue &o : report.value("objects").toArray())
        y.insert(o.toObject().value("name").toString(), o.toObject().value("y").toDouble());
    QCOMPARE(y.value("txtCalce"), 129.0);
    QCOMPARE(y.value("txtTitolo"), 7.0);
    QCOMPARE(y.value("txtScadenza"), 122.0);
    // There is no 25th label, which matches the 24 entries of kRows.
    QVERIFY(!y.contains("titCampo25"));
}

void TestStampaDVD::printedCardReadBack()
{
    Fixture fx;
    writeDVDs(fx, {dvd(lentDVD())});
    PdfRecorder rec(fx.dir.path());
    QWidget *w = dvdWindow();
    w->show();
    // Loads the first, and only, card written to the fixture.
    TestSupport::click(w->findChild<ClickImage *>("cmdPrimo"));
    // A checked box confirms the void card is the one on screen.
    QVERIFY(w->findChild<QCheckBox *>("chkAnnullata")->isChecked());
    // An unsaved change on screen is printed, trimmed, as it stands.
    QLineEdit *giudizio = w->findChild<QLineEdit *>("txtGiudizio");
    // Cleared first so that typing replaces the stored judgement rather than adding to it.
    giudizio->clear();
    giudizio->setFocus();
    TestSupport::typeInto(giudizio, "  Da rivedere ");
    QVERIFY(printWith(rec, "btnStampa"));
    QVERIFY(rec.messages.isEmpty());
    QCOMPARE(rec.printed, QStringList{"Scheda DVD"});
    QCOMPARE(rec.pdfs.size(), 1);
    const QStringList pages = TestSupport::pdfPages(rec.pdfs.first());
    QCOMPARE(pages.size(), 1);
    QMap<QString, QString> values = valuesOf(lentDVD());
    // The expected value is the typed text trimmed.
    values.insert("Giudizio", "Da rivedere");
    QCOMPARE(printedLines(pages.first()), expectedLines(values, "Stampa eseguita in data 14/03/2026 alle ore 09:26:53"));
    // A void card prints like any other; the validation field and the attachments are not printed.
    QVERIFY(!pages.first().contains("Annullata"));
    // In this card "Sì" appears only as the value of Annullata and of Convalida, so its absence
    // shows that neither is printed.
    QVERIFY(!pages.first().contains(QStringLiteral("Sì")));
    QVERIFY(!pages.first().contains("/home/film"));
    // Printing trims a copy only; the field still shows the spaces it was typed with.
    QCOMPARE(FieldRules::textOf(giudizio), QString("  Da rivedere "));
    w->hide();
}

void TestStampaDVD::newCardAsTyped()
{
    Fixture fx;
    PdfRecorder rec(fx.dir.path());
    // The footer's date and time come from this clock.
    rec.clock = QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58));
    QWidget *w = dvdWindow();
    w->show();  // a blank new card
    QLineEdit *titolo = w->findChild<QLineEdit *>("txtTitolo");
    titolo->setFocus();
    TestSupport::typeInto(titolo, "Solo il titolo");
    QVERIFY(printWith(rec, "btnStampa"));
    // One plain-text record of the printed report.
    QCOMPARE(rec.printedText.size(), 1);
    QStringList expected{QStringLiteral("SCHEDA INFORMATIVA DVD")};
    for (const auto &r : kRows)
        expected << r.first << (r.first == "Titolo DVD:" ? QString("Solo il titolo") : QString());
    expected << QStringLiteral("Stampa eseguita in data 31/12/2026 alle ore 23:59:58");
    QCOMPARE(rec.printedText.first().split('\n'), expected);
    // In the PDF read back, each label and its value share one line, and empty fields leave the
    // bare label.
    QCOMPARE(printedLines(TestSupport::pdfPages(rec.pdfs.first()).value(0)),
             expectedLines({{"Titolo", "Solo il titolo"}}, "Stampa eseguita in data 31/12/2026 alle ore 23:59:58"));
    // Printing a new card does not write the DVD archive file into the fixture directory.
    QVERIFY(!QFile::exists(fx.path("DVD.pro")));
    w->hide();
}

QTEST_MAIN(TestStampaDVD)
#include "tst_stampadvd.moc"
