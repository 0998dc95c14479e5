// The DVD search and the DVD availability search, opened from the DVD window and driven as the
// user drives them.
#include "DVDFixture.h"
#include "SecondaryDrive.h"
#include "core/TextRules.h"
#include "widgets/ClickImage.h"
#include "widgets/FieldRules.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace DVDFixture;
using TestSupport::Fixture;

namespace {

using SecondaryDrive::codes;
using SecondaryDrive::search;
using SecondaryDrive::Typed;

// Selects which of the two searches a test drives: Tutti goes through the cmdTrova command and
// Disponibili through cmdDisponibili, and the _data slots use it as a column type.
enum class Which { Tutti, Disponibili };

// Opens a search as the DVD window's command does ("Trova" or "Disponibili"), running `script`
// while it is shown.
void openSearch(Fixture &fx, Which which, std::function<void(QWidget *)> script)
{
    // The script is queued before the click because the click is what brings the search window up,
    // and the script has to be waiting in fx.rec->modalScripts when the window is shown.
    fx.rec->modalScripts.enqueue(std::move(script));
    // findChild searches the DVD window's descendants by object name and type, so a command that
    // is renamed or is not a ClickImage gives a null pointer here.
    TestSupport::click(dvdWindow()->findChild<ClickImage *>(which == Which::Tutti ? "cmdTrova" : "cmdDisponibili"));
}

// Cards of every loan and void state, by code.
QList<Card> states()
{
    // The void flag is overwritten with an empty string after dvd() builds the card, so E-VUOTA
    // carries an Annullata field that is present but empty; A-CASA keeps dvd()'s defaults and
    // filters_data expects it to be listed.
    Card emptyFlag = dvd({{"Codice", "E-VUOTA"}, {"Titolo", "Flag vuoto"}});
    emptyFlag.setText("Annullata", QString());
    // filters_data gives the expected outcome for these seven cards. E-ANNULLATA, E-VUOTA and
    // G-STRANA (flag "no" in lower case) are dropped by both searches. C-DATA and D-PRESTATO are
    // dropped only by the availability search. B-SOLO-NOME survives both.
    return {
        dvd({{"Codice", "A-CASA"}, {"Titolo", "In casa"}}),
        // A borrower without a loan date: still at home for the DVD archive.
        dvd({{"Codice", "B-SOLO-NOME"}, {"Titolo", "Solo prestatario"}, {"Prestato", "Anna"}}),
        dvd({{"Codice", "C-DATA"}, {"Titolo", "Solo data"}, {"Scadenza", "01/02/2026"}}),
        dvd({{"Codice", "D-PRESTATO"}, {"Titolo", "Prestato"}, {"Prestato", "Bruno"}, {"Scadenza", "03/02/2026"}}),
        dvd({{"Codice", "E-ANNULLATA"}, {"Titolo", "Annullata"}, {"Annullata", QStringLiteral("Sì")}}),
        emptyFlag,
        dvd({{"Codice", "G-STRANA"}, {"Titolo", "Flag strano"}, {"Annullata", "no"}}),
    };
}

QList<Card> catalogue()
{
    // The input order is FEL-001, FEL-002, LEO-001, kub-001, but criteria expects kub-001 before
    // LEO-001. That is neither file order nor case-sensitive order, but it matches ordering codes
    // without regard to case. The lower-case code also makes the code criterion prove it ignores
    // case.
    return {
        dvd({{"Codice", "FEL-001"}, {"Titolo", "La dolce vita"}, {"Regia", "Federico Fernoli"},
             {"Protagonista", "Marcello Mastrangeli"}, {"Anno", "1960"}, {"Genere", "Drammatico"},
             {"Cast", "Nives Ortiga, Odile Ravée"}, {"Nazione", "Italia"}, {"Lingua", "Italiano"},
             {"Contenuti", "Una settimana a Roma"}, {"Note", "copia restaurata"}}),
        dvd({{"Codice", "FEL-002"}, {"Titolo", "Amarcord"}, {"Regia", "Federico Fernoli"}, {"Anno", "1973"},
             {"Genere", "Commedia"}, {"Nazione", "Italia"}, {"Lingua", "Italiano"}}),
        dvd({{"Codice", "LEO-001"}, {"Titolo", "C'era una volta il West"}, {"Regia", "Dario Ravone"},
             {"Protagonista", "Walter Pike"}, {"Genere", "Western"}, {"Nazione", "Italia, USA"},
             {"Lingua", "Inglese"}, {"Cast", "Rosella Marandoni, Everett Hollins"}}),
        dvd({{"Codice", "kub-001"}, {"Titolo", "Shining"}, {"Regia", "Stanley Korvack"},
             {"Protagonista", "Jack Pemberton"}, {"Genere", "Horror"}, {"Nazione", "USA"}, {"Lingua", "Inglese"},
             {"Contenuti", "Un albergo isolato"}, {"Note", "Edizione speciale"}}),
    };
}

}  // namespace

