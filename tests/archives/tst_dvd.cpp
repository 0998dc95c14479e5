// The DVD record window driven as a user would, checked against the bytes of DVD.pro.
#include "DVDFixture.h"
#include "RecordDrive.h"
#include "archives/dvd/DVD.h"
#include "core/Languages.h"
#include "dialogs/AllegaCartella.h"
#include "dialogs/Calendario.h"
#include "widgets/ClickImage.h"
#include "widgets/FieldRules.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace DVDFixture;
using Platform::MsgKind;
using TestSupport::Fixture;

namespace {

// Bytes in one card of DVD.pro; the last slot, the third attachment description, starts at 3383
// and takes a length byte plus 250 characters, so 3383 + 251 = 3634.
const int S = 3634;  // size of a DVD card

// The messages below are compared in full with what the window reports, so every character counts,
// including the "\n\r\n\r" breaks.
const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i "
    "privilegi di scrittura nella cartella di installazione del programma.");
const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kUpdated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kTitleMissing =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il titolo del DVD.");
const QString kCodeMissing =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice identificativo del DVD.");
const QString kDupNeedsSaved = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");
const QString kDuplicated = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine premere Salva per "
    "inserire la scheda in archivio.");
const QString kNoTitle = QStringLiteral(
    "Attenzione: per poter effettuare una ricerca sul Web è necessario compilare il campo relativo al titolo del DVD.");
const QString kNoSearch = QStringLiteral(
    "Attenzione: il sistema non permette di collegarsi al motore di ricerca di Google.\n\r\n\r"
    "Accertarsi che la propria connessione a Internet funzioni correttamente.");

// A slot of the card written by hand: its length byte at `offset`, then the Windows-1252 text.
void put(QByteArray &card, int offset, const QByteArray &text)
{
    // The length byte holds the text's size; texts of up to 250 characters fit in one byte.
    card[offset] = char(text.size());
    // The text replaces exactly as many bytes as it has, so the card keeps its length and the
    // bytes after the text stay as they were (zero in a card built from zeros).
    card.replace(offset + 1, text.size(), text);
}

// The trimmed text of a field of card `p` in `file`.
QString stored(const QByteArray &file, int p, const char *field)
{
    // Card p starts at byte p × S; card 2, for example, starts at 7268. The qint64 keeps that
    // product wide.
    return CardView(&DVD::layout(), file.constData() + qint64(p) * S).text(QString::fromLatin1(field));
}

// The fields of the Enter chain, in their order; the loan date ends it.
const QStringList kChain = {
    "txtTitolo", "txtCodice", "txtScaffale", "txtRegia", "txtNazione", "txtProtagonista", "txtAnno",
    "txtDurata", "txtGenere", "txtGiudizio", "txtDistribuzione", "txtSceneggiatura", "txtCollana",
    "txtPrezzo", "txtCast", "txtContenuti", "txtOriginale", "txtLingua", "txtAltreLingue",
    "txtSottotitoli", "txtPremi", "txtNote", "txtPrestato", "txtScadenza",
};

}  // namespace

// The test drives the window only through the helpers it inherits (get, type, click, text,
// focused, pos, messages, hover, pressInDate), and it reads the archive back as raw bytes.
class TestDVD : public QObject, RecordDrive<ClickImage> {
    Q_OBJECT

    QByteArray file() { return fx->readFile("DVD.pro"); }
    // Presses `key` in the loan date, given the focus first.
    QString pressInLoanDate(int key, const QDate &pick = QDate())
    {
        // The picker opens from a key pressed in the loan date, so that field has to hold the
        // focus first.
        QWidget *field = get("txtScadenza");
        field->setFocus();
        // The result is the tag of the picker that opened, and it is empty when none did. A null
        // pick, the default, closes the picker with no date chosen.
        return pressInDate(field, key, pick);
    }

private slots:
    // Qt Test runs initTestCase once before everything else, and runs init before and cleanup
    // after each test function and each data row.
    void initTestCase();
    void init();
    void cleanup();

    void creation();
    void comboLists();
    // Each _data function adds the rows that its test function then runs once per row.
    void typingLimits_data();
    void typingLimits();
    void hints();
    void showingStartsBlank();
    void savedBytes();
    void requiredFields_data();
    void requiredFields();
    void updateInPlaceAndLoading();
    void duplicateLentVoidCard();
    void duplicateFailures();
    void loanDateFromThePickerOnly();
    void enterChain();
    void webSearchByTitle_data();
    void webSearchByTitle();
    void webSearchWarnings();
    void attachments();
    void help();
    void secondaryWindows();
    void exitShowsStartMenu();
};

