// The books search and the availability search, opened from the books window and driven as the
// user drives them.
#include "BooksFixture.h"
#include "SecondaryDrive.h"
#include "archives/books/TrovaDisponibili.h"
#include "archives/books/TrovaLibri.h"
#include "core/TextRules.h"
#include "widgets/FieldRules.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace BooksFixture;
using TestSupport::Fixture;

namespace {

using SecondaryDrive::codes;
using SecondaryDrive::search;
using SecondaryDrive::Typed;

// Selects which of the two book searches a test drives: Libri through the cmdTrova command,
// Disponibili through cmdDisponibili.
enum class Which { Libri, Disponibili };

// Tests take a window from here and later open searches through another call, then expect the
// loaded card in the first window, so every call must reach the same books window.
QWidget *libri() { return WindowRegistry::create(QStringLiteral("TfrmLibri")); }

// Opens a search as the books window's command does ("Trova" or "Disponibili"), running
// `script` while it is shown.
void openSearch(Fixture &fx, Which which, std::function<void(QWidget *)> script)
{
    // The script is queued before the click so it is waiting when the click brings the search up.
    fx.rec->modalScripts.enqueue(std::move(script));
    TestSupport::click(libri()->findChild<QWidget *>(which == Which::Libri ? "cmdTrova" : "cmdDisponibili"));
}

// Cards of every loan and void state, by code.
QList<Card> states()
{
    // The flag is blanked after book() builds the card, giving an Annullata field that is present
    // but empty.
    Card emptyFlag = book({{"Codice", "E-VUOTA"}, {"Titolo", "Flag vuoto"}});
    emptyFlag.setText("Annullata", QString());
    // For books, filters_data expects availability to drop a card with either a borrower or a loan
    // date (B-PRESTATO, C-DATA). G-BIANCHI's borrower is only blanks, so it stays.
    return {
        book({{"Codice", "A-CASA"}, {"Titolo", "In casa"}}),
        book({{"Codice", "B-PRESTATO"}, {"Titolo", "Prestato"}, {"Prestato", "Anna"}}),
        book({{"Codice", "C-DATA"}, {"Titolo", "Solo data"}, {"Scadenza", "01/02/2026"}}),
        book({{"Codice", "D-ANNULLATA"}, {"Titolo", "Annullata"}, {"Annullata", QStringLiteral("Sì")}}),
        emptyFlag,
        book({{"Codice", "F-STRANA"}, {"Titolo", "Flag strano"}, {"Annullata", "no"}}),
        book({{"Codice", "G-BIANCHI"}, {"Titolo", "Prestito in bianco"}, {"Prestato", "   "}}),
    };
}

QList<Card> catalogue()
{
    // As with DVDs, the lower-case nar-003 is expected between NAR-002 and SAG-001, matching a
    // case-insensitive order of codes rather than file order.
    return {
        book({{"Codice", "NAR-001"}, {"Titolo", "Il barone rampante"}, {"Autore", "Italo Marnesi"},
              {"Genere", "Narrativa"}, {"Editore", "Arnaldi"}, {"Citta", "Torino"}, {"Anno", "1957"},
              {"Lingua", "Italiano"}, {"Dewey", "853"}, {"Isbn", "88-06-12345-X"}, {"Note", "copia autografa"}}),
        book({{"Codice", "NAR-002"}, {"Titolo", "Se una notte d'inverno un viaggiatore"},
              {"Autore", "Italo Marnesi"}, {"Genere", "Romanzo letterario"}, {"Curatore", "Mario Rossi"}}),
        book({{"Codice", "SAG-001"}, {"Titolo", "Lezioni americane"}, {"Autore", "Italo Marnesi"},
              {"Genere", "Saggistica"}, {"Lingua", "Inglese"}}),
        book({{"Codice", "nar-003"}, {"Titolo", "Il nome della rosa"}, {"Autore", "Ubaldo Neri"},
              {"Genere", "Romanzo storico"}, {"Editore", "Borsiani"}}),
    };
}

}  // namespace

