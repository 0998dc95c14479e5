// The diplomas archive's secondary windows, opened from the diplomas window and driven as the
// user drives them: the search, the list of originals not yet delivered, the export to
// Diplomi.xls and the printed card.
#include "ExportGrid.h"
#include "SecondaryDrive.h"
#include "DiplomasFixture.h"
#include "XlsExpect.h"
#include "archives/diplomas/NonConsegnati.h"
#include "archives/diplomas/TrovaDiplomi.h"
#include "core/ExportGridModel.h"
#include "support/PdfText.h"
#include "widgets/FieldRules.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <functional>

using namespace DiplomasFixture;
using Platform::MsgKind;
using TestSupport::Fixture;
using namespace ExportGrid;
using namespace SecondaryDrive;

namespace {

// Every helper below reaches the diplomas window through this call, so a value written through one
// call is read back through a later one; the tests rely on the registry handing back the same
// window each time.
QWidget *diplomi() { return WindowRegistry::create(QStringLiteral("TfrmDiplomi")); }
// Finds a named child of the diplomas window, as a plain QWidget unless a type is given; findChild
// yields null when no child has both that name and that type.
template <typename T = QWidget>
T *field(const char *name) { return diplomi()->findChild<T *>(QString::fromLatin1(name)); }
// Reads through FieldRules, the same helper the tests write with, so writes and reads of a field
// take one path.
QString shown(const char *name) { return FieldRules::textOf(field(name)); }

// Binds SecondaryDrive::openFrom to the diplomas window: command is the object name of the control
// that opens the secondary window, and script receives the opened window.
void openFrom(Fixture &fx, const char *command, std::function<void(QWidget *)> script)
{
    SecondaryDrive::openFrom(fx, diplomi(), command, std::move(script));
}

// The trailing underscore keeps the name clear of the C++ keyword. Two cards carry 2019 in their
// date, one only in its note and one only in its co-supervisor, so a year search can tell dates
// from other text. The export expectation further down shows that a card built without Consegnato
// carries "No", while an explicit empty value stays empty; so here the second and third cards are
// undelivered and the fourth is not listed.
QList<Card> register_()
{
    return {
        diploma({{"Diploma", "Laurea in Fisica"}, {"Data", "18/07/2019"}, {"Candidato", "Anna Bianchi"},
                 {"Istituto", "Politecnico"}, {"Voto", "110"}, {"Relatore", "Prof. Verdi"},
                 {"Consegnato", QStringLiteral("Sì")}}),
        diploma({{"Diploma", "Attestato di primo soccorso"}, {"Data", "02/02/2020"}, {"Candidato", "Mario Rossi"},
                 {"Note", "rinnovo del corso 2019"}, {"Materie", "BLS"}}),
        diploma({{"Diploma", "Diploma di maturità"}, {"Data", "10/07/2019"}, {"Candidato", "Luca Neri"},
                 {"CodFisc", "NRELCU01A01H501X"}, {"Tesi", "Tesina sul Novecento"}}),
        diploma({{"Diploma", "Certificato di lingua"}, {"Data", "01/06/2018"}, {"Candidato", "Anna Bianchi"},
                 {"Correlatore", "Dott. 2019"}, {"Consegnato", QString()}}),
    };
}

}  // namespace

class TestDiplomiWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void searchWindow();
    void searchByYear();
    void searchCriteria_data();
    void searchCriteria();
    void lineLayout();
    void searchLoadsIntoDiplomi();
    void otherTagWritesNothing();
    void searchPrintTitle();

    void undeliveredList();
    void undeliveredBuiltWhenCreated();
    void undeliveredLoadsOnlyAListedCard();

    void exportGrid();
    void exportFileIsByteExact();

    void printedCardReadBack();
};

// Fails the run early if the diplomas window cannot be created, since every test below works on
// it.
void TestDiplomiWindows::initTestCase() { QVERIFY(diplomi()); }

// --- search ----------------------------------------------------------------------------------