// Each slot builds its own Fixture and writes its own cards. Checks that need the search open run
// inside the script given to openSearch; checks on the DVD window or on the recorder run after it.
class TestTrovaDVD : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void windowsAndNames_data();
    void windowsAndNames();
    void filters_data();
    void filters();
    void criteria_data();
    void criteria();
    void lineLayout();
    void printTitle_data();
    void printTitle();
    void doubleClickLoadsIntoTheDVDWindow_data();
    void doubleClickLoadsIntoTheDVDWindow();
    void doubleClickLoadsOnlyAListedCard_data();
    void doubleClickLoadsOnlyAListedCard();
};

// Stops the run at once if the DVD window cannot be obtained, since every slot clicks one of its
// commands.
void TestTrovaDVD::initTestCase() { QVERIFY(dvdWindow()); }

void TestTrovaDVD::windowsAndNames_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // Both captions begin with a blank, and QCOMPARE on QString needs that blank to match exactly.
    QTest::newRow("every DVD") << Which::Tutti << "frmTrovaDVD" << " Trova DVD in archivio";
    QTest::newRow("available") << Which::Disponibili << "frmTrovaDisponibiliDVD"
                               << " Trova DVD disponibili per il prestito";
}

void TestTrovaDVD::windowsAndNames()
{
    QFETCH(Which, which);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    Fixture fx;
    // The lambda captures name and caption by reference, so it must run before this slot returns;
    // the recorder check below depends on the same window having been opened.
    openSearch(fx, which, [&](QWidget *w) {
        QCOMPARE(w->objectName(), name);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->parentWidget(), dvdWindow());
        QCOMPARE(w->findChild<QLabel *>("lblMemory")->text(), QString("dvd"));
        // Before any search only the start panel is shown; the results panel and the wait label
        // stay hidden.
        QVERIFY(w->findChild<QWidget *>("panAvvio")->isVisible());
        QVERIFY(!w->findChild<QWidget *>("panContainer")->isVisible());
        QVERIFY(w->findChild<QLabel *>("lblAttendere")->isHidden());
        for (const char *c : {"txtTitolo", "txtCodice", "txtRegia", "txtProtagonista", "txtGenere", "txtCast",
                              "txtNazione", "txtLingua", "txtContenuti", "txtNote"}) {
            QVERIFY2(w->findChild<QLineEdit *>(c), c);
            // Each criterion field must have a partner named "eff" plus the field name without its
            // three-letter "txt" prefix; for example, txtRegia pairs with effRegia.
            QVERIFY2(w->findChild<QWidget *>("eff" + QString(c).mid(3)), c);
        }
        QCOMPARE(w->findChild<QPushButton *>("btnCerca")->text(), QString("Cerca"));
        // btnAnnulla and btnChiudi both read "Chiudi"; the test closes through btnAnnulla and then
        // checks that the window is no longer visible.
        QCOMPARE(w->findChild<QPushButton *>("btnAnnulla")->text(), QString("Chiudi"));
        QCOMPARE(w->findChild<QPushButton *>("btnChiudi")->text(), QString("Chiudi"));
        QCOMPARE(w->findChild<QPushButton *>("btnStampa")->text(), QString("Stampa"));
        TestSupport::click(w->findChild<QPushButton *>("btnAnnulla"));
        QVERIFY(!w->isVisible());
    });
    // The recorder logs modal windows by object name, so a single entry proves the command opened
    // exactly one window, and of the expected kind.
    QCOMPARE(fx.rec->modalWindows, QStringList{name});
}

void TestTrovaDVD::filters_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<QStringList>("listed");
    // Only a flag that reads exactly "No" is listed. Availability goes by the loan
    // date alone: a borrower without a date is at home, a date without a borrower is not.
    QTest::newRow("every DVD") << Which::Tutti
                               << QStringList({"A-CASA", "B-SOLO-NOME", "C-DATA", "D-PRESTATO"});
    QTest::newRow("available") << Which::Disponibili << QStringList({"A-CASA", "B-SOLO-NOME"});
}