void TestDVD::initTestCase()
{
    // This is done before the window opens; exitShowsStartMenu later checks that `menu` is visible
    // after leaving the window.
    TestSupport::standInStartMenu();
    open(dvdWindow(), "frmDVD");
    // The window that open finds must be the DVD window class itself, so the casts in the tests
    // hold.
    QVERIFY(qobject_cast<TfrmDVD *>(w));
}

void TestDVD::init()
{
    // Every test starts from a freshly shown window. Tests such as requiredFields rely on this
    // when they expect no messages and no DVD.pro.
    showFresh();
}

void TestDVD::cleanup()
{
    // The archive and the recorded messages a test leaves behind must not reach the next test.
    hideAndClear();
}

void TestDVD::creation()
{
    // The title starts with a blank, and the comparison is exact.
    QCOMPARE(w->windowTitle(), QString(" Velmora Pro 3.0 - Archivio DVD"));
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    // Each of these 15 controls must exist as a ClickImage. QVERIFY2 names the one that is
    // missing.
    for (const char *name : {"cmdNuovo", "cmdDuplica", "cmdSalva", "cmdTrova", "cmdFile", "cmdStampa", "cmdPrimo",
                             "cmdIndietro", "cmdAvanti", "cmdUltimo", "cmdEsporta", "cmdDisponibili", "cmdGuida",
                             "cmdEsci", "btnGoogle"})
        QVERIFY2(get<ClickImage>(name), name);
    // No Dewey table and no today button beside the loan date.
    QVERIFY(!w->findChild<QWidget *>("btnDewey"));
    QVERIFY(!w->findChild<QWidget *>("btnScadenza"));
    // Because the field is read-only, keys never type a date into it; a date comes only from the
    // picker, as loanDateFromThePickerOnly checks.
    QVERIFY(get<QLineEdit>("txtScadenza")->isReadOnly());
    QCOMPARE(get<QCheckBox>("chkAnnullata")->text(), QString("Annullata"));
    // The validation flag is a hidden label whose default is "No", and it is saved in the card's
    // slot at offset 276.
    auto *convalida = get<QLabel>("txtConvalida");
    QVERIFY(convalida->isHidden());
    QCOMPARE(convalida->text(), QString("No"));
    for (const char *name : {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
        QVERIFY2(get<QLabel>(name) && get<QLabel>(name)->isHidden(), name);
    // A yellow rectangle behind every field of the Enter chain.
    for (const QString &name : kChain) {
        // Removing the "txt" prefix gives the rectangle's name; "txtTitolo", for example, becomes
        // "effTitolo".
        auto *eff = w->findChild<QFrame *>("eff" + name.mid(3));
        QVERIFY2(eff, qPrintable(name));
        QWidget *field = w->findChild<QWidget *>(name);
        // Visibility is checked only after the field takes the focus, so the rectangle must show
        // while its field is focused.
        field->setFocus();
        QVERIFY2(eff->isVisible(), qPrintable(name));
    }
}

void TestDVD::comboLists()
{
    auto *genre = get<QComboBox>("txtGenere");
    QVERIFY(genre->isEditable());
    QStringList genres;
    for (int i = 0; i < genre->count(); ++i)
        genres << genre->itemText(i);
    // Besides the count, the first, last and three middle entries fix the order of the list.
    QCOMPARE(genres.size(), 31);
    QCOMPARE(genres.first(), QString("Animazione"));
    QCOMPARE(genres.at(12), QString("Favola per bambini"));
    QCOMPARE(genres.at(17), QString("Hobby e sport"));
    QCOMPARE(genres.at(29), QString("Video amatoriale"));
    QCOMPARE(genres.last(), QString("Western"));

    // The books' language list, shared.
    auto *language = get<QComboBox>("txtLingua");
    QVERIFY(language->isEditable());
    QStringList languages;
    for (int i = 0; i < language->count(); ++i)
        languages << language->itemText(i);
    QCOMPARE(languages.size(), 213);
    // The language list must match Languages::all() entry for entry, not just in size.
    QCOMPARE(languages, Languages::all());

    // Any text can be typed; Enter adds nothing to the lists.
    type("txtGenere", "Docufiction");
    // Return in the combo's edit must neither add "Docufiction" nor change the text. It only moves
    // along the Enter chain, where the judgement follows the genre.
    QTest::keyClick(genre, Qt::Key_Return);
    QCOMPARE(text("txtGenere"), QString("Docufiction"));
    QCOMPARE(genre->count(), 31);
    QCOMPARE(focused(), QString("txtGiudizio"));
}

void TestDVD::typingLimits_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("limit");
    // Each limit matches the slot in the card. The year slot, for example, runs from 483 to 488:
    // one length byte and 4 characters.
    QTest::newRow("year") << "txtAnno" << 4;
    QTest::newRow("code") << "txtCodice" << 24;
    QTest::newRow("running time") << "txtDurata" << 30;
    QTest::newRow("price") << "txtPrezzo" << 30;
    // The awards take 30 characters on screen although their slot holds 50.
    QTest::newRow("awards") << "txtPremi" << 30;
    QTest::newRow("borrower") << "txtPrestato" << 120;
    QTest::newRow("genre, a combo edit") << "txtGenere" << 50;
    QTest::newRow("language, a combo edit") << "txtLingua" << 30;
    QTest::newRow("notes") << "txtNote" << 250;
}

void TestDVD::typingLimits()
{
    QFETCH(QString, field);
    QFETCH(int, limit);
    // Saving needs both a title and a code (see requiredFields), so both are filled before the
    // save.
    type("txtTitolo", "Limiti");
    type("txtCodice", "L-1");
    const QByteArray name = field.toLatin1();
    get(name.constData())->setFocus();
    // Three characters more than the limit are typed. For the year that means 7 keys, and only 4
    // must stay.
    QTest::keyClicks(get(name.constData()), QString(limit + 3, QLatin1Char('7')));
    const QString typed = text(name.constData());
    QCOMPARE(typed.size(), limit);
    click("cmdSalva");
    QCOMPARE(messages().last().text, kInserted);
    // Dropping "txt" gives the slot name, for example "Anno". The sevens have no blanks, so the
    // trimmed stored text must equal what the field kept.
    QCOMPARE(stored(file(), 0, name.mid(3).constData()), typed);
}

void TestDVD::hints()
{
    // panInfo is the strip where each control's hint appears on hover.
    auto *strip = get<QLabel>("panInfo");
    const QList<QPair<const char *, QString>> hints = {
        {"cmdNuovo", "Predispone la schermata per l'inserimento di una nuova scheda."},
        {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdTrova", "Trova una scheda in archivio."},
        {"cmdFile", "Allega file alla scheda corrente."},
        {"cmdStampa", "Stampa la scheda corrente."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdDisponibili", "Trova un DVD in archivio fra quelli disponibili per il prestito."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"btnGoogle", "Cerca sul Web, tramite Google, informazioni relative al DVD con il titolo indicato."},
        {"chkAnnullata", "Contrassegna la scheda del DVD come annullata per escluderla dai risultati di ricerca."},
        {"txtScadenza", "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario."},
    };
    for (const auto &h : hints) {
        // Each hover must replace the strip's text with that control's hint.
        hover(get(h.first));
        QCOMPARE(strip->text(), h.second);
    }
    // Another field and the labels above the fields leave the strip as it is; the main panel
    // empties it.
    hover(get("txtRegia"));
    // The last hint was the loan date's; hovering the director field must leave it showing.
    QCOMPARE(strip->text(), hints.last().second);
    for (const char *label : {"Regia:", "Scadenza:", "Lingua originale:"}) {
        hover(TestSupport::labelShowing(w, label));
        QVERIFY2(strip->text() == hints.last().second, label);
    }
    // Only the main panel clears the strip.
    hover(get("panContainer"));
    QCOMPARE(strip->text(), QString());
}

void TestDVD::showingStartsBlank()
{
    // The single card has the validation and void flags set, a genre, a language, a loan date and
    // a second attachment, so blanking has something to undo.
    writeDVDs(*fx, {dvd({{"Titolo", "Nuovo cinema Paradiso"}, {"Codice", "D-1"}, {"Genere", "Drammatico"},
                         {"Lingua", "Italiano"}, {"Convalida", QStringLiteral("Sì")}, {"Scadenza", "01/02/2026"},
                         {"Annullata", QStringLiteral("Sì")}, {"File02", "/a.pdf"}})});
    // This snapshot proves that neither way of blanking writes anything to the archive.
    const QByteArray before = file();
    // The first pass blanks the card by hiding and showing the window again; the second pass uses
    // the New button.
    for (bool viaNew : {false, true}) {
        click("cmdPrimo");
        QCOMPARE(text("txtGenere"), QString("Drammatico"));
        QCOMPARE(text("txtConvalida"), QStringLiteral("Sì"));
        QVERIFY(get<QCheckBox>("chkAnnullata")->isChecked());
        QCOMPARE(pos(), QString("1"));
        get("txtNote")->setFocus();
        if (viaNew) {
            click("cmdNuovo");
        } else {
            w->hide();
            w->show();
            // After the window is shown again it must become active before its fields are checked.
            QApplication::setActiveWindow(w);
            QVERIFY(QTest::qWaitForWindowActive(w));
        }
        // Every text slot of the layout must be empty, except the validation flag, which falls
        // back to "No".
        for (const CardField &f : DVD::layout().fields())
            if (f.component != "txtConvalida" && f.kind == SlotKind::Text)
                QVERIFY2(text(qPrintable(f.component)).isEmpty(), qPrintable(f.component));
        QCOMPARE(text("txtConvalida"), QString("No"));
        QVERIFY(!get<QCheckBox>("chkAnnullata")->isChecked());
        // Index -1 means neither combo keeps a selection from the loaded card.
        QCOMPARE(get<QComboBox>("txtGenere")->currentIndex(), -1);
        QCOMPARE(get<QComboBox>("txtLingua")->currentIndex(), -1);
        // An empty position means that no archived card is shown any more.
        QCOMPARE(pos(), QString());
        QCOMPARE(focused(), QString("txtTitolo"));
    }
    QVERIFY(messages().isEmpty());
    QCOMPARE(file(), before);
}

void TestDVD::savedBytes()
{
    // Every field typed as the user types it; the loan date from the picker, the attachments
    // from their dialog.
    const QList<QPair<const char *, QString>> typed = {
        {"txtTitolo", "  La vita è bella  "}, {"txtCodice", "DVD-001"},     {"txtScaffale", "A2"},
        {"txtRegia", "Roberto Solfani"},      {"txtNazione", "Italia"},     {"txtProtagonista", "Roberto Solfani"},
        {"txtAnno", "1997"},                  {"txtDurata", "116 min"},     {"txtGenere", "Tragicommedia"},
        {"txtGiudizio", "Capolavoro"},        {"txtDistribuzione", "Cerchi Vori"},
        {"txtSceneggiatura", "Ceruti, Solfani"}, {"txtCollana", "Oscar"},   {"txtPrezzo", "9,90"},
        {"txtCast", "Solfani, Bragoli, Cantorini"}, {"txtContenuti", "Una favola & la guerra"},
        {"txtOriginale", "La vita è bella"},  {"txtLingua", "Italiano"},    {"txtAltreLingue", "Inglese"},
        {"txtSottotitoli", "Italiano, Inglese"}, {"txtPremi", "3 Oscar"},  {"txtNote", "Edizione <speciale>"},
        {"txtPrestato", "Anna Bianchi"},
    };
    for (const auto &t : typed)
        type(t.first, t.second);
    // Space opens the picker and the picked date comes back as dd/MM/yyyy, which is 10 characters
    // and fills the loan date slot from 2114 to 2124.
    QCOMPARE(pressInLoanDate(Qt::Key_Space, QDate(2026, 3, 20)), QString("dvd_scadenza"));
    QCOMPARE(text("txtScadenza"), QString("20/03/2026"));
    TestSupport::click(get("chkAnnullata"));
    // The queued script runs on the next modal window. Here that is the attachments dialog, which
    // is filled in and applied; the second file, the third file and the second description stay
    // empty.
    fx->rec->modalScripts.enqueue([](QWidget *d) {
        auto *a = qobject_cast<TfrmAllegaCartella *>(d);
        QVERIFY(a);
        a->txtFile01->setText("/home/film/locandina.jpg");
        a->txtDesc01->setText("Locandina");
        a->txtDesc03->setText("Solo descrizione");
        TestSupport::click(a->btnApplica);
    });
    click("cmdFile");
    click("cmdSalva");
    // A successful first save gives exactly one Information message and makes the card the first
    // in the archive.
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().last().kind, MsgKind::Information);
    QCOMPARE(messages().last().text, kInserted);
    QCOMPARE(pos(), QString("1"));

    // The card written out by hand, slot by slot: trimmed, one byte a character in Windows-1252
    // ("è" = E8, "ì" = EC), zeros after each text; the notes come before the loan fields.
    QByteArray expected(S, '\0');
    // The title was typed with two blanks on each side. It is stored trimmed as 15 characters, so
    // the length byte is 15 and "è" takes one byte.
    put(expected, 0, "La vita \xe8 bella");
    put(expected, 251, "DVD-001");
    // The validation flag was never typed, yet its default "No" is written into the three-byte
    // slot from 276 to 278.
    put(expected, 276, "No");
    put(expected, 279, "A2");
    put(expected, 330, "Roberto Solfani");
    put(expected, 381, "Italia");
    put(expected, 432, "Roberto Solfani");
    put(expected, 483, "1997");
    put(expected, 488, "116 min");
    put(expected, 519, "Tragicommedia");
    put(expected, 570, "Capolavoro");
    put(expected, 621, "Cerchi Vori");
    put(expected, 672, "Ceruti, Solfani");
    put(expected, 723, "Oscar");
    put(expected, 774, "9,90");
    put(expected, 805, "Solfani, Bragoli, Cantorini");
    // "&" is stored as is; in the card only the Windows-1252 conversion changes text.
    put(expected, 1056, "Una favola & la guerra");
    put(expected, 1307, "La vita \xe8 bella");
    put(expected, 1558, "Italiano");
    put(expected, 1589, "Inglese");
    put(expected, 1640, "Italiano, Inglese");
    put(expected, 1691, "3 Oscar");
    // The notes slot runs from 1742 to 1992 and is followed directly by the borrower at 1993, so
    // the notes come before both loan fields.
    put(expected, 1742, "Edizione <speciale>");
    put(expected, 1993, "Anna Bianchi");
    put(expected, 2114, "20/03/2026");
    // The ticked void box is stored as "Sì", two bytes, in the slot from 2125 to 2127.
    put(expected, 2125, "S\xec");
    // The three file slots of 251 bytes each start at 2128, 2379 and 2630. Only the first is
    // filled here.
    put(expected, 2128, "/home/film/locandina.jpg");
    put(expected, 2881, "Locandina");
    // The third description is stored at 3383 even though there is no third file. The second
    // description, at 3132, stays zero.
    put(expected, 3383, "Solo descrizione");
    QCOMPARE(file(), expected);

    // Saved again unticked: the same card, "No" in its flag.
    TestSupport::click(get("chkAnnullata"));
    click("cmdSalva");
    QCOMPARE(messages().last().text, kUpdated);
    put(expected, 2125, "No");
    QCOMPARE(file(), expected);
}

void TestDVD::requiredFields_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("focus");
    // A title of blanks counts as missing, because the check is made on the trimmed text.
    QTest::newRow("title of blanks") << "   " << "C-1" << kTitleMissing << "txtTitolo";
    // When both fields are missing, the title is reported first and gets the focus.
    QTest::newRow("no title, no code") << "" << "" << kTitleMissing << "txtTitolo";
    QTest::newRow("no code") << "Amarcord" << " " << kCodeMissing << "txtCodice";
    // A successful save leaves the focus where it was, on the notes, which were typed last.
    QTest::newRow("title and code are enough") << "Amarcord" << "C-1" << kInserted << "txtNote";
}

void TestDVD::requiredFields()
{
    QFETCH(QString, title);
    QFETCH(QString, code);
    QFETCH(QString, warning);
    QFETCH(QString, focus);
    type("txtTitolo", title);
    type("txtCodice", code);
    type("txtNote", "soltanto");
    click("cmdSalva");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().last().text, warning);
    QCOMPARE(focused(), focus);
    if (warning == kInserted) {
        // A single save creates a file of exactly one card, S bytes long.
        QCOMPARE(file().size(), S);
        QCOMPARE(stored(file(), 0, "Titolo"), title);
        // Both flags are written as "No" when the user set neither.
        QCOMPARE(stored(file(), 0, "Convalida"), QString("No"));
        QCOMPARE(stored(file(), 0, "Annullata"), QString("No"));
    } else {
        QCOMPARE(messages().last().kind, MsgKind::Warning);
        // A refused save must not create DVD.pro, and the window must still show no archive
        // position.
        QVERIFY(!QFile::exists(fx->path("DVD.pro")));
        QCOMPARE(pos(), QString());
    }
}