// Each slot builds its own Fixture and writes its own cards. Checks on the open search run inside
// the openSearch script; checks on the books window and the recorder run after it.
class TestTrovaLibri : public QObject {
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
    void doubleClickLoadsIntoLibri_data();
    void doubleClickLoadsIntoLibri();
    void doubleClickLoadsOnlyAListedCard_data();
    void doubleClickLoadsOnlyAListedCard();
    void identicalLinesLoadTheLater();
};

void TestTrovaLibri::initTestCase()
{
    // Stops the run early if the books window cannot be created, since every slot clicks its
    // commands.
    QVERIFY(libri());
}

void TestTrovaLibri::windowsAndNames_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("books") << Which::Libri << "frmTrovaLibri" << " Trova libri in archivio";
    QTest::newRow("available") << Which::Disponibili << "frmTrovaDisponibili"
                               << " Trova libri disponibili per il prestito";
}

void TestTrovaLibri::windowsAndNames()
{
    QFETCH(Which, which);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    Fixture fx;
    openSearch(fx, which, [&](QWidget *w) {
        QCOMPARE(w->objectName(), name);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->findChild<QLabel *>("lblMemory")->text(), QString("libri"));
        QVERIFY(w->findChild<QWidget *>("panAvvio")->isVisible());
        QVERIFY(!w->findChild<QWidget *>("panContainer")->isVisible());
        QVERIFY(w->findChild<QLabel *>("lblAttendere")->isHidden());
        // Each criterion field must have a partner named "eff" plus the field name without "txt";
        // for example, txtIsbn pairs with effIsbn.
        for (const char *c : {"txtTitolo", "txtCodice", "txtAutore", "txtCuratore", "txtGenere", "txtEditore",
                              "txtIsbn", "txtLingua", "txtDewey", "txtNote"}) {
            QVERIFY2(w->findChild<QLineEdit *>(c), c);
            QVERIFY2(w->findChild<QWidget *>("eff" + QString(c).mid(3)), c);
        }
        QCOMPARE(w->findChild<QPushButton *>("btnCerca")->text(), QString("Cerca"));
        QCOMPARE(w->findChild<QPushButton *>("btnAnnulla")->text(), QString("Chiudi"));
        QCOMPARE(w->findChild<QPushButton *>("btnChiudi")->text(), QString("Chiudi"));
        QCOMPARE(w->findChild<QPushButton *>("btnStampa")->text(), QString("Stampa"));
        // Closing through btnAnnulla must hide the window before the script ends.
        TestSupport::click(w->findChild<QPushButton *>("btnAnnulla"));
        QVERIFY(!w->isVisible());
    });
    // Exactly one modal window logged under the expected object name.
    QCOMPARE(fx.rec->modalWindows, QStringList{name});
}

void TestTrovaLibri::filters_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<QStringList>("listed");
    // Only a flag that reads exactly "No" is listed: void cards and cards whose flag is empty
    // or unexpected never are. A borrower made of blanks counts as no borrower.
    QTest::newRow("books") << Which::Libri << QStringList({"A-CASA", "B-PRESTATO", "C-DATA", "G-BIANCHI"});
    QTest::newRow("available") << Which::Disponibili << QStringList({"A-CASA", "G-BIANCHI"});
}

void TestTrovaLibri::filters()
{
    QFETCH(Which, which);
    QFETCH(QStringList, listed);
    Fixture fx;
    writeBooks(fx, states());
    openSearch(fx, which, [&](QWidget *w) {
        // No criteria, so only the search's own filter decides what is listed.
        search(w, {});
        auto *lst = w->findChild<QListView *>("lstRecords");
        QCOMPARE(codes(lst), listed);
        QCOMPARE(w->findChild<QLabel *>("lblConta")->text(), QString("0"));
        QCOMPARE(w->findChild<QLabel *>("lblTrovate")->text(),
                 QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(listed.size()));
        // The first row's size hint must be 1400 wide; both data rows list at least two cards.
        QCOMPARE(lst->model()->index(0, 0).data(Qt::SizeHintRole).toSize().width(), 1400);
        QVERIFY(w->findChild<QWidget *>("panContainer")->isVisible());
        QVERIFY(!w->findChild<QWidget *>("panAvvio")->isVisible());
    });
    QVERIFY(fx.rec->messages.isEmpty());
}

