// The documents archive's secondary windows, opened from the documents window and driven as the
// user drives them: the search, the list of documents to complete, the export to
// Altri_Documenti.xls and the printed card.
#include "ExportGrid.h"
#include "SecondaryDrive.h"
#include "DocumentsFixture.h"
#include "XlsExpect.h"
#include "archives/documents/DaCompletare.h"
#include "archives/documents/TrovaAltri.h"
#include "core/ExportGridModel.h"
#include "support/PdfText.h"
#include "widgets/FieldRules.h"
#include "widgets/PictureView.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <functional>

using namespace DocumentsFixture;
using Platform::MsgKind;
using TestSupport::Fixture;
using namespace ExportGrid;
using namespace SecondaryDrive;

namespace {

// Looks up the documents window by its class name. The tests set fields through one call and read
// them back through another, so they rely on each call reaching the same window.
QWidget *altri() { return WindowRegistry::create(QStringLiteral("TfrmAltri")); }
// Finds a child of the documents window by object name and type. QObject::findChild gives null
// when no child matches, so a misspelt name fails at the first use of the pointer.
template <typename T = QWidget>
T *field(const char *name) { return altri()->findChild<T *>(QString::fromLatin1(name)); }
// Reads a field through FieldRules rather than a widget's own text(). Line edits and labels are
// then compared the same way after a secondary window has loaded a card.
QString shown(const char *name) { return FieldRules::textOf(field(name)); }

// Clicks a command of the documents window, running `script` in the window it opens.
void openFrom(Fixture &fx, const char *command, std::function<void(QWidget *)> script)
{
    // Fixes the documents window as the parent that the command is clicked on, so the tests only
    // name the command and the script.
    SecondaryDrive::openFrom(fx, altri(), command, std::move(script));
}

// Four cards in file order: Lettera, Circolare, Verbale, Atto. Their production years are 2019,
// 2020, 2019 and 2018. "2019" also appears in Circolare's note and in Atto's references, so a year
// search has something to ignore. The flag is "Sì" on Lettera and Verbale, absent on Circolare and
// explicitly empty on Atto.
QList<Card> registry()
{
    return {
        document({{"Documento", "Lettera di incarico"}, {"DataPro", "05/02/2019"}, {"Produttore", "Studio Bianchi"},
                  {"Destinatario", "Mario Rossi"}, {"Protocollo", "123/A"}, {"Oggetto", "Incarico"},
                  {"DaCompletare", QStringLiteral("Sì")}}),
        document({{"Documento", "Circolare interna"}, {"DataPro", "01/01/2020"}, {"Produttore", "Direzione"},
                  {"Note", "rinvia alla circolare del 2019"}}),
        document({{"Documento", "Verbale di assemblea"}, {"DataPro", "12/12/2019"}, {"Produttore", "Condominio"},
                  {"Tipo", "Verbale"}, {"Classificazione", "Condominio"}, {"DaCompletare", QStringLiteral("Sì")}}),
        document({{"Documento", "Atto notarile"}, {"DataPro", "20/06/2018"}, {"Produttore", "Notaio Verdi"},
                  {"Riferimenti", "Rep. 2019"}, {"DaCompletare", QString()}}),
    };
}

}  // namespace

// Each slot builds its own Fixture, so no archive file or recorded message carries over from one
// test to the next.
class TestAltriWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    // search
    void searchWindow();
    void searchByYear();
    void searchCriteria_data();
    void searchCriteria();
    void lineLayout();
    void searchLoadsIntoAltri();
    void otherTagWritesNothing();
    void identicalLinesLoadTheLater();
    void searchPrintTitle();

    // to complete
    void toCompleteList();
    void toCompleteBuiltWhenCreated();
    void toCompleteLoadsOnlyAListedCard();

    // export
    void exportGrid();
    void exportFileIsByteExact();

    // printed card
    void printedCardReadBack();
    void printWindowLook();
};

// Stops the whole run at once if the documents window cannot be created, since every other slot
// goes through it.
void TestAltriWindows::initTestCase() { QVERIFY(altri()); }

// --- search ----------------------------------------------------------------------------------