void TestTrovaDVD::filters()
{
    QFETCH(Which, which);
    QFETCH(QStringList, listed);
    Fixture fx;
    writeDVDs(fx, states());
    openSearch(fx, which, [&](QWidget *w) {
        // An empty Typed means no criterion at all, so the list holds every card the search's own
        // filter keeps.
        search(w, {});
        auto *lst = w->findChild<QListView *>("lstRecords");
        QCOMPARE(codes(lst), listed);
        // lblConta counts the criteria that were filled in; with none it reads "0" even though
        // cards are listed.
        QCOMPARE(w->findChild<QLabel *>("lblConta")->text(), QString("0"));
        QCOMPARE(w->findChild<QLabel *>("lblTrovate")->text(),
                 QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(listed.size()));
        // Only the first row's size hint is checked, which needs at least one listed card; both
        // data rows list at least two.
        QCOMPARE(lst->model()->index(0, 0).data(Qt::SizeHintRole).toSize().width(), 1400);
        QVERIFY(w->findChild<QWidget *>("panContainer")->isVisible());
        QVERIFY(!w->findChild<QWidget *>("panAvvio")->isVisible());
    });
    // A search that lists cards must not raise any message box through the recorder.
    QVERIFY(fx.rec->messages.isEmpty());
}

void TestTrovaDVD::criteria_data()
{
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QStringList>("found");
    // counted is what lblConta shows: the number of criteria holding text. For example, "blank
    // criterion does not widen" types two fields but expects "1", because the title holding a
    // single blank is not counted.
    QTest::addColumn<QString>("counted");
    QTest::newRow("no criteria") << Typed{} << QStringList({"FEL-001", "FEL-002", "kub-001", "LEO-001"}) << "0";
    // The criteria combine so that all must match: FEL-002 shares the director but its genre is
    // Commedia, so only FEL-001 remains. The director is matched in capitals and the genre by its
    // first letters.
    QTest::newRow("director and genre, any case")
        << Typed{{"txtRegia", "FERNOLI"}, {"txtGenere", "dramm"}} << QStringList({"FEL-001"}) << "2";
    QTest::newRow("code, any case") << Typed{{"txtCodice", "KUB"}} << QStringList({"kub-001"}) << "1";
    QTest::newRow("title") << Typed{{"txtTitolo", "west"}} << QStringList({"LEO-001"}) << "1";
    QTest::newRow("leading actor") << Typed{{"txtProtagonista", "pemberton"}} << QStringList({"kub-001"}) << "1";
    QTest::newRow("cast") << Typed{{"txtCast", "marandoni"}} << QStringList({"LEO-001"}) << "1";
    // The country criterion matches anywhere inside the field, so "Italia, USA" is found as well
    // as "USA".
    QTest::newRow("country") << Typed{{"txtNazione", "usa"}} << QStringList({"kub-001", "LEO-001"}) << "1";
    QTest::newRow("language and contents")
        << Typed{{"txtLingua", "ingl"}, {"txtContenuti", "albergo"}} << QStringList({"kub-001"}) << "2";
    QTest::newRow("notes") << Typed{{"txtNote", "RESTAURATA"}} << QStringList({"FEL-001"}) << "1";
    QTest::newRow("blank criterion does not widen")
        << Typed{{"txtRegia", "ravone"}, {"txtTitolo", " "}} << QStringList({"LEO-001"}) << "1";
    // A search that finds nothing still counts its one criterion and leaves the list empty.
    QTest::newRow("nothing found") << Typed{{"txtRegia", "Valsordi"}} << QStringList() << "1";
}

void TestTrovaDVD::criteria()
{
    QFETCH(Typed, typed);
    QFETCH(QStringList, found);
    QFETCH(QString, counted);
    Fixture fx;
    writeDVDs(fx, catalogue());
    // No catalogue card has a borrower, a loan date or a void flag, so both searches must return
    // the same codes. Each pass queues its own script for its own window.
    for (Which which : {Which::Tutti, Which::Disponibili})
        openSearch(fx, which, [&](QWidget *w) {
            search(w, typed);
            QCOMPARE(codes(w->findChild<QListView *>("lstRecords")), found);
            QCOMPARE(w->findChild<QLabel *>("lblConta")->text(), counted);
        });
}