void TestTrovaLibri::criteria_data()
{
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QString>("counted");
    QTest::newRow("no criteria") << Typed{} << QStringList({"NAR-001", "NAR-002", "nar-003", "SAG-001"}) << "0";
    // "NAR" matches all three narrative codes regardless of case, and "ROMANZO" then drops
    // NAR-001, whose genre is Narrativa, so the criteria must all match.
    QTest::newRow("code and genre, any case")
        << Typed{{"txtCodice", "NAR"}, {"txtGenere", "ROMANZO"}} << QStringList({"NAR-002", "nar-003"}) << "2";
    // The author matches three cards; the language narrows them to SAG-001.
    QTest::newRow("author and language") << Typed{{"txtAutore", "marnesi"}, {"txtLingua", "ingl"}}
                                         << QStringList({"SAG-001"}) << "2";
    QTest::newRow("each criterion on its own field")
        << Typed{{"txtCuratore", "rossi"}} << QStringList({"NAR-002"}) << "1";
    QTest::newRow("publisher") << Typed{{"txtEditore", "arnaldi"}} << QStringList({"NAR-001"}) << "1";
    // "12345-x" in lower case must match the ISBN ending "12345-X", part of the field and
    // regardless of case.
    QTest::newRow("isbn") << Typed{{"txtIsbn", "12345-x"}} << QStringList({"NAR-001"}) << "1";
    QTest::newRow("dewey") << Typed{{"txtDewey", "853"}} << QStringList({"NAR-001"}) << "1";
    QTest::newRow("notes") << Typed{{"txtNote", "AUTOGRAFA"}} << QStringList({"NAR-001"}) << "1";
    QTest::newRow("title as typed, trailing blank")
        << Typed{{"txtTitolo", "il "}} << QStringList({"NAR-001", "nar-003"}) << "1";
    QTest::newRow("blank criterion does not widen")
        << Typed{{"txtAutore", "neri"}, {"txtTitolo", " "}} << QStringList({"nar-003"}) << "1";
    // Nothing matches, yet lblConta still counts the one criterion.
    QTest::newRow("nothing found") << Typed{{"txtAutore", "tarponi"}} << QStringList() << "1";
}

void TestTrovaLibri::criteria()
{
    QFETCH(Typed, typed);
    QFETCH(QStringList, found);
    QFETCH(QString, counted);
    Fixture fx;
    writeBooks(fx, catalogue());
    // No catalogue card is lent, dated or void, so both searches must give the same result.
    for (Which which : {Which::Libri, Which::Disponibili})
        openSearch(fx, which, [&](QWidget *w) {
            search(w, typed);
            QCOMPARE(codes(w->findChild<QListView *>("lstRecords")), found);
            QCOMPARE(w->findChild<QLabel *>("lblConta")->text(), counted);
        });
}

void TestTrovaLibri::lineLayout()
{
    Fixture fx;
    writeBooks(fx, {catalogue().first(),
                    book({{"Codice", "CODICE-LUNGO-OLTRE-24-CARATTERI"},
                          {"Titolo", QString(60, QLatin1Char('t'))},
                          {"Autore", "Autore con un nome davvero molto lungo"}})});
    openSearch(fx, Which::Libri, [&](QWidget *w) {
        search(w, {});
        const QStringList l = lines(w->findChild<QListView *>("lstRecords"));
        QCOMPARE(l.size(), 2);
        // The four trailing blanks match the two-blank separator followed by city, publisher and
        // year, all empty, joined by single blanks as in "Torino Arnaldi 1957".
        QCOMPARE(l.at(0), QString("Cod. CODICE-LUNGO-OLTRE-24-CA  ") + QString(50, 't') + "  " +
                              "Autore con un nome davvero mol" + "    ");
        QCOMPARE(l.at(1), QString("Cod. NAR-001                 ") + "  " +
                              "Il barone rampante                                " + "  " +
                              "Italo Marnesi                 " + "  " + "Torino Arnaldi 1957");
        // The city starts at column 116.
        QCOMPARE(l.at(1).indexOf("Torino"), 115);
    });
}