void TestDVD::updateInPlaceAndLoading()
{
    QList<Card> cards;
    for (int i = 1; i <= 5; ++i)
        cards.append(dvd({{"Titolo", QString("Film %1").arg(i)}, {"Codice", QString("F-%1").arg(i)}}));
    // The third: a validation flag of its own, a genre that is not in the list, and an awards
    // text longer than the screen takes (as another program may have written it).
    cards[2].setText("Convalida", QStringLiteral("Sì"));
    cards[2].setText("Genere", "Genere fuori elenco");
    // 45 characters fit the 50-character awards slot but not the 30-character field. Loading must
    // still show all 45 (see the check below).
    cards[2].setText("Premi", QString(45, 'p'));
    writeDVDs(*fx, cards);
    const QByteArray before = file();
    click("cmdPrimo");
    click("cmdAvanti");
    click("cmdAvanti");
    QCOMPARE(pos(), QString("3"));
    QCOMPARE(text("txtTitolo"), QString("Film 3"));
    QCOMPARE(text("txtGenere"), QString("Genere fuori elenco"));
    QCOMPARE(text("txtConvalida"), QStringLiteral("Sì"));
    QCOMPARE(text("txtPremi"), QString(45, 'p'));
    get<QLineEdit>("txtRegia")->setFocus();
    // Text is typed into the director field of the third card, the one at index 2.
    TestSupport::typeInto(get("txtRegia"), "Fernoli");
    click("cmdSalva");
    QCOMPARE(messages().last().text, kUpdated);
    const QByteArray after = file();
    // An update must not append anything: the file still holds 5 × 3634 = 18170 bytes.
    QCOMPARE(after.size(), 5 * S);
    QCOMPARE(stored(after, 2, "Regia"), QString("Fernoli"));
    // A loaded card is saved again with the validation value it was loaded with.
    QCOMPARE(stored(after, 2, "Convalida"), QStringLiteral("Sì"));
    // The other four cards must be identical byte for byte. Only bytes 7268 to 10901, which belong
    // to card 2, may change.
    for (int i : {0, 1, 3, 4})
        QCOMPARE(after.mid(i * S, S), before.mid(i * S, S));
}