void TestAltriWindows::searchWindow()
{
    Fixture fx;
    // The script runs while the search window is open as a modal window, and every check inside it
    // sees the window as the user would.
    openFrom(fx, "cmdTrova", [&](QWidget *w) {
        QCOMPARE(w->objectName(), QString("frmTrovaAltri"));
        QCOMPARE(w->windowTitle(), QString(" Trova documenti in archivio"));
        QCOMPARE(w->findChild<QLabel *>("lblMemory")->text(), QString("altri"));
        // Before any search, only the start panel shows; the results container appears after a
        // search, as searchByYear checks.
        QVERIFY(w->findChild<QWidget *>("panAvvio")->isVisible());
        QVERIFY(!w->findChild<QWidget *>("panContainer")->isVisible());
        QCOMPARE(w->focusWidget(), w->findChild<QWidget *>("txtDocumento"));
        QCOMPARE(w->findChild<QLabel *>("lblAttendere")->text(), QString("Ricerca schede in corso. Attendere..."));
        const QStringList criteria = {"txtDocumento", "txtProtocollo", "txtProduttore", "txtDataPro",
                                      "txtDestinatario", "txtOggetto", "txtTipo", "txtClassificazione",
                                      "txtRiferimenti", "txtNote"};
        for (const QString &c : criteria) {
            QVERIFY2(w->findChild<QLineEdit *>(c), qPrintable(c));
            // Each criterion has a companion named "eff" plus the criterion's name without its
            // three-letter prefix, e.g. txtDocumento pairs with effDocumento.
            QVERIFY2(w->findChild<QWidget *>("eff" + c.mid(3)), qPrintable(c));
        }
        // Enter goes round the criteria in their order: the search windows' table.
        TestSupport::click(w->findChild<QPushButton *>("btnAnnulla"));
        // Annulla closes the window without loading anything.
        QVERIFY(!w->isVisible());
    });
    // Exactly one modal window was opened, and it was the search window itself, with no message
    // box or nested window.
    QCOMPARE(fx.rec->modalWindows, QStringList{"frmTrovaAltri"});
}

void TestAltriWindows::searchByYear()
{
    // A slash and a year in the production date finds every document produced in that year,
    // and nothing else that mentions the year.
    Fixture fx;
    writeDocuments(fx, registry());
    openFrom(fx, "cmdTrova", [&](QWidget *w) {
        // The leading slash ties the year to the dd/mm/yyyy production date. Lettera (05/02/2019)
        // and Verbale (12/12/2019) match. Circolare's note and Atto's references also hold "2019",
        // and they are not listed.
        search(w, {{"txtDataPro", "/2019"}});
        QCOMPARE(names(list(w)), QStringList({"Lettera di incarico", "Verbale di assemblea"}));
        // The count in the summary label follows the number of lines found, here 2.
        QCOMPARE(w->findChild<QLabel *>("lblTrovate")->text(), QString("Il presente riepilogo contiene 2 schede."));
        QVERIFY(w->findChild<QWidget *>("panContainer")->isVisible());
        QVERIFY(!w->findChild<QWidget *>("panAvvio")->isVisible());
    });
}

// Each row gives the text typed into some criteria and the names expected in the list, in list
// order.
void TestAltriWindows::searchCriteria_data()
{
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QStringList>("found");
    // The expected names are alphabetical, while the file holds Lettera, Circolare, Verbale, Atto,
    // so the list is sorted by name.
    const QStringList all = {"Atto notarile", "Circolare interna", "Lettera di incarico", "Verbale di assemblea"};
    QTest::newRow("every criterion blank") << Typed{} << all;
    // Three spaces count as an empty criterion, so all four cards are listed as with no criteria.
    QTest::newRow("blanks only count as blank") << Typed{{"txtNote", "   "}} << all;
    QTest::newRow("name, any case") << Typed{{"txtDocumento", "LETTERA"}} << QStringList{"Lettera di incarico"};
    QTest::newRow("protocol") << Typed{{"txtProtocollo", "123"}} << QStringList{"Lettera di incarico"};
    // The producer matches regardless of case ("condominio" against "Condominio"). The bare year
    // 2019 matches 12/12/2019, so only Verbale meets both.
    QTest::newRow("producer and year together") << Typed{{"txtProduttore", "condominio"}, {"txtDataPro", "2019"}}
                                                << QStringList{"Verbale di assemblea"};
    // Criteria combine with AND: Verbale is from 2019, not 2018, and Atto, from 2018, has producer
    // Notaio Verdi, so nothing is found.
    QTest::newRow("two criteria, one unmet") << Typed{{"txtProduttore", "condominio"}, {"txtDataPro", "2018"}}
                                             << QStringList();
    // The references criterion ignores case, and "rep. 2019" finds Atto's "Rep. 2019".
    QTest::newRow("references") << Typed{{"txtRiferimenti", "rep. 2019"}} << QStringList{"Atto notarile"};
    QTest::newRow("notes") << Typed{{"txtNote", "circolare"}} << QStringList{"Circolare interna"};
    // Criteria match parts of words: "verb" and "condo" are found inside "Verbale" and
    // "Condominio".
    QTest::newRow("kind and classification") << Typed{{"txtTipo", "verb"}, {"txtClassificazione", "condo"}}
                                             << QStringList{"Verbale di assemblea"};
    QTest::newRow("subject") << Typed{{"txtOggetto", "incarico"}} << QStringList{"Lettera di incarico"};
    QTest::newRow("addressee") << Typed{{"txtDestinatario", "rossi"}} << QStringList{"Lettera di incarico"};
}