void TestTrovaLibri::printTitle_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<QString>("title");
    QTest::newRow("books") << Which::Libri << "Riepilogo libri in archivio";
    QTest::newRow("available") << Which::Disponibili << "Riepilogo libri disponibili per il prestito";
}

void TestTrovaLibri::printTitle()
{
    QFETCH(Which, which);
    QFETCH(QString, title);
    Fixture fx;
    writeBooks(fx, catalogue());
    openSearch(fx, which, [&](QWidget *w) {
        search(w, {{"txtAutore", "marnesi"}});
        TestSupport::click(w->findChild<QPushButton *>("btnStampa"));
    });
    QCOMPARE(fx.rec->printed.size(), 1);
    const QStringList printed = fx.rec->printedText.first().split('\n');
    QCOMPARE(printed.first(), title);
    QVERIFY(printed.at(1).startsWith("Cod. NAR-001"));
    QVERIFY(printed.at(3).startsWith("Cod. SAG-001"));
}

void TestTrovaLibri::doubleClickLoadsIntoLibri_data()
{
    QTest::addColumn<Which>("which");
    QTest::newRow("books") << Which::Libri;
    QTest::newRow("available") << Which::Disponibili;
}

void TestTrovaLibri::doubleClickLoadsIntoLibri()
{
    QFETCH(Which, which);
    Fixture fx;
    // The card has a title padded with blanks, a genre outside the list, a validation flag, and
    // one attachment path with one description; it is written third.
    Card wanted = book({{"Codice", "VOL-2"}, {"Titolo", "  Storia d'Italia  "}, {"Autore", "Vallortesi"},
                        {"Genere", "Genere fuori elenco"}, {"Lingua", "Italiano"}, {"Convalida", QStringLiteral("Sì")},
                        {"File01", "/home/libri/indice.pdf"}, {"Desc02", "Copertina"}});
    writeBooks(fx, {catalogue().first(), catalogue().at(1), wanted});
    QWidget *w = libri();
    w->show();
    // Text typed into the title beforehand must be replaced by the loaded card.
    FieldRules::setTextOf(w->findChild<QWidget *>("txtTitolo"), "scritto a mano");
    openSearch(fx, which, [&](QWidget *s) {
        search(s, {{"txtAutore", "vallortesi"}});
        auto *lst = s->findChild<QListView *>("lstRecords");
        QCOMPARE(lst->model()->rowCount(), 1);
        doubleClickRow(lst, 0);
        QVERIFY(!s->isVisible());
    });
    // The title arrives with its surrounding blanks removed.
    QCOMPARE(FieldRules::textOf(w->findChild<QWidget *>("txtTitolo")), QString("Storia d'Italia"));
    QCOMPARE(FieldRules::textOf(w->findChild<QWidget *>("txtCodice")), QString("VOL-2"));
    QCOMPARE(FieldRules::textOf(w->findChild<QWidget *>("txtGenere")), QString("Genere fuori elenco"));
    QCOMPARE(FieldRules::textOf(w->findChild<QWidget *>("txtLingua")), QString("Italiano"));
    QCOMPARE(FieldRules::textOf(w->findChild<QWidget *>("txtConvalida")), QStringLiteral("Sì"));
    QVERIFY(!w->findChild<QCheckBox *>("chkAnnullata")->isChecked());
    QCOMPARE(w->findChild<QLabel *>("lblFile01")->text(), QString("/home/libri/indice.pdf"));
    QCOMPARE(w->findChild<QLabel *>("lblDesc02")->text(), QString("Copertina"));
    QCOMPARE(w->findChild<QLabel *>("lblPosizione")->text(), QString("3"));
    // The books window is reused by later slots, so it is hidden again.
    w->hide();
}