void TestTrovaDVD::lineLayout()
{
    Fixture fx;
    // The second card overflows every column: a 31-character code, a 60-character title, a long
    // director and a two-digit year.
    writeDVDs(fx, {catalogue().first(),
                   dvd({{"Codice", "CODICE-LUNGO-OLTRE-24-CARATTERI"}, {"Titolo", QString(60, QLatin1Char('t'))},
                        {"Regia", "Un regista con un nome lunghissimo"}, {"Anno", "73"}})});
    openSearch(fx, Which::Tutti, [&](QWidget *w) {
        search(w, {});
        const QStringList l = lines(w->findChild<QListView *>("lstRecords"));
        // The long card comes first although it was written second, in line with the code order
        // seen in criteria.
        QCOMPARE(l.size(), 2);
        // Cut to their widths, the short year padded, the captions kept when the fields are empty.
        QCOMPARE(l.at(0), QString("Cod. CODICE-LUNGO-OLTRE-24-CA  ") + QString(46, 't') +
                              "  Regia: Un regista con un nome lungh  Anno: 73    Prot. ");
        QCOMPARE(l.at(1), QString("Cod. FEL-001                 ") + "  " +
                              "La dolce vita                                 " + "  Regia: " +
                              "Federico Fernoli            " + "  Anno: 1960" + "  Prot. " + "Marcello Mastrangeli");
        // The leading actor starts at column 135.
        QCOMPARE(l.at(1).indexOf("Marcello"), 134);
    });
}

void TestTrovaDVD::printTitle_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<QString>("title");
    QTest::newRow("every DVD") << Which::Tutti << "Riepilogo DVD in archivio";
    QTest::newRow("available") << Which::Disponibili << "Riepilogo DVD disponibili per il prestito";
}

void TestTrovaDVD::printTitle()
{
    QFETCH(Which, which);
    QFETCH(QString, title);
    Fixture fx;
    writeDVDs(fx, catalogue());
    openSearch(fx, which, [&](QWidget *w) {
        // The director criterion matches both FEL cards, so the printout holds two card lines.
        search(w, {{"txtRegia", "fernoli"}});
        TestSupport::click(w->findChild<QPushButton *>("btnStampa"));
    });
    QCOMPARE(fx.rec->printed.size(), 1);
    // The printed text splits into four pieces: the title, the FEL-001 and FEL-002 lines, and one
    // last piece that the test does not inspect.
    const QStringList printed = fx.rec->printedText.first().split('\n');
    QCOMPARE(printed.first(), title);
    QVERIFY(printed.at(1).startsWith("Cod. FEL-001"));
    QCOMPARE(printed.size(), 4);
    QVERIFY(printed.at(2).startsWith("Cod. FEL-002"));
}

void TestTrovaDVD::doubleClickLoadsIntoTheDVDWindow_data()
{
    QTest::addColumn<Which>("which");
    QTest::newRow("every DVD") << Which::Tutti;
    QTest::newRow("available") << Which::Disponibili;
}