void TestDiplomiWindows::searchWindow()
{
    Fixture fx;
    openFrom(fx, "cmdTrova", [&](QWidget *w) {
        // The search window is opened modally from cmdTrova; the recorder's modalWindows is
        // checked after the script returns.
        QCOMPARE(w->objectName(), QString("frmTrovaDiplomi"));
        QCOMPARE(w->windowTitle(), QString(" Trova diplomi e attestati in archivio"));
        // lblMemory tells the search window which archive it serves; otherTagWritesNothing shows
        // that a different tag stops a double click from loading anything.
        QCOMPARE(w->findChild<QLabel *>("lblMemory")->text(), QString("diplomi"));
        // Focus starts on the first criterion.
        QCOMPARE(w->focusWidget(), w->findChild<QWidget *>("txtDiploma"));
        // Each criterion txtX has a counterpart effX: "txtDiploma".mid(3) gives "Diploma", so
        // effDiploma must exist.
        const QStringList criteria = {"txtDiploma", "txtData", "txtIstituto", "txtMaterie", "txtCandidato",
                                      "txtCodFisc", "txtRelatore", "txtCorrelatore", "txtTesi", "txtNote"};
        for (const QString &c : criteria)
            QVERIFY2(w->findChild<QWidget *>("eff" + c.mid(3)), qPrintable(c));
        // Enter goes round the criteria in their order: the search windows' table.
        TestSupport::click(w->findChild<QPushButton *>("btnAnnulla"));
    });
    // Exactly one window was opened modally, and only after the script closed it with btnAnnulla.
    QCOMPARE(fx.rec->modalWindows, QStringList{"frmTrovaDiplomi"});
}

void TestDiplomiWindows::searchByYear()
{
    // The date criterion is plain text: "/2019" finds every title obtained in 2019, and
    // nothing else that mentions the year.
    Fixture fx;
    writeDiplomas(fx, register_());
    openFrom(fx, "cmdTrova", [&](QWidget *w) {
        // "/2019" matches "18/07/2019" and "10/07/2019"; the note "rinnovo del corso 2019" and the
        // co-supervisor "Dott. 2019" have no slash before the year, so they stay out.
        search(w, {{"txtData", "/2019"}});
        // Results come sorted by title, not in archive order: the blank search below lists the
        // four cards alphabetically although they were written in a different order.
        QCOMPARE(names(list(w)), QStringList({QStringLiteral("Diploma di maturità"), "Laurea in Fisica"}));
        // The count label follows the number of lines found.
        QCOMPARE(w->findChild<QLabel *>("lblTrovate")->text(), QString("Il presente riepilogo contiene 2 schede."));
    });
}

void TestDiplomiWindows::searchCriteria_data()
{
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("every criterion blank")
        << Typed{} << QStringList({"Attestato di primo soccorso", "Certificato di lingua",
                                   QStringLiteral("Diploma di maturità"), "Laurea in Fisica"});
    // Matching ignores case and takes part of the value: "BIANCHI" and "poli" both hit. Both
    // criteria must hold, so the certificate with the same candidate but no institute is left out.
    QTest::newRow("candidate and institute") << Typed{{"txtCandidato", "BIANCHI"}, {"txtIstituto", "poli"}}
                                             << QStringList{"Laurea in Fisica"};
    QTest::newRow("subjects") << Typed{{"txtMaterie", "bls"}} << QStringList{"Attestato di primo soccorso"};
    QTest::newRow("tax code") << Typed{{"txtCodFisc", "nrelcu"}} << QStringList{QStringLiteral("Diploma di maturità")};
    QTest::newRow("supervisors") << Typed{{"txtRelatore", "verdi"}} << QStringList{"Laurea in Fisica"};
    // "2019" in the co-supervisor criterion finds only the card whose co-supervisor holds it, not
    // the cards dated 2019.
    QTest::newRow("co-supervisor") << Typed{{"txtCorrelatore", "2019"}} << QStringList{"Certificato di lingua"};
    QTest::newRow("thesis") << Typed{{"txtTesi", "novecento"}} << QStringList{QStringLiteral("Diploma di maturità")};
    // The note "corso" belongs to a card dated 2020, so with "2019" added no card meets both.
    QTest::newRow("notes and a year not met") << Typed{{"txtNote", "corso"}, {"txtData", "2019"}} << QStringList();
}

void TestDiplomiWindows::searchCriteria()
{
    QFETCH(Typed, typed);
    QFETCH(QStringList, found);
    Fixture fx;
    writeDiplomas(fx, register_());
    openFrom(fx, "cmdTrova", [&](QWidget *w) {
        search(w, typed);
        QCOMPARE(names(list(w)), found);
    });
}