void TestAltriWindows::searchCriteria()
{
    QFETCH(Typed, typed);
    QFETCH(QStringList, found);
    Fixture fx;
    writeDocuments(fx, registry());
    openFrom(fx, "cmdTrova", [&](QWidget *w) {
        search(w, typed);
        QCOMPARE(names(list(w)), found);
    });
}

void TestAltriWindows::lineLayout()
{
    Fixture fx;
    // The name runs past 40 characters, and the protocol has blanks around it, to exercise cutting
    // and trimming in the list line.
    writeDocuments(fx, {document({{"Documento", "Relazione tecnica sullo stato dei lavori del cantiere"},
                                  {"DataPro", "05/02/2019"}, {"Produttore", "Ing. Neri"},
                                  {"Destinatario", "Comune"}, {"Protocollo", " 7/B "}})});
    openFrom(fx, "cmdTrova", [&](QWidget *w) {
        search(w, {});
        const QStringList l = lines(list(w));
        QCOMPARE(l.size(), 1);
        // In the list line, the name is cut to its first 40 characters and the producer and
        // addressee are padded to 30. The protocol is printed trimmed, so " 7/B " becomes "7/B".
        QCOMPARE(l.first(), QString("Relazione tecnica sullo stato dei lavori") + "  Data: 05/02/2019" + "  Da: " +
                                QString("Ing. Neri").leftJustified(30) + "  A: " + QString("Comune").leftJustified(30) +
                                "  Prot. n. 7/B");
        // Worked length: 40 name + 8 for "  Data: " + 10 date + 6 for "  Da: " + 30 + 5 for "  A:
        // " + 30 + 11 for "  Prot. n. " + 3 for "7/B" = 143.
        QCOMPARE(l.first().size(), 40 + 8 + 10 + 6 + 30 + 5 + 30 + 11 + 3);
        // The name cut at 40 still loads its card.
        doubleClickRow(list(w), 0);
    });
    // The documents window gets the full 54-character name from the archive, not the 40 characters
    // shown in the line.
    QCOMPARE(shown("txtDocumento"), QString("Relazione tecnica sullo stato dei lavori del cantiere"));
}