void TestDVD::duplicateLentVoidCard()
{
    // The card has a loan, both flags set, a first attachment and a third description, so the
    // duplicate has something to drop.
    writeDVDs(*fx, {dvd({{"Titolo", "Il padrino"}, {"Codice", "GOD-1"}, {"Collana", "Trilogia"},
                         {"Regia", "Corbani"}, {"Genere", "Drammatico"}, {"Prestato", "Bruno"},
                         {"Scadenza", "05/05/2026"}, {"Annullata", QStringLiteral("Sì")},
                         {"Convalida", QStringLiteral("Sì")}, {"File01", "/f/a.pdf"}, {"Desc03", "terzo"}})});
    click("cmdPrimo");
    get("txtNote")->setFocus();
    click("cmdDuplica");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().last().kind, MsgKind::Information);
    QCOMPARE(messages().last().text, kDuplicated);
    // Duplication clears the code, both loan fields and every attachment label.
    for (const char *name : {"txtCodice", "txtPrestato", "txtScadenza", "lblFile01", "lblFile02", "lblFile03",
                             "lblDesc01", "lblDesc02", "lblDesc03"})
        QVERIFY2(text(name).isEmpty(), name);
    // The validation and void flags go back to their defaults.
    QCOMPARE(text("txtConvalida"), QString("No"));
    QVERIFY(!get<QCheckBox>("chkAnnullata")->isChecked());
    // The descriptive fields are copied, so the next DVD of the same series only needs a new code.
    QCOMPARE(text("txtTitolo"), QString("Il padrino"));
    QCOMPARE(text("txtCollana"), QString("Trilogia"));
    QCOMPARE(text("txtRegia"), QString("Corbani"));
    QCOMPARE(text("txtGenere"), QString("Drammatico"));
    // The copy has no archive position until it is saved, and the focus waits in the code field.
    QCOMPARE(pos(), QString());
    QCOMPARE(focused(), QString("txtCodice"));

    // The copy is appended with a code of its own.
    type("txtCodice", "GOD-2");
    click("cmdSalva");
    QCOMPARE(messages().last().text, kInserted);
    QCOMPARE(pos(), QString("2"));
    const QByteArray bytes = file();
    // The copy is appended as a second card, after the original.
    QCOMPARE(bytes.size(), 2 * S);
    Card copy = dvd({{"Titolo", "Il padrino"}, {"Codice", "GOD-2"}, {"Collana", "Trilogia"}, {"Regia", "Corbani"},
                     {"Genere", "Drammatico"}});
    // The saved copy must equal a card built from only the copied fields and the new code, so no
    // loan, no flag and no attachment travels with it.
    QCOMPARE(bytes.mid(S), copy.bytes());
}