void TestDiplomiWindows::lineLayout()
{
    Fixture fx;
    // One card whose title, institute and grade are longer or padded, to pin down the fixed layout
    // of a list line.
    writeDiplomas(fx, {diploma({{"Diploma", "Master universitario di secondo livello in Economia"},
                                {"Data", "18/07/2019"}, {"Candidato", "Anna Bianchi"},
                                {"Istituto", "Istituto Superiore di Studi Economici e Sociali"},
                                {"Voto", " 30/30 "}})});
    openFrom(fx, "cmdTrova", [&](QWidget *w) {
        search(w, {});
        const QStringList l = lines(list(w));
        QCOMPARE(l.size(), 1);
        // The title is cut to 40 characters: "Master universitario di secondo livello" is 39, and
        // the 40th is the space before "in". The candidate is left-justified to 30, the institute
        // is cut to 32 ("Istituto Superiore di Studi Econ"), and the grade " 30/30 " is trimmed to
        // "30/30".
        QCOMPARE(l.first(), QString("Master universitario di secondo livello") + " " + "  Data: 18/07/2019" + "  " +
                                QString("Anna Bianchi").leftJustified(30) + "  Istituto: " +
                                QString("Istituto Superiore di Studi Econ") + "  Voto: 30/30");
        // The double click loads the card itself, so the diplomas window shows the full title and
        // not the cut one.
        doubleClickRow(list(w), 0);
    });
    QCOMPARE(shown("txtDiploma"), QString("Master universitario di secondo livello in Economia"));
}