void TestTrovaLibri::doubleClickLoadsOnlyAListedCard_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<Fields>("hidden");
    // The card left out of the list lies later in the file with the same line as the listed one:
    // the double click loads the card that the line stands for, never the one the list left out.
    QTest::newRow("books, void twin") << Which::Libri << Fields{{"Annullata", QStringLiteral("Sì")}};
    QTest::newRow("books, twin with an empty flag") << Which::Libri << Fields{{"Annullata", ""}};
    // Unlike DVDs, a borrower alone keeps a book out of the availability search, so the twin is
    // never listed here.
    QTest::newRow("available, lent twin") << Which::Disponibili << Fields{{"Prestato", "Bruno"}};
    QTest::newRow("available, twin with a loan date") << Which::Disponibili << Fields{{"Scadenza", "02/03/2026"}};
}

void TestTrovaLibri::doubleClickLoadsOnlyAListedCard()
{
    QFETCH(Which, which);
    QFETCH(Fields, hidden);
    Fixture fx;
    const Fields same = {{"Codice", "GEM-1"}, {"Titolo", "Gemello"}, {"Autore", "Anonimo"}};
    Card listed = book(same);
    listed.setText("Note", "quello elencato");
    Card twin = book(same);
    twin.setText("Note", "quello escluso");
    for (const auto &f : hidden)
        twin.setText(f.first, f.second);
    writeBooks(fx, {catalogue().first(), listed, twin});
    QWidget *w = libri();
    openSearch(fx, which, [&](QWidget *s) {
        search(s, {{"txtCodice", "gem"}});
        auto *lst = s->findChild<QListView *>("lstRecords");
        // Every data row must list just one card, the one at position 2.
        QCOMPARE(lst->model()->rowCount(), 1);
        doubleClickRow(lst, 0);
    });
    QCOMPARE(FieldRules::textOf(w->findChild<QWidget *>("txtNote")), QString("quello elencato"));
    QCOMPARE(w->findChild<QLabel *>("lblPosizione")->text(), QString("2"));
}

void TestTrovaLibri::identicalLinesLoadTheLater()
{
    Fixture fx;
    const Fields same = {{"Codice", "DUP"}, {"Titolo", "Doppio"}, {"Autore", "Uguale"}, {"Citta", "Roma"}};
    Card first = book(same), later = book(same);
    first.setText("Note", "prima");
    later.setText("Note", "dopo");
    // File positions: first 1, catalogue card 2, later 3; only the two DUP cards match "dup".
    writeBooks(fx, {first, catalogue().first(), later});
    QWidget *w = libri();
    for (int row : {0, 1}) {
        // The notes are cleared before each pass so that the second pass cannot succeed on text
        // left by the first.
        FieldRules::setTextOf(w->findChild<QWidget *>("txtNote"), QString());
        openSearch(fx, Which::Libri, [&](QWidget *s) {
            search(s, {{"txtCodice", "dup"}});
            auto *lst = s->findChild<QListView *>("lstRecords");
            QCOMPARE(lst->model()->rowCount(), 2);
            QCOMPARE(lines(lst).at(0), lines(lst).at(1));
            // Rows 0 and 1 show identical lines, and clicking either one must load the later card,
            // at position 3.
            doubleClickRow(lst, row);
        });
        QCOMPARE(FieldRules::textOf(w->findChild<QWidget *>("txtNote")), QString("dopo"));
        QCOMPARE(w->findChild<QLabel *>("lblPosizione")->text(), QString("3"));
    }
}

QTEST_MAIN(TestTrovaLibri)
#include "tst_trovalibri.moc"