void TestDVD::duplicateFailures()
{
    // The title is typed but never saved, so there is no archived card to duplicate.
    type("txtTitolo", "Mai salvato");
    click("cmdDuplica");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().last().kind, MsgKind::Warning);
    QCOMPARE(messages().last().text, kDupNeedsSaved);
    // The refusal leaves the typed title in place and creates no file.
    QCOMPARE(text("txtTitolo"), QString("Mai salvato"));
    QVERIFY(!QFile::exists(fx->path("DVD.pro")));
}

void TestDVD::loanDateFromThePickerOnly()
{
    // Enter from the borrower reaches the loan date; there any key but Backspace and Delete opens
    // the picker tagged "dvd_scadenza", owned by the DVD window, which writes the date back.
    type("txtPrestato", "Carla");
    QTest::keyClick(get("txtPrestato"), Qt::Key_Return);
    QCOMPARE(focused(), QString("txtScadenza"));
    // Return in the loan date does not move on as it does in the other fields; it opens the picker
    // instead.
    QCOMPARE(pressInLoanDate(Qt::Key_Return, QDate(2026, 4, 1)), QString("dvd_scadenza"));
    QCOMPARE(text("txtScadenza"), QString("01/04/2026"));
    // modalWindows records each modal window that opened. At this point there is one calendar.
    QCOMPARE(fx->rec->modalWindows, QStringList{"frmCalendario"});
    // A cancelled picker leaves the date; a letter is never typed into it.
    QCOMPARE(pressInLoanDate(Qt::Key_7), QString("dvd_scadenza"));
    QCOMPARE(text("txtScadenza"), QString("01/04/2026"));
    // Backspace and Delete clear the date directly and open no picker, so the returned tag is
    // empty.
    for (int key : {Qt::Key_Backspace, Qt::Key_Delete}) {
        get<QLineEdit>("txtScadenza")->setText("02/04/2026");
        QCOMPARE(pressInLoanDate(key), QString());
        QCOMPARE(text("txtScadenza"), QString());
    }
    // Only the Return and 7 presses opened a calendar, which makes two in all.
    QCOMPARE(fx->rec->modalWindows.size(), 2);
    QVERIFY(messages().isEmpty());
}