void TestDiplomiWindows::searchLoadsIntoDiplomi()
{
    Fixture fx;
    Card wanted = diploma({{"Diploma", "Laurea magistrale"}, {"Data", "20/10/2021"}, {"Candidato", "Luca Neri"},
                           {"CodFisc", "NRELCU01A01H501X"}, {"Copia", "/scan/laurea.pdf"},
                           {"Consegnato", QStringLiteral("Sì")}, {"File01", "/foto/a.jpg"}, {"Desc01", "Foto"}});
    // The wanted card is the second in the archive, which lblPosizione must report.
    writeDiplomas(fx, {register_().at(0), wanted});
    diplomi()->show();
    // A note typed before the search is replaced: the loaded card has no note, so the field ends
    // up empty.
    FieldRules::setTextOf(field("txtNote"), "scritto a mano");
    openFrom(fx, "cmdTrova", [&](QWidget *w) {
        search(w, {{"txtDiploma", "magistrale"}});
        QCOMPARE(list(w)->model()->rowCount(), 1);
        doubleClickRow(list(w), 0);
        // Loading a card also closes the search window.
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(shown("txtDiploma"), QString("Laurea magistrale"));
    QCOMPARE(shown("txtCodFisc"), QString("NRELCU01A01H501X"));
    QCOMPARE(shown("txtNote"), QString());
    QCOMPARE(shown("txtCopia"), QString("/scan/laurea.pdf"));
    // After loading a card with a Copia path, btnApri is enabled.
    QVERIFY(field<QPushButton>("btnApri")->isEnabled());
    QVERIFY(field<QCheckBox>("chkConsegnato")->isChecked());
    // The first attachment's path shows in lblFile01.
    QCOMPARE(shown("lblFile01"), QString("/foto/a.jpg"));
    QCOMPARE(shown("lblPosizione"), QString("2"));
    diplomi()->hide();
}

void TestDiplomiWindows::otherTagWritesNothing()
{
    Fixture fx;
    writeDiplomas(fx, register_());
    FieldRules::setTextOf(field("txtDiploma"), "invariato");
    FieldRules::setTextOf(field("lblPosizione"), QString());
    bool closed = false;
    // The script is queued on the recorder by hand because the window is opened directly through
    // runSecondary, not through openFrom.
    fx.rec->modalScripts.enqueue([&](QWidget *w) {
        search(w, {});
        doubleClickRow(list(w), 0);
        closed = !w->isVisible();
    });
    // The setup lambda changes lblMemory to "altri" before the user script runs.
    Platform::runSecondary<TfrmTrovaDiplomi>(diplomi(), [](TfrmTrovaDiplomi &w) {
        w.findChild<QLabel *>("lblMemory")->setText("altri");
    });
    // The double click still closes the window, but the diplomas window keeps its title and its
    // empty position.
    QVERIFY(closed);
    QCOMPARE(shown("txtDiploma"), QString("invariato"));
    QCOMPARE(shown("lblPosizione"), QString());
}

void TestDiplomiWindows::searchPrintTitle()
{
    Fixture fx;
    writeDiplomas(fx, register_());
    openFrom(fx, "cmdTrova", [&](QWidget *w) {
        search(w, {{"txtCandidato", "bianchi"}});
        TestSupport::click(w->findChild<QPushButton *>("btnStampa"));
    });
    // Exactly one print job; its text is split into lines, the first being the title.
    QCOMPARE(fx.rec->printedText.size(), 1);
    const QStringList printed = fx.rec->printedText.first().split('\n');
    QCOMPARE(printed.first(), QString("Riepilogo diplomi e attestati"));
    // The two cards matching "bianchi", in title order.
    QVERIFY(printed.at(1).startsWith("Certificato di lingua"));
    QVERIFY(printed.at(2).startsWith("Laurea in Fisica"));
}

// --- originals not delivered -----------------------------------------------------------------

void TestDiplomiWindows::undeliveredList()
{
    Fixture fx;
    QList<Card> cards = register_();
    // A lowercase "no" is not listed, while " No " is, once trimmed: the match is exact and
    // case-sensitive.
    cards.append(diploma({{"Diploma", "Flag minuscolo"}, {"Consegnato", "no"}}));
    cards.append(diploma({{"Diploma", "Flag con spazi"}, {"Consegnato", " No "}}));
    writeDiplomas(fx, cards);
    openFrom(fx, "cmdConsegnato", [&](QWidget *w) {
        QCOMPARE(w->objectName(), QString("frmNonConsegnati"));
        QCOMPARE(w->windowTitle(), QString(" Riepilogo diplomi e attestati non consegnati ai candidati"));
        // Unlike the search window, this one has neither a count label nor an archive tag.
        QVERIFY(!w->findChild<QLabel *>("lblTrovate"));
        QVERIFY(!w->findChild<QLabel *>("lblMemory"));
        // Only the cards whose flag, trimmed, is exactly "No": not the delivered one, not an
        // empty or unexpected flag.
        QCOMPARE(names(list(w)), QStringList({"Attestato di primo soccorso", QStringLiteral("Diploma di maturità"),
                                              "Flag con spazi"}));
        QCOMPARE(w->focusWidget(), w->findChild<QWidget *>("txtTrova"));
        // Typing into txtTrova and pressing btnTrova moves the current row to the next line that
        // matches; "neri" hits the second listed card, row 1.
        TestSupport::typeInto(w->findChild<QLineEdit *>("txtTrova"), "neri");
        TestSupport::click(w->findChild<QPushButton *>("btnTrova"));
        QCOMPARE(list(w)->currentIndex().row(), 1);
        TestSupport::click(w->findChild<QPushButton *>("btnStampa"));
        // btnChiudi closes the window; the print made before it is checked after the script
        // returns.
        TestSupport::click(w->findChild<QPushButton *>("btnChiudi"));
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(fx.rec->printedText.size(), 1);
    QCOMPARE(fx.rec->printedText.first().split('\n').first(),
             QString("Riepilogo diplomi e attestati non consegnati ai candidati"));
}

void TestDiplomiWindows::undeliveredBuiltWhenCreated()
{
    Fixture fx;
    writeDiplomas(fx, register_());
    openFrom(fx, "cmdConsegnato", [&](QWidget *w) {
        // Emptying the archive while the window is open leaves its two lines: the list is built
        // once, when the window is created.
        writeDiplomas(fx, {});
        QCOMPARE(list(w)->model()->rowCount(), 2);
    });
    // Delivered since: from the next opening it is no longer listed; a card saved with the box
    // cleared is.
    QList<Card> cards = register_();
    // The certificate of first aid is now delivered and the physics degree is marked "No", so the
    // next opening swaps them.
    cards[1].setText("Consegnato", QStringLiteral("Sì"));
    cards[0].setText("Consegnato", QStringLiteral("No"));
    writeDiplomas(fx, cards);
    openFrom(fx, "cmdConsegnato", [&](QWidget *w) {
        QCOMPARE(names(list(w)), QStringList({QStringLiteral("Diploma di maturità"), "Laurea in Fisica"}));
    });
}

void TestDiplomiWindows::undeliveredLoadsOnlyAListedCard()
{
    // Two cards with the same line, the later one delivered: the double click loads the listed
    // one, never the card the list left out.
    Fixture fx;
    const Fields same = {{"Diploma", "Gemello"}, {"Data", "01/01/2020"}, {"Candidato", "Uguale"},
                         {"Istituto", "Stesso"}, {"Voto", "10"}};
    Card listed = diploma(same);
    listed.setText("Note", "quello elencato");
    Card twin = diploma(same);
    twin.setText("Note", "quello consegnato");
    twin.setText("Consegnato", QStringLiteral("Sì"));
    // The listed card is second in the archive and its delivered twin third, both with the same
    // list line.
    writeDiplomas(fx, {register_().at(0), listed, twin});
    openFrom(fx, "cmdConsegnato", [&](QWidget *w) {
        QCOMPARE(list(w)->model()->rowCount(), 1);
        doubleClickRow(list(w), 0);
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(shown("txtNote"), QString("quello elencato"));
    // Position 2, not 3, proves that the listed card was loaded and not its twin.
    QCOMPARE(shown("lblPosizione"), QString("2"));
    QVERIFY(!field<QCheckBox>("chkConsegnato")->isChecked());
}

// --- export ----------------------------------------------------------------------------------

namespace {

// One grid column and its counterpart in the exported file: the object name, the grid header, the
// grid width and whether the user can edit it, then the header and width written to the file,
// which can differ (colData is 160 in the grid and 200 in the file; colSegreteria says "e" in the
// grid and "o" in the file).
struct Col {
    const char *component;
    QByteArray header;  // Windows-1252, in the grid
    int width;
    bool editable;
    // Bytes in the same encoding as header.
    QByteArray fileHeader;
    int fileWidth;
};

// 22 columns in grid order after the number column; the same order indexes the cells of the
// expected file rows, so Diploma is 0, Voto 4, Tesi 14, Note 20 and Consegnato 21.
const QList<Col> &columns()
{
    static const QList<Col> c = {
        {"colDiploma", "Diploma o attestato", 300, false, "Diploma o attestato", 300},
        {"colData", "Data conseguimento", 160, false, "Data conseguimento", 200},
        {"colIstituto", "Istituto erogante", 250, false, "Istituto erogante", 250},
        {"colCitta", "Citt\xe0", 250, false, "Citt\xe0", 250},
        {"colVoto", "Voto finale", 200, true, "Voto finale", 200},
        {"colCandidato", "Cognome e nome candidato", 250, true, "Cognome e nome candidato", 250},
        {"colCodFisc", "Codice fiscale", 200, false, "Codice fiscale", 200},
        {"colRecapito", "Recapito telefonico", 200, false, "Recapito telefonico", 200},
        {"colMaterie", "Materie studiate", 350, false, "Materie studiate", 400},
        {"colInsegnanti", "Insegnanti", 350, false, "Insegnanti", 400},
        {"colDataInizio", "Data inizio corso", 180, true, "Data inizio corso", 200},
        {"colDataFine", "Data fine corso", 180, true, "Data fine corso", 200},
        {"colDurata", "Durata totale", 200, false, "Durata totale", 200},
        {"colModalita", "Modalit\xe0 erogazione", 250, false, "Modalit\xe0 erogazione", 250},
        {"colTesi", "Titolo tesi", 300, true, "Titolo tesi", 300},
        {"colRelatore", "Docente relatore", 250, false, "Docente relatore", 250},
        {"colCorrelatore", "Docente correlatore", 250, false, "Docente correlatore", 250},
        {"colPresidente", "Presidente", 250, false, "Presidente", 250},
        {"colMembri", "Altri membri di commissione", 350, true, "Altri membri di commissione", 400},
        {"colSegreteria", "Segreteria e altri contatti", 300, true, "Segreteria o altri contatti", 300},
        {"colNote", "Note", 300, true, "Note", 300},
        {"colConsegnato", "Consegnato", 120, true, "Consegnato", 120},
    };
    return c;
}

// The file header is built from the file names and widths, not from the grid's.
QByteArray header()
{
    QList<XlsExpect::Header> h;
    for (const Col &c : columns())
        h.append({c.fileHeader, c.fileWidth});
    return XlsExpect::head("Diplomi e Attestati") + XlsExpect::headerRow(h);
}

// The first card fills every column plus Copia and File01, which have no column and must stay out
// of the file; its title carries spaces that the export trims. The second holds markup characters,
// and the third an explicit empty delivery flag.
QList<Card> exportArchive()
{
    return {
        diploma({{"Diploma", " Laurea in Fisica "}, {"Data", "18/07/2019"}, {"Istituto", "Politecnico"},
                 {"Citta", QStringLiteral("Città Alta")}, {"Voto", "110"}, {"Candidato", "Anna Bianchi"},
                 {"CodFisc", "BNCHNA80A41F205X"}, {"Recapito", "02 123"}, {"Materie", "Analisi"},
                 {"Insegnanti", "Prof. Neri"}, {"DataInizio", "09/2015"}, {"DataFine", "07/2019"},
                 {"Durata", "4 anni"}, {"Modalita", "in presenza"}, {"Tesi", "Ponti"}, {"Relatore", "Verdi"},
                 {"Correlatore", "Gialli"}, {"Presidente", "Rossi"}, {"Membri", "Blu"},
                 {"Segreteria", "segreteria@poli.it"}, {"Note", QStringLiteral("Più copie €")},
                 {"Copia", "/scansioni/laurea.pdf"}, {"Consegnato", QStringLiteral("Sì")},
                 {"File01", "/allegati/a.pdf"}}),
        diploma({{"Diploma", "Tom & Jerry <b>"}, {"Voto", "A&B"}, {"Tesi", "x > y"}, {"Note", "<i>"}}),
        diploma({{"Diploma", "Solo titolo"}, {"Consegnato", QString()}}),
    };
}

QByteArray exportFile()
{
    // 22 empty cells per row, so only the filled columns need setting.
    QList<QByteArray> second(22), third(22);
    // &, < and > are written as entities.
    second[0] = "Tom &amp; Jerry &lt;b&gt;";
    second[4] = "A&amp;B";
    second[14] = "x &gt; y";
    second[20] = "&lt;i&gt;";
    // The second card was built without Consegnato, so it exports "No"; the third keeps its empty
    // value.
    second[21] = "No";
    third[0] = "Solo titolo";
    // The first row's title is trimmed, and its non-ASCII text is expected in the same single-byte
    // form as the headers.
    return header() +
           XlsExpect::dataRow({"Laurea in Fisica", "18/07/2019", "Politecnico", "Citt\xe0 Alta", "110", "Anna Bianchi",
                               "BNCHNA80A41F205X", "02 123", "Analisi", "Prof. Neri", "09/2015", "07/2019", "4 anni",
                               "in presenza", "Ponti", "Verdi", "Gialli", "Rossi", "Blu", "segreteria@poli.it",
                               "Pi\xf9 copie \x80", "S\xec"}) +
           XlsExpect::dataRow(second) + XlsExpect::dataRow(third) + XlsExpect::tail();
}

}  // namespace

void TestDiplomiWindows::exportGrid()
{
    Fixture fx;
    writeDiplomas(fx, exportArchive());
    openFrom(fx, "cmdEsporta", [&](QWidget *w) {
        // The window, its number column and its help: the export windows' table.
        QTableView *g = grid(w);
        // compareColumns checks the grid's columns against the table: names, headers and widths.
        compareColumns(g, columns());
        for (int i = 0; i < columns().size(); ++i)
            QCOMPARE(bool(g->model()->index(0, i + 1).flags() & Qt::ItemIsEditable), columns().at(i).editable);
        QCOMPARE(g->model()->rowCount(), 3);
        // The grid shows the delivery flag as stored, empty included.
        QCOMPARE(g->model()->index(0, column(g, "colConsegnato")).data().toString(), QStringLiteral("Sì"));
        QCOMPARE(g->model()->index(2, column(g, "colConsegnato")).data().toString(), QString());
    });
}

void TestDiplomiWindows::exportFileIsByteExact()
{
    Fixture fx;
    writeDiplomas(fx, exportArchive());
    // An edit reaching the file and not the archive: the export windows' table.
    openFrom(fx, "cmdEsporta", [&](QWidget *w) { clickExport(w); });
    // The file must match the expected bytes exactly.
    QCOMPARE(fx.readFile("Diplomi.xls"), exportFile());
    // After writing, the exported file is opened once.
    QCOMPARE(fx.rec->opened, QStringList({fx.path("Diplomi.xls")}));
    // The archive file is unchanged by the export.
    QCOMPARE(fx.readFile("Diplomi.pro"), archive(exportArchive()));
}

// --- printed card ----------------------------------------------------------------------------

void TestDiplomiWindows::printedCardReadBack()
{
    Fixture fx;
    // Records the print windows, messages and PDFs produced under the test directory.
    TestSupport::PdfRecorder rec(fx.dir.path());
    // Label and field pairs in the order the card prints them.
    const QList<QPair<QString, const char *>> rows = {
        {"Diploma o attestato:", "txtDiploma"},
        {"Data conseguimento:", "txtData"},
        {"Istituto erogante:", "txtIstituto"},
        {QStringLiteral("Città:"), "txtCitta"},
        {"Voto finale:", "txtVoto"},
        {"Cognome e nome candidato:", "txtCandidato"},
        {"Codice fiscale:", "txtCodFisc"},
        {"Recapito telefonico:", "txtRecapito"},
        {"Materie studiate:", "txtMaterie"},
        {"Insegnanti:", "txtInsegnanti"},
        {"Data inizio corso:", "txtDataInizio"},
        {"Data fine corso:", "txtDataFine"},
        {"Durata totale:", "txtDurata"},
        {QStringLiteral("Modalità erogazione:"), "txtModalita"},
        {"Titolo tesi:", "txtTesi"},
        {"Docente relatore:", "txtRelatore"},
        {"Docente correlatore:", "txtCorrelatore"},
        {"Presidente:", "txtPresidente"},
        {"Altri membri di commissione:", "txtMembri"},
        {"Segreteria e altri contatti:", "txtSegreteria"},
        {"Note:", "txtNote"},
    };
    // Each field gets "Valore n", n counting from 1 in row order, before the overrides below.
    QMap<QString, QString> values;
    int n = 0;
    for (const auto &r : rows)
        values.insert(QString::fromLatin1(r.second), QStringLiteral("Valore %1").arg(++n));
    // A title with surrounding spaces and an empty commission field, whose printed form is left to
    // expectedCard.
    values["txtDiploma"] = "  Laurea in Fisica  ";
    values["txtData"] = "18/07/2019";
    values["txtCitta"] = QStringLiteral("Città Alta");
    values["txtMembri"] = QString();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        FieldRules::setTextOf(diplomi()->findChild<QWidget *>(it.key()), it.value());
    // Copia and the delivered box are set but must not reach the page, as the checks on "segreto"
    // and "Sì" require.
    FieldRules::setTextOf(field("txtCopia"), "/scansioni/segreto.pdf");
    field<QCheckBox>("chkConsegnato")->setChecked(true);

    bool closed = false;
    // Queued before the click, so it drives the print window as soon as it opens.
    rec.modalScripts.enqueue([&](QWidget *w) {
        QCOMPARE(w->objectName(), QString("frmStampaDiploma"));
        QCOMPARE(w->windowTitle(), QString(" Stampa scheda"));
        TestSupport::click(w->findChild<QPushButton *>("btnStampa"));
        closed = !w->isVisible();
    });
    // cmdStampa on the diplomas window opens frmStampaDiploma.
    TestSupport::click(diplomi()->findChild<QWidget *>("cmdStampa"));
    QVERIFY(closed);
    // No message was shown, and there was one print job, named "Scheda Diploma".
    QVERIFY(rec.messages.isEmpty());
    QCOMPARE(rec.printed, QStringList{"Scheda Diploma"});
    const QStringList pages = TestSupport::pdfPages(rec.pdfs.value(0));
    // The whole card fits on one page.
    QCOMPARE(pages.size(), 1);
    // The page is compared line by line with the card's title and every label followed by its
    // value.
    QCOMPARE(printedLines(pages.first()), expectedCard(QStringLiteral("SCHEDA RIASSUNTIVA DEL TITOLO CONSEGUITO"), rows, values));
    QVERIFY(!pages.first().contains("segreto"));
    QVERIFY(!pages.first().contains(QStringLiteral("Sì")));
}

QTEST_MAIN(TestDiplomiWindows)
#include "tst_diplomiwindows.moc"