void TestAltriWindows::searchLoadsIntoAltri()
{
    Fixture fx;
    Card wanted = document({{"Documento", "Verbale"}, {"DataPro", "12/12/2019"}, {"Produttore", "Condominio"},
                            {"DataDes", "13/12/2019"}, {"Note", " da archiviare "}, {"Copia", "/scan/verbale.pdf"},
                            {"DaCompletare", QStringLiteral("Sì")}, {"File02", "/allegati/firma.png"},
                            {"Desc02", "Firma"}});
    // Circolare and Atto have no "verbale" in their names, so the search lists only the wanted
    // card, which lies third in the file.
    writeDocuments(fx, {registry().at(1), registry().at(3), wanted});
    altri()->show();
    // A value typed on screen before the search. The loaded card has no subject, so loading must
    // clear it rather than keep it.
    FieldRules::setTextOf(field("txtOggetto"), "scritto a mano");
    openFrom(fx, "cmdTrova", [&](QWidget *w) {
        search(w, {{"txtDocumento", "verbale"}});
        QCOMPARE(list(w)->model()->rowCount(), 1);
        doubleClickRow(list(w), 0);
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(shown("txtDocumento"), QString("Verbale"));
    QCOMPARE(shown("txtDataDes"), QString("13/12/2019"));
    // The note is saved as " da archiviare " and loaded trimmed.
    QCOMPARE(shown("txtNote"), QString("da archiviare"));
    QCOMPARE(shown("txtOggetto"), QString());
    QCOMPARE(shown("txtCopia"), QString("/scan/verbale.pdf"));
    // The open button follows the digital copy: the card has a Copia path, so it is enabled.
    QVERIFY(field<QPushButton>("btnApri")->isEnabled());
    QVERIFY(field<QCheckBox>("chkDaCompletare")->isChecked());
    QCOMPARE(shown("lblFile02"), QString("/allegati/firma.png"));
    QCOMPARE(shown("lblDesc02"), QString("Firma"));
    // The position is the card's 1-based place in the file: third of three.
    QCOMPARE(shown("lblPosizione"), QString("3"));
    altri()->hide();
}

void TestAltriWindows::otherTagWritesNothing()
{
    Fixture fx;
    writeDocuments(fx, registry());
    FieldRules::setTextOf(field("txtDocumento"), "invariato");
    // Blanking the position makes any load visible, since a loaded card would set it.
    FieldRules::setTextOf(field("lblPosizione"), QString());
    bool closed = false;
    // The script is queued before the window is run directly, because runSecondary opens it as a
    // modal window and the script is what drives it.
    fx.rec->modalScripts.enqueue([&](QWidget *w) {
        search(w, {});
        QCOMPARE(list(w)->model()->rowCount(), 4);
        doubleClickRow(list(w), 0);
        // Records whether the double click still closed the window, since the tag only stops the
        // write, not the closing.
        closed = !w->isVisible();
    });
    // The setup lambda changes the window's memory tag from "altri", which the window shows when
    // opened from the documents window, to another value before it is shown.
    Platform::runSecondary<TfrmTrovaAltri>(altri(), [](TfrmTrovaAltri &w) {
        w.findChild<QLabel *>("lblMemory")->setText("diplomi");
    });
    QVERIFY(closed);
    // With the other tag, the double click leaves the documents window as it was: its name stays
    // "invariato" and no position is set.
    QCOMPARE(shown("txtDocumento"), QString("invariato"));
    QCOMPARE(shown("lblPosizione"), QString());
}

void TestAltriWindows::identicalLinesLoadTheLater()
{
    Fixture fx;
    const Fields same = {{"Documento", "Copia"}, {"DataPro", "01/01/2021"}, {"Produttore", "Uguale"}};
    // Two cards with the same name, date and producer give identical list lines; only their notes
    // tell which one was loaded.
    Card first = document(same), later = document(same);
    first.setText("Note", "prima");
    later.setText("Note", "dopo");
    // The identical cards lie first and third in the file, with another card between them.
    writeDocuments(fx, {first, registry().first(), later});
    // Both rows are tried, and either line loads the later card in the file, the one at position 3
    // with note "dopo".
    for (int row : {0, 1}) {
        // Clearing the note before each round keeps the first round's load from satisfying the
        // second.
        FieldRules::setTextOf(field("txtNote"), QString());
        openFrom(fx, "cmdTrova", [&](QWidget *w) {
            search(w, {{"txtDocumento", "copia"}});
            QCOMPARE(list(w)->model()->rowCount(), 2);
            QCOMPARE(lines(list(w)).at(0), lines(list(w)).at(1));
            doubleClickRow(list(w), row);
        });
        QCOMPARE(shown("txtNote"), QString("dopo"));
        QCOMPARE(shown("lblPosizione"), QString("3"));
    }
}

void TestAltriWindows::searchPrintTitle()
{
    Fixture fx;
    writeDocuments(fx, registry());
    openFrom(fx, "cmdTrova", [&](QWidget *w) {
        // Without a slash the year still selects Lettera and Verbale, which the print lists in
        // list order after the title.
        search(w, {{"txtDataPro", "2019"}});
        TestSupport::click(w->findChild<QPushButton *>("btnStampa"));
    });
    // One print job, made from the search window's own list.
    QCOMPARE(fx.rec->printedText.size(), 1);
    const QStringList printed = fx.rec->printedText.first().split('\n');
    QCOMPARE(printed.first(), QString("Riepilogo documenti"));
    QVERIFY(printed.at(1).startsWith("Lettera di incarico"));
    QVERIFY(printed.at(2).startsWith("Verbale di assemblea"));
}

// --- to complete -----------------------------------------------------------------------------

void TestAltriWindows::toCompleteList()
{
    Fixture fx;
    QList<Card> cards = registry();
    // A lower-case flag is left out of the list, since only an exact "Sì" counts.
    cards.append(document({{"Documento", "Flag minuscolo"}, {"DaCompletare", QStringLiteral("sì")}}));
    // Blanks around the flag are trimmed before it is compared, so this card is listed.
    cards.append(document({{"Documento", "Flag con spazi"}, {"DaCompletare", QStringLiteral(" Sì ")}}));
    writeDocuments(fx, cards);
    openFrom(fx, "cmdDaCompletare", [&](QWidget *w) {
        QCOMPARE(w->objectName(), QString("frmDaCompletare"));
        QCOMPARE(w->windowTitle(), QString(" Riepilogo documenti da completare"));
        QVERIFY(!w->findChild<QLabel *>("lblTrovate"));
        QVERIFY(!w->findChild<QLabel *>("lblMemory"));
        // Only the cards whose flag, trimmed, is exactly "Sì"; sorted.
        QCOMPARE(names(list(w)), QStringList({"Flag con spazi", "Lettera di incarico", "Verbale di assemblea"}));
        QCOMPARE(w->focusWidget(), w->findChild<QWidget *>("txtTrova"));
        // The find box: Enter moves to "Trova", which selects the first line holding the key.
        auto *find = w->findChild<QLineEdit *>("txtTrova");
        TestSupport::typeInto(find, "verbale");
        // Return in the find box only moves focus to Trova. The selection comes from clicking
        // Trova.
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(w->focusWidget(), w->findChild<QWidget *>("btnTrova"));
        TestSupport::click(w->findChild<QPushButton *>("btnTrova"));
        // In the sorted list the rows are Flag con spazi, Lettera, Verbale, so "verbale" selects
        // row 2.
        QCOMPARE(list(w)->currentIndex().row(), 2);
        TestSupport::click(w->findChild<QPushButton *>("btnStampa"));
        TestSupport::click(w->findChild<QPushButton *>("btnChiudi"));
        QVERIFY(!w->isVisible());
    });
    // The to-complete print has its own title line, unlike the search window's "Riepilogo
    // documenti".
    QCOMPARE(fx.rec->printedText.size(), 1);
    QCOMPARE(fx.rec->printedText.first().split('\n').first(), QString("Riepilogo documenti da completare"));
}

void TestAltriWindows::toCompleteBuiltWhenCreated()
{
    // The list shows the archive as it was when the window was created; a card saved with the
    // box ticked shows from the next opening on.
    Fixture fx;
    writeDocuments(fx, registry());
    openFrom(fx, "cmdDaCompletare", [&](QWidget *w) {
        // The archive is rewritten while the window is open, with one unflagged card. The list
        // still holds the two rows it was built with.
        writeDocuments(fx, {registry().at(1)});
        QCOMPARE(list(w)->model()->rowCount(), 2);
    });
    QList<Card> cards = registry();
    // The flags are swapped: Circolare gains "Sì" and Lettera gets "No". The next opening lists
    // Circolare and Verbale, sorted.
    cards[1].setText("DaCompletare", QStringLiteral("Sì"));
    cards[0].setText("DaCompletare", QStringLiteral("No"));
    writeDocuments(fx, cards);
    openFrom(fx, "cmdDaCompletare", [&](QWidget *w) {
        QCOMPARE(names(list(w)), QStringList({"Circolare interna", "Verbale di assemblea"}));
    });
}

void TestAltriWindows::toCompleteLoadsOnlyAListedCard()
{
    // A card left out of the list lies later in the file with the same line as the listed one:
    // the double click loads the card that the line stands for, never the one the list left out.
    Fixture fx;
    const Fields same = {{"Documento", "Gemello"}, {"DataPro", "02/02/2022"}, {"Produttore", "Anonimo"}};
    Card listed = document(same);
    listed.setText("DaCompletare", QStringLiteral("Sì"));
    listed.setText("Note", "quello elencato");
    Card twin = document(same);
    twin.setText("Note", "quello escluso");
    // File order: Circolare at 1, the listed card at 2, its unflagged twin at 3. The twin's line
    // is identical to the listed card's line.
    writeDocuments(fx, {registry().at(1), listed, twin});
    openFrom(fx, "cmdDaCompletare", [&](QWidget *w) {
        QCOMPARE(list(w)->model()->rowCount(), 1);
        doubleClickRow(list(w), 0);
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(shown("txtNote"), QString("quello elencato"));
    // Position 2 proves the listed card was loaded. The search window, given identical lines,
    // loads the later card instead, as identicalLinesLoadTheLater shows.
    QCOMPARE(shown("lblPosizione"), QString("2"));
    QVERIFY(field<QCheckBox>("chkDaCompletare")->isChecked());
}

// --- export ----------------------------------------------------------------------------------

namespace {

// One export column: the grid component's name, its header bytes, its width in the grid, whether
// its cells can be edited, and its width in the exported file.
struct Col {
    const char *component;
    QByteArray header;  // Windows-1252, the same in the grid and in the file
    int width;
    bool editable;
    // The file width can differ from the grid width: Protocollo is 160 in the grid and 200 in the
    // file.
    int fileWidth;
};

// 22 columns in grid and file order. The grid holds a number column before them, and the indices
// in exportFile count from Documento as 0.
const QList<Col> &columns()
{
    // A function-local static, built once on first call and shared by header() and exportGrid.
    static const QList<Col> c = {
        {"colDocumento", "Documento", 300, false, 300},
        {"colProtocollo", "Protocollo n.", 160, false, 200},
        {"colProduttore", "Produttore", 250, false, 250},
        {"colIndirizzoPro", "Indirizzo produttore", 300, false, 250},
        {"colDataPro", "Data produzione", 180, true, 200},
        {"colDestinatario", "Destinatario", 250, true, 250},
        {"colIndirizzoDes", "Indirizzo destinatario", 300, false, 250},
        {"colDataDes", "Data ricezione", 180, false, 200},
        {"colOggetto", "Oggetto", 350, false, 400},
        {"colTipo", "Tipo documento", 250, false, 250},
        {"colClassificazione", "Classificazione", 250, true, 250},
        {"colFascicolo", "Fascicolo contenitore", 250, true, 300},
        {"colFormato", "Formato", 200, false, 250},
        {"colPagine", "N. pagine", 180, false, 200},
        {"colAllegati", "Allegati", 300, true, 300},
        {"colRiferimenti", "Riferimenti", 300, false, 300},
        {"colLivello", "Livello di riservatezza", 250, false, 250},
        {"colSoftware", "Software di produzione", 250, false, 250},
        {"colLuogo", "Luogo conservazione", 250, true, 250},
        {"colSoggetti", "Soggetti citati nel documento", 300, true, 400},
        {"colNote", "Note", 300, true, 400},
        {"colDaCompletare", "Da completare", 120, true, 120},
    };
    return c;
}

QByteArray header()
{
    QList<XlsExpect::Header> h;
    for (const Col &c : columns())
        h.append({c.header, c.fileWidth});
    // The expected file starts with the sheet head titled "Altri Documenti", followed by a header
    // row that uses the file widths, not the grid widths.
    return XlsExpect::head("Altri Documenti") + XlsExpect::headerRow(h);
}

// A card with every field filled, one whose texts HTML would read, and one with a name only.
QList<Card> exportArchive()
{
    // The first card has blanks around its name and non-ASCII letters and a euro sign in Soggetti
    // and Note. It also has a copy and an attachment, which must not be exported.
    return {
        document({{"Documento", " Lettera di incarico "}, {"Protocollo", "123/A"}, {"Produttore", "Studio Bianchi"},
                  {"IndirizzoPro", "Via Roma 1"}, {"DataPro", "05/02/2019"}, {"Destinatario", "Mario Rossi"},
                  {"IndirizzoDes", "Corso Italia 5"}, {"DataDes", "07/02/2019"}, {"Oggetto", "Incarico"},
                  {"Tipo", "Lettera"}, {"Classificazione", "Contratti"}, {"Fascicolo", "Pratica 7"},
                  {"Formato", "A4"}, {"Pagine", "3"}, {"Allegati", "Preventivo"}, {"Riferimenti", "Prot. 99"},
                  {"Livello", "Riservato"}, {"Software", "Writer"}, {"Luogo", "Armadio 2"},
                  {"Soggetti", QStringLiteral("Città di Torino")}, {"Note", QStringLiteral("Più copie €")},
                  {"Copia", "/scansioni/lettera.pdf"}, {"DaCompletare", QStringLiteral("Sì")},
                  {"File01", "/allegati/a.pdf"}, {"Desc01", "allegato"}}),
        document({{"Documento", "Tom & Jerry <b>"}, {"Protocollo", "A&B"}, {"Note", "x > y"},
                  {"Oggetto", "<script>"}}),
        document({{"Documento", "Solo nome"}, {"DaCompletare", QString()}}),
    };
}

QByteArray exportFile()
{
    // Every cell starts empty, and only the fields a card holds are filled: 0 Documento, 1
    // Protocollo, 8 Oggetto, 20 Note, 21 the flag.
    QList<QByteArray> second(22), third(22);
    // &, < and > are written as HTML entities, so "Tom & Jerry <b>" becomes "Tom &amp; Jerry
    // &lt;b&gt;".
    second[0] = "Tom &amp; Jerry &lt;b&gt;";
    second[1] = "A&amp;B";
    second[8] = "&lt;script&gt;";
    second[20] = "x &gt; y";
    // The second card's fields don't name the flag, and it exports "No". The third card, given an
    // empty flag, exports an empty cell.
    second[21] = "No";
    third[0] = "Solo nome";
    // The first row has its name trimmed. Its non-ASCII characters are single Windows-1252 bytes,
    // as in the headers. No copy or attachment path appears.
    return header() +
           XlsExpect::dataRow({"Lettera di incarico", "123/A", "Studio Bianchi", "Via Roma 1", "05/02/2019",
                               "Mario Rossi", "Corso Italia 5", "07/02/2019", "Incarico", "Lettera", "Contratti",
                               "Pratica 7", "A4", "3", "Preventivo", "Prot. 99", "Riservato", "Writer", "Armadio 2",
                               "Citt\xe0 di Torino", "Pi\xf9 copie \x80", "S\xec"}) +
           XlsExpect::dataRow(second) + XlsExpect::dataRow(third) + XlsExpect::tail();
}

}  // namespace

void TestAltriWindows::exportGrid()
{
    Fixture fx;
    writeDocuments(fx, exportArchive());
    openFrom(fx, "cmdEsporta", [&](QWidget *w) {
        // The window, its number column and its help: the export windows' table.
        QTableView *g = grid(w);
        // Compares each grid column's component, header and width against the table above.
        compareColumns(g, columns());
        for (int i = 0; i < columns().size(); ++i)
            QCOMPARE(bool(g->model()->index(0, i + 1).flags() & Qt::ItemIsEditable), columns().at(i).editable);
        QCOMPARE(g->model()->rowCount(), 3);
        // The number column counts from 1, so the third row shows "3".
        QCOMPARE(cellText(g, 2, "colNum"), QString("3"));
        QCOMPARE(cellText(g, 0, "colDocumento"), QString("Lettera di incarico"));
        QCOMPARE(cellText(g, 0, "colDaCompletare"), QStringLiteral("Sì"));
        QCOMPARE(cellText(g, 1, "colDaCompletare"), QString("No"));
        QCOMPARE(cellText(g, 2, "colDaCompletare"), QString());
        // Neither the digital copy nor the attachments are shown.
        for (int c = 0; c < g->model()->columnCount(); ++c)
            for (int r = 0; r < 3; ++r) {
                const QString t = g->model()->index(r, c).data().toString();
                // Every cell of every row is checked, so neither paths nor the attachment's
                // description leak into any column.
                QVERIFY2(!t.contains("/scansioni") && !t.contains("/allegati") && t != "allegato", qPrintable(t));
            }
    });
}

void TestAltriWindows::exportFileIsByteExact()
{
    Fixture fx;
    writeDocuments(fx, exportArchive());
    // The old file is far longer than the new export. The byte-exact comparison therefore also
    // shows the file was replaced, not partly overwritten with its old tail kept.
    fx.writeFile("Altri_Documenti.xls", QByteArray(50000, 'x'));  // an earlier export is overwritten
    // An edit reaching the file and not the archive: the export windows' table.
    openFrom(fx, "cmdEsporta", [&](QWidget *w) { clickExport(w); });
    QCOMPARE(fx.readFile("Altri_Documenti.xls"), exportFile());
    // Two messages: the question before exporting and the success question after it.
    QCOMPARE(fx.rec->messages.size(), 2);
    QCOMPARE(fx.rec->messages.at(0).text,
             QString("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede "
                     "presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?"));
    QCOMPARE(fx.rec->messages.at(1).text, QString("Le schede in archivio sono state esportate con successo.\r\n\r\n"
                                                  "Si vuole aprire il file di Excel?"));
    // The exported file is opened once, by its full path in the fixture folder.
    QCOMPARE(fx.rec->opened, QStringList({fx.path("Altri_Documenti.xls")}));
    // The grid edits reach only the file: the archive still equals what was written at the start.
    QCOMPARE(fx.readFile("Archivio_Documenti.pro"), archive(exportArchive()));
}

// --- printed card ----------------------------------------------------------------------------

void TestAltriWindows::printedCardReadBack()
{
    Fixture fx;
    // Records the print as PDF files in the fixture's folder, so the printed card can be read back
    // as text.
    TestSupport::PdfRecorder rec(fx.dir.path());
    // Label and field pairs in the order the card is printed. expectedCard builds the expected
    // lines from them.
    const QList<QPair<QString, const char *>> rows = {
        {"Documento:", "txtDocumento"},
        {"Protocollo n.", "txtProtocollo"},
        {"Produttore:", "txtProduttore"},
        {"Indirizzo produttore:", "txtIndirizzoPro"},
        {"Data produzione:", "txtDataPro"},
        {"Destinatario:", "txtDestinatario"},
        {"Indirizzo destinatario:", "txtIndirizzoDes"},
        {"Data ricezione:", "txtDataDes"},
        {"Oggetto:", "txtOggetto"},
        {"Tipo documento:", "txtTipo"},
        {"Classificazione:", "txtClassificazione"},
        {"Fascicolo contenitore:", "txtFascicolo"},
        {"Formato:", "txtFormato"},
        {"N. pagine:", "txtPagine"},
        {"Allegati:", "txtAllegati"},
        {"Riferimenti:", "txtRiferimenti"},
        {"Livello di riservatezza:", "txtLivello"},
        {"Software di produzione:", "txtSoftware"},
        {"Luogo conservazione:", "txtLuogo"},
        {"Soggetti citati:", "txtSoggetti"},
        {"Note:", "txtNote"},
    };
    // The fields as they stand on the screen, never saved, some with blanks around them and one
    // left empty; the digital copy and the flag are not printed.
    QMap<QString, QString> values;
    int n = 0;
    for (const auto &r : rows)
        values.insert(QString::fromLatin1(r.second), QStringLiteral("Valore %1").arg(++n));
    values["txtDocumento"] = "  Lettera di incarico  ";
    values["txtDataPro"] = "05/02/2019";
    values["txtNote"] = QStringLiteral("Più copie & note <b>");
    // One field left empty, to check that its label still prints with no value.
    values["txtAllegati"] = QString();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        FieldRules::setTextOf(altri()->findChild<QWidget *>(it.key()), it.value());
    // The copy path and the flag are set on screen so their absence from the page can be checked
    // below.
    FieldRules::setTextOf(field("txtCopia"), "/scansioni/segreto.pdf");
    field<QCheckBox>("chkDaCompletare")->setChecked(true);

    bool closed = false;
    // The queued script drives the print window that cmdStampa opens, and records whether Stampa
    // closed it.
    rec.modalScripts.enqueue([&](QWidget *w) {
        QCOMPARE(w->objectName(), QString("frmStampaAltri"));
        QCOMPARE(w->windowTitle(), QString(" Stampa scheda"));
        QCOMPARE(w->findChild<QLabel *>("lblTitolo")->text(), QString("Stampa scheda corrente"));
        TestSupport::click(w->findChild<QPushButton *>("btnStampa"));
        closed = !w->isVisible();
    });
    TestSupport::click(altri()->findChild<QWidget *>("cmdStampa"));
    QVERIFY(closed);
    // No message box, so printing neither saved the card nor complained about its unsaved values.
    QVERIFY(rec.messages.isEmpty());
    // One print job, named "Scheda Documento".
    QCOMPARE(rec.printed, QStringList{"Scheda Documento"});
    QCOMPARE(rec.pdfs.size(), 1);
    const QStringList pages = TestSupport::pdfPages(rec.pdfs.first());
    // Twenty-one rows and a title fit on one page.
    QCOMPARE(pages.size(), 1);
    QCOMPARE(printedLines(pages.first()), expectedCard(QStringLiteral("SCHEDA RIASSUNTIVA DEL DOCUMENTO"), rows, values));
    QVERIFY(!pages.first().contains("segreto"));
    // The flag's text "Sì" appears nowhere on the page.
    QVERIFY(!pages.first().contains(QStringLiteral("Sì")));
    // The window's fields are left as they were.
    QCOMPARE(shown("txtDocumento"), QString("  Lettera di incarico  "));
}

// The print window's own look: its title bold, 16, brown, and a printer picture beside the
// explanation.
void TestAltriWindows::printWindowLook()
{
    Fixture fx;
    // Set inside the script, so a command that never opened the window fails instead of passing
    // with no checks run.
    bool ran = false;
    openFrom(fx, "cmdStampa", [&](QWidget *w) {
        ran = true;
        auto *title = w->findChild<QLabel *>("lblTitolo");
        QVERIFY(title);
        QCOMPARE(title->text(), QString("Stampa scheda corrente"));
        QVERIFY(title->font().bold());
        QCOMPARE(title->font().pointSize(), 16);
        // The title's text colour, compared by its RGB components.
        QCOMPARE(title->palette().color(QPalette::WindowText), QColor(0xA5, 0x2A, 0x2A));
        const QList<PictureView *> pictures = w->findChildren<PictureView *>();
        QCOMPARE(pictures.size(), 1);
        QVERIFY(pictures.first()->isVisible());
        // At least 48 by 48 pixels, so the picture isn't squeezed to nothing.
        QVERIFY(pictures.first()->width() >= 48 && pictures.first()->height() >= 48);
        // Beside the seven lines, right of them.
        const QLabel *line = w->findChild<QLabel *>("lblRiga4");
        // The picture's left edge lies past the right edge of the fourth line label.
        QVERIFY(pictures.first()->geometry().left() > line->geometry().right());
    });
    QVERIFY(ran);
}

// QTEST_MAIN builds the QApplication and runs the slots in declaration order, initTestCase first.
QTEST_MAIN(TestAltriWindows)
#include "tst_altriwindows.moc"