void TestDVD::enterChain()
{
    // A freshly shown window puts the focus on the title, the first link of the chain.
    QCOMPARE(focused(), kChain.first());
    // Each Return moves the focus to the next field, which takes 23 presses in all. The loop stops
    // at the loan date, because Return there would open the picker.
    for (int i = 1; i < kChain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(focused(), kChain.at(i));
    }
    // Passing through the combos with Return leaves both lists at their full size.
    QCOMPARE(get<QComboBox>("txtGenere")->count(), 31);
    QCOMPARE(get<QComboBox>("txtLingua")->count(), 213);
    // The void check box is outside the chain.
    get("chkAnnullata")->setFocus();
    // Return on the void check box neither moves the focus nor opens any window.
    QTest::keyClick(get("chkAnnullata"), Qt::Key_Return);
    QCOMPARE(focused(), QString("chkAnnullata"));
    QVERIFY(fx->rec->modalWindows.isEmpty());
}

void TestDVD::webSearchByTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("address");
    // The title is encoded into the address, so that a blank, "&" or "#" searches for what was
    // typed instead of cutting the query or adding keys to it; no "ISBN:" in front.
    QTest::newRow("blanks and an ampersand")
        << "  Tom & Jerry  il film " << "http://www.google.com/search?q=Tom%20%26%20Jerry%20%20il%20film";
    QTest::newRow("apostrophe") << "C'era una volta il West"
                                << "http://www.google.com/search?q=C%27era%20una%20volta%20il%20West";
    // Without encoding, "&hl=en" would add a key of its own to the query and "#" would cut it;
    // here they become %26, %3D and %23.
    QTest::newRow("a key of its own and a hash") << "Up&hl=en #2"
                                                 << "http://www.google.com/search?q=Up%26hl%3Den%20%232";
    // The "è" is sent as its two UTF-8 bytes, %C3%A8.
    QTest::newRow("accented letter") << "La vita è bella"
                                     << "http://www.google.com/search?q=La%20vita%20%C3%A8%20bella";
}