void TestTrovaDVD::doubleClickLoadsIntoTheDVDWindow()
{
    QFETCH(Which, which);
    Fixture fx;
    // The card mixes cases the loader must handle: a title padded with blanks, a genre outside the
    // list, a borrower without a loan date, awards, a validation flag, and one attachment path
    // with one description.
    Card wanted = dvd({{"Codice", "VIS-1"}, {"Titolo", "  Il Gattopardo  "}, {"Regia", "Luchino Valsordi"},
                       {"Genere", "Genere fuori elenco"}, {"Lingua", "Italiano"}, {"Prestato", "Carla"},
                       {"Premi", "Palma d'oro"}, {"Convalida", QStringLiteral("Sì")},
                       {"File01", "/home/film/scheda.pdf"}, {"Desc02", "Locandina"}});
    // The wanted card is written third, which is why lblPosizione is expected to read "3".
    writeDVDs(fx, {catalogue().first(), catalogue().at(1), wanted});
    QWidget *w = dvdWindow();
    w->show();
    // Typing text into the title first proves that the loaded card overwrites what is already in
    // the DVD window.
    FieldRules::setTextOf(w->findChild<QWidget *>("txtTitolo"), "scritto a mano");
    openSearch(fx, which, [&](QWidget *s) {
        search(s, {{"txtRegia", "valsordi"}});
        auto *lst = s->findChild<QListView *>("lstRecords");
        QCOMPARE(lst->model()->rowCount(), 1);
        doubleClickRow(lst, 0);
        // The double click closes the search as well as loading the card.
        QVERIFY(!s->isVisible());
    });
    // The title arrives with its surrounding blanks removed.
    QCOMPARE(FieldRules::textOf(w->findChild<QWidget *>("txtTitolo")), QString("Il Gattopardo"));
    QCOMPARE(FieldRules::textOf(w->findChild<QWidget *>("txtCodice")), QString("VIS-1"));
    QCOMPARE(FieldRules::textOf(w->findChild<QWidget *>("txtGenere")), QString("Genere fuori elenco"));
    QCOMPARE(FieldRules::textOf(w->findChild<QWidget *>("txtLingua")), QString("Italiano"));
    // The borrower is loaded even from the availability search, since without a loan date the card
    // still counts as at home.
    QCOMPARE(FieldRules::textOf(w->findChild<QWidget *>("txtPrestato")), QString("Carla"));
    QCOMPARE(FieldRules::textOf(w->findChild<QWidget *>("txtPremi")), QString("Palma d'oro"));
    QCOMPARE(FieldRules::textOf(w->findChild<QWidget *>("txtConvalida")), QStringLiteral("Sì"));
    QVERIFY(!w->findChild<QCheckBox *>("chkAnnullata")->isChecked());
    QCOMPARE(w->findChild<QLabel *>("lblFile01")->text(), QString("/home/film/scheda.pdf"));
    QCOMPARE(w->findChild<QLabel *>("lblDesc02")->text(), QString("Locandina"));
    QCOMPARE(w->findChild<QLabel *>("lblPosizione")->text(), QString("3"));
    // The DVD window is shared across slots, so it is hidden again after being shown for this
    // test.
    w->hide();
}

void TestTrovaDVD::doubleClickLoadsOnlyAListedCard_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<Fields>("twinFields");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("position");
    // The twin lies later in the file with the same line as the first card. The double click
    // loads the card that the line stands for, never one the list left out; when the twin is
    // listed too, the later of the two equal lines wins.
    QTest::newRow("every DVD, void twin") << Which::Tutti << Fields{{"Annullata", QStringLiteral("Sì")}}
                                          << "quello elencato" << "2";
    QTest::newRow("every DVD, twin with an empty flag") << Which::Tutti << Fields{{"Annullata", ""}}
                                                        << "quello elencato" << "2";
    QTest::newRow("available, twin with a loan date")
        << Which::Disponibili << Fields{{"Prestato", "Bruno"}, {"Scadenza", "02/03/2026"}} << "quello elencato" << "2";
    QTest::newRow("available, twin with a borrower only")
        << Which::Disponibili << Fields{{"Prestato", "Bruno"}} << "il gemello" << "3";
}

void TestTrovaDVD::doubleClickLoadsOnlyAListedCard()
{
    QFETCH(Which, which);
    QFETCH(Fields, twinFields);
    QFETCH(QString, loaded);
    QFETCH(QString, position);
    Fixture fx;
    // The list line is built from these shared fields, so the two cards differ only in their notes
    // and in twinFields, and they give equal lines.
    const Fields same = {{"Codice", "GEM-1"}, {"Titolo", "Gemello"}, {"Regia", "Anonimo"}};
    Card listed = dvd(same);
    listed.setText("Note", "quello elencato");
    Card twin = dvd(same);
    twin.setText("Note", "il gemello");
    for (const auto &f : twinFields)
        twin.setText(f.first, f.second);
    // File positions: catalogue card 1, listed card 2, twin 3.
    writeDVDs(fx, {catalogue().first(), listed, twin});
    QWidget *w = dvdWindow();
    openSearch(fx, which, [&](QWidget *s) {
        search(s, {{"txtCodice", "gem"}});
        auto *lst = s->findChild<QListView *>("lstRecords");
        // Row 0 is always clicked; when both twins are listed this still loads the later card.
        doubleClickRow(lst, 0);
    });
    QCOMPARE(FieldRules::textOf(w->findChild<QWidget *>("txtNote")), loaded);
    QCOMPARE(w->findChild<QLabel *>("lblPosizione")->text(), position);
}

QTEST_MAIN(TestTrovaDVD)
#include "tst_trovadvd.moc"