void TestDVD::webSearchByTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, address);
    type("txtTitolo", title);
    get("txtNote")->setFocus();
    click("btnGoogle");
    // One argument reaches the opener, its quotes gone.
    QCOMPARE(fx->rec->opened, QStringList{address});
    QVERIFY(messages().isEmpty());
    QCOMPARE(text("txtTitolo"), title);
}

void TestDVD::webSearchWarnings()
{
    type("txtTitolo", "  ");
    // The code is filled in to show that it alone does not allow a search.
    type("txtCodice", "solo codice");  // the search goes by title only
    click("btnGoogle");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().last().kind, MsgKind::Warning);
    QCOMPARE(messages().last().text, kNoTitle);
    // The blank title is reported and given the focus, and nothing is opened.
    QCOMPARE(focused(), QString("txtTitolo"));
    QVERIFY(fx->rec->opened.isEmpty());

    type("txtTitolo", "Amarcord");
    // openerFails makes the opener report failure, which must produce the connection warning as
    // the second message.
    fx->rec->openerFails = true;
    click("btnGoogle");
    QCOMPARE(messages().size(), 2);
    QCOMPARE(messages().last().kind, MsgKind::Warning);
    QCOMPARE(messages().last().text, kNoSearch);
    // notOpened records the address that was attempted; "Amarcord" needs no encoding.
    QCOMPARE(fx->rec->notOpened, QStringList{"http://www.google.com/search?q=Amarcord"});
}

void TestDVD::attachments()
{
    // The card has a first file with its description and a third file without one, which leaves
    // the second pair empty.
    writeDVDs(*fx, {dvd({{"Titolo", "Con allegati"}, {"Codice", "A-1"}, {"File01", "/doc/a.pdf"},
                         {"Desc01", "primo"}, {"File03", "/doc/c.odt"}})});
    click("cmdPrimo");
    // The label is set directly, with blanks and a tab, to check that the dialog receives it
    // trimmed.
    get<QLabel>("lblDesc02")->setText("  secondo\t");
    QWidget *owner = nullptr;
    QString tag;
    QStringList shown;
    // The script captures by reference, so the owner, the tag and the six texts read inside the
    // dialog are available after the click.
    fx->rec->modalScripts.enqueue([&](QWidget *d) {
        auto *a = qobject_cast<TfrmAllegaCartella *>(d);
        QVERIFY(a);
        owner = a->parentWidget();
        // The dialog's lblMemory label carries the tag of the window that opened it.
        tag = a->lblMemory->text();
        for (QLineEdit *e : {a->txtFile01, a->txtDesc01, a->txtFile02, a->txtDesc02, a->txtFile03, a->txtDesc03})
            shown << e->text();
        a->txtDesc03->setText("terzo");
        TestSupport::click(a->btnApplica);
    });
    click("cmdFile");
    QCOMPARE(owner, w);
    QCOMPARE(tag, QString("dvd"));
    // The six texts come in the order file then description, for each of the three pairs.
    QCOMPARE(shown, QStringList({"/doc/a.pdf", "primo", "", "secondo", "/doc/c.odt", ""}));
    // Applying writes the dialog's texts back to the window's labels straight away.
    QCOMPARE(text("lblDesc03"), QString("terzo"));
    // They reach the file at the next save.
    QCOMPARE(stored(file(), 0, "Desc03"), QString());
    click("cmdSalva");
    QCOMPARE(stored(file(), 0, "Desc03"), QString("terzo"));
    QCOMPARE(stored(file(), 0, "Desc02"), QString("secondo"));
}

void TestDVD::help()
{
    QWidget *owner = nullptr;
    QString title, text;
    // The script copies the title and text out of the help viewer while it is open modally.
    fx->rec->modalScripts.enqueue([&](QWidget *viewer) {
        owner = viewer->parentWidget();
        title = FieldRules::textOf(viewer->findChild<QWidget *>("lblTitolo"));
        text = FieldRules::textOf(viewer->findChild<QWidget *>("txtGuida"));
    });
    click("cmdGuida");
    QCOMPARE(fx->rec->modalWindows, QStringList{"frmGuida"});
    QCOMPARE(owner, w);
    QCOMPARE(title, QString("Applicazione Archivio DVD."));
    const QStringList starts = {
        "L'applicazione Archivio DVD presenta una serie di campi di testo",
        "Per inserire una nuova scheda in archivio",
        "Ciascun film o documentario può essere descritto nei minimi dettagli",
        "La lingua originale e il genere possono essere selezionati dagli elenchi a cascata",
        "In alto nella schermata sono posti i classici ed intuitivi bottoni",
        "Il pulsante Trova permette di effettuare ricerche in archivio",
        "Il pulsante Duplica può tornare utile quando si devono registrare i diversi DVD che compongono una "
        "stessa collana",
        "Infine, l'icona posta a destra del campo Titolo DVD permette di cercare su Internet",
    };
    // The help text splits on blank lines into exactly eight paragraphs, and each must begin with
    // its expected opening.
    const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphs.size(), starts.size());
    for (int i = 0; i < starts.size(); ++i)
        QVERIFY2(paragraphs[i].startsWith(starts[i]), qPrintable(starts[i]));
}

void TestDVD::secondaryWindows()
{
    QStringList tags;
    QList<QWidget *> owners;
    // For each window this records its parent and, when the window has one, its lblMemory tag.
    auto record = [&](QWidget *win) {
        owners << win->parentWidget();
        if (auto *memory = win->findChild<QLabel *>("lblMemory"))
            tags << memory->text();
    };
    // One script is queued for each of the four modal windows, and each runs in the order the
    // windows open.
    for (int i = 0; i < 4; ++i)
        fx->rec->modalScripts.enqueue(record);
    click("cmdTrova");
    click("cmdDisponibili");
    click("cmdEsporta");
    click("cmdStampa");
    QCOMPARE(fx->rec->modalWindows,
             QStringList({"frmTrovaDVD", "frmTrovaDisponibiliDVD", "frmExpDVD", "frmStampaDVD"}));
    // Only two tags are recorded, so only two of the four windows carry a lblMemory label, and
    // both say "dvd".
    QCOMPARE(tags, QStringList({"dvd", "dvd"}));
    // All four windows must be owned by the DVD window.
    for (QWidget *o : owners)
        QCOMPARE(o, w);
    QVERIFY(messages().isEmpty());
}

void TestDVD::exitShowsStartMenu()
{
    // Unsaved text must not stop the exit or produce any question.
    type("txtTitolo", "non salvato");
    click("cmdEsci");
    QVERIFY(menu->isVisible());
    QVERIFY(!w->isVisible());
    QVERIFY(messages().isEmpty());
    // Leaving does not save the unsaved title, so the window is hidden, the start menu shows and
    // no DVD.pro exists.
    QVERIFY(!QFile::exists(fx->path("DVD.pro")));
}

QTEST_MAIN(TestDVD)
#include "tst_dvd.moc"
