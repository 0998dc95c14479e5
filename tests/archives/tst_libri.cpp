// The books record window driven as a user would, from the start menu on, checked against the
// bytes of Libri.pro and against what the user saw.
#include "RecordDrive.h"
#include "archives/books/Libri.h"
#include "archives/books/LibroCard.h"
#include "core/Languages.h"
#include "dialogs/Calendario.h"
#include "platform/WindowRegistry.h"
#include "support/PdfText.h"
#include "support/TestSupport.h"
#include "widgets/CardBinding.h"
#include "widgets/ClickImage.h"
#include "widgets/FieldRules.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using Platform::MsgKind;
using TestSupport::Fixture;

namespace {

// Every card in Libri.pro takes exactly this many bytes, so card p (counting from 0) starts at
// byte p*S; the third card starts at 2*3237 = 6474.
const int S = 3237;  // size of a book card

// The exact texts matter because the tests compare each message whole, including the "\n\r\n\r"
// separators between paragraphs; saveFailure expects this one as an error when Libri.pro cannot be
// written.
const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i "
    "privilegi di scrittura nella cartella di installazione del programma.");
// kInserted follows the first save of a card that has no position yet, and kUpdated follows a save
// of a card that already has one.
const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kUpdated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kDupNeedsSaved = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");
const QString kDuplicated = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine premere Salva per "
    "inserire la scheda in archivio.");
const QString kNoTitle = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il titolo del libro.");
const QString kNoCode = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare il codice identificativo del libro.");
const QString kNoAuthor = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare l'autore del libro.");
const QString kNoIsbn = QStringLiteral(
    "Attenzione: per poter effettuare una ricerca sul Web è necessario compilare il campo relativo all'ISBN del libro.");
const QString kNoGoogle = QStringLiteral(
    "Attenzione: il sistema non permette di collegarsi al motore di ricerca di Google.\n\r\n\rAccertarsi che la "
    "propria connessione a Internet funzioni correttamente.");

// The 26 fields of the card in the order of the Enter chain (which is the card's order).
const QStringList kFields = {"txtTitolo", "txtCodice", "txtScaffale", "txtAutore", "txtNazione", "txtCuratore",
                             "txtDewey", "txtPagine", "txtGenere", "txtGiudizio", "txtEditore", "txtIsbn",
                             "txtCitta", "txtAnno", "txtVolumi", "txtPrezzo", "txtCollana", "txtFormato",
                             "txtOriginale", "txtLingua", "txtPrima", "txtTraduttore", "txtVersione", "txtNote",
                             "txtPrestato", "txtScadenza"};

// Builds the bytes of one card as the window would store it. It starts both flags at "No", as a
// new card has them, then applies each pair by slot name without the "txt" prefix, so a later pair
// such as {"Annullata", "Sì"} overrides a default. savedCardBytes checks that the result is
// exactly S bytes long.
QByteArray bookBytes(const QList<QPair<QString, QString>> &fields)
{
    Card c(Libro::layout());
    c.setText("Convalida", "No");
    c.setText("Annullata", "No");
    for (const auto &f : fields)
        c.setText(f.first, f.second);
    return c.bytes();
}

// Reads one field of card p straight out of a whole file's bytes by viewing the layout at offset
// p*S. The qint64 cast keeps the product out of int arithmetic. The caller must pass a p whose
// card lies within file.
QString stored(const QByteArray &file, int p, const QString &field)
{
    return CardView(&Libro::layout(), file.constData() + qint64(p) * S).text(field);
}

// A stand-in for the Dewey table: it writes the code of its "entry" into the books window and
// closes, as its double click does.
class DeweyStandIn : public QWidget {
public:
    // Qt::Dialog makes it a separate window parented to owner. The lblMemory label is where the
    // books window leaves its tag, which deweyButton reads while the window is shown.
    explicit DeweyStandIn(QWidget *owner) : QWidget(owner, Qt::Dialog)
    {
        setObjectName(QStringLiteral("frmCodici_Dewey"));
        (new QLabel(this))->setObjectName(QStringLiteral("lblMemory"));
    }
};

}  // namespace

// Inherits from RecordDrive<ClickImage> the helpers every slot uses (type, click, text, get, pos,
// messages, focused) and the members w, menu and fx; QtTest runs each private slot between init
// and cleanup.
class TestLibri : public QObject, RecordDrive<ClickImage> {
    Q_OBJECT

    QByteArray file() { return fx->readFile("Libri.pro"); }
    // Types the three required fields.
    void typeRequired()
    {
        // These are the three fields that a save checks before writing, in the order
        // requiredFields shows: title, code, then author.
        type("txtTitolo", "Titolo");
        type("txtCodice", "COD-1");
        type("txtAutore", "Autore");
    }
    // A loan date chosen in the picker opened by a key in the date field.
    void pickLoanDate(const QDate &date, int key = Qt::Key_Space);

private slots:
    // The window is created once, by its class name through the registry, and reused by every
    // test.
    void initTestCase();
    void init();
    void cleanup();

    void startMenuOpensTheWindow();
    void creation();
    void listsOfTheComboEdits();
    void hints();
    void savedCardBytes();
    void validationFieldKeepsItsValue();
    void requiredFields_data();
    void requiredFields();
    void saveFailure();
    void duplicate();
    void duplicateNeedsSavedCard();
    void loanDateByPickerAndToday();
    void loadingLeavesUnexpectedFlagAlone();
    void isbnUpperCasedOnKeyRelease();
    void webSearch_data();
    void webSearch();
    void webSearchNeedsIsbn();
    void deweyButton();
    void enterChain();
    void printTheCardShown();
    void attachmentsAndHelp();
    void secondaryWindows();
};

void TestLibri::initTestCase()
{
    open(WindowRegistry::create("TfrmLibri"), "frmLibri");
}

void TestLibri::init()
{
    // Several tests check that Libri.pro does not exist and that no message was shown, so each
    // test must start without a file and with an empty message list.
    showFresh();
}

void TestLibri::cleanup()
{
    hideAndClear();
}

void TestLibri::startMenuOpensTheWindow()
{
    // A title is typed and never saved: leaving must write no file and show no prompt.
    type("txtTitolo", "non salvato");
    click("cmdEsci");
    QVERIFY(menu->isVisible());
    QVERIFY(!w->isVisible());
    QVERIFY(!QFile::exists(fx->path("Libri.pro")));

    // The start menu's books command shows the window on a blank card.
    TestSupport::click(menu->findChild<ClickImage *>("imgLibri"));
    QVERIFY(w->isVisible());
    QVERIFY(!menu->isVisible());
    QCOMPARE(text("txtTitolo"), QString());
    QCOMPARE(text("txtConvalida"), QString("No"));
    QCOMPARE(pos(), QString());
    // The focus check needs the window to be the active one; otherwise no widget in it holds the
    // focus.
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(focused(), QString("txtTitolo"));
    QVERIFY(messages().isEmpty());
}

void TestLibri::creation()
{
    // The title is compared whole, including its leading blank.
    QCOMPARE(w->windowTitle(), QString(" Velmora Pro 3.0 - Archivio libri"));
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    // Each field in kFields needs a frame named after it without the three-letter prefix
    // (txtTitolo gives effTitolo), and a typing limit equal to its slot's capacity in the layout.
    for (const QString &f : kFields) {
        QWidget *field = get(f);
        QVERIFY2(field, qPrintable(f));
        QVERIFY2(w->findChild<QFrame *>("eff" + f.mid(3)), qPrintable(f));
        // Each field takes what its slot holds.
        const CardField &slot = Libro::layout().field(Libro::layout().at(f));
        QCOMPARE(CardBinding::typingLimit(field), slot.capacity);
    }
    // These four spot values pin the capacities themselves, so a change to the layout fails here
    // as well as in the loop above.
    QCOMPARE(CardBinding::typingLimit(get("txtTitolo")), 250);
    QCOMPARE(CardBinding::typingLimit(get("txtCodice")), 24);
    QCOMPARE(CardBinding::typingLimit(get("txtDewey")), 3);
    QCOMPARE(CardBinding::typingLimit(get("txtPrestato")), 120);
    QVERIFY(get<QComboBox>("txtGenere")->isEditable());
    QVERIFY(get<QComboBox>("txtLingua")->isEditable());
    // The loan date is read-only, so it can be filled only by the picker or by the today button.
    QVERIFY(get<QLineEdit>("txtScadenza")->isReadOnly());
    QCOMPARE(get<QCheckBox>("chkAnnullata")->text(), QString("Annullata"));
    // The validation field is a label that is never shown.
    auto *convalida = get<QLabel>("txtConvalida");
    QVERIFY(convalida && convalida->isHidden());
    // A frame exists only for the visible fields, so the hidden validation label has none.
    QVERIFY(!w->findChild<QFrame *>("effConvalida"));
    for (const char *name : {"cmdNuovo", "cmdDuplica", "cmdSalva", "cmdTrova", "cmdFile", "cmdStampa", "cmdPrimo",
                             "cmdIndietro", "cmdAvanti", "cmdUltimo", "cmdEsporta", "cmdDisponibili", "cmdGuida",
                             "cmdEsci", "btnDewey", "btnGoogle", "btnScadenza"})
        QVERIFY2(get<ClickImage>(name), name);
    // The attachment labels stay hidden on a blank card.
    for (const char *name : {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
        QVERIFY2(get<QLabel>(name) && get<QLabel>(name)->isHidden(), name);
}

void TestLibri::listsOfTheComboEdits()
{
    auto *genere = get<QComboBox>("txtGenere");
    // printTheCardShown relies on this order, since index 84 is the entry that follows "Romanzo
    // giallo".
    QCOMPARE(genere->count(), 120);
    QCOMPARE(genere->itemText(0), QString("Agricoltura"));
    QCOMPARE(genere->itemText(83), QString("Romanzo giallo"));
    QCOMPARE(genere->itemText(119), QString("Usi e costumi, etichetta, folclore"));
    auto *lingua = get<QComboBox>("txtLingua");
    QCOMPARE(lingua->count(), 213);
    QStringList items;
    for (int i = 0; i < lingua->count(); ++i)
        items << lingua->itemText(i);
    // The same list as the DVD window's.
    QCOMPARE(items, Languages::all());
    QCOMPARE(items.first(), QString("Afrikaans"));
    QCOMPARE(items.at(90), QString("Italiano"));
    QCOMPARE(items.last(), QString("Zulu"));
    // removeDuplicates returns how many items it removed, so 0 proves that no language appears
    // twice.
    QCOMPARE(items.removeDuplicates(), 0);
    // A new card deselects both.
    genere->setCurrentIndex(3);
    lingua->setCurrentIndex(90);
    click("cmdNuovo");
    QCOMPARE(genere->currentIndex(), -1);
    QCOMPARE(lingua->currentIndex(), -1);
    QCOMPARE(genere->currentText(), QString());
}

void TestLibri::hints()
{
    auto *strip = get<QLabel>("panInfo");
    const QList<QPair<const char *, QString>> hints = {
        {"cmdNuovo", "Predisponi la schermata per l'inserimento di una nuova scheda."},
        {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {"cmdEsporta", "Esporta tutte le schede in archivio in un file di Microsoft Excel."},
        {"cmdDisponibili", "Trova un libro in archivio fra quelli disponibili per il prestito."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"btnDewey", "Visualizza la Tabella dei Codici Dewey."},
        {"btnGoogle", "Cerca sul Web, tramite Google, informazioni relative al libro con l'ISBN indicato."},
        {"btnScadenza", "Inserisci la data corrente."},
        {"chkAnnullata", "Contrassegna la scheda del libro come annullata per escluderla dai risultati di ricerca."},
        {"txtScadenza", "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario."},
    };
    // Each hint is checked in turn, so each comparison also proves that the previous hint was
    // replaced.
    for (const auto &h : hints) {
        hover(get(h.first));
        QCOMPARE(strip->text(), h.second);
    }
    // Another field and the labels above the fields leave the strip alone; the main panel
    // empties it.
    hover(get("txtTitolo"));
    // txtTitolo has no hint of its own, so the strip still holds the last hint, the one for
    // txtScadenza.
    QCOMPARE(strip->text(), hints.last().second);
    for (const char *label : {"Titolo libro:", "Data prestito:", "Lingua:"}) {
        hover(TestSupport::labelShowing(w, label));
        QVERIFY2(strip->text() == hints.last().second, label);
    }
    // Only the main panel empties the strip.
    hover(get("panContainer"));
    QCOMPARE(strip->text(), QString());
}

void TestLibri::savedCardBytes()
{
    // Every field gets a value except txtScadenza, which is read-only and filled below by the
    // today button.
    const QList<QPair<QString, QString>> typed = {
        {"txtTitolo", "Il nome della rosa"}, {"txtCodice", "LIB-001"},      {"txtScaffale", "B3"},
        {"txtAutore", "Ubaldo Neri"},       {"txtNazione", "Italia"},       {"txtCuratore", "Nessuno"},
        {"txtDewey", "853"},                {"txtPagine", "503"},           {"txtGenere", "Giallo storico"},
        {"txtGiudizio", "Ottimo"},          {"txtEditore", "Borsiani"},     {"txtIsbn", "88-452-0727-X"},
        {"txtCitta", "Milano"},             {"txtAnno", "1980"},            {"txtVolumi", "1"},
        {"txtPrezzo", "12,50"},             {"txtCollana", "Tascabili"},    {"txtFormato", "Brossura"},
        {"txtOriginale", "Il nome della rosa"}, {"txtLingua", "Italiano"},  {"txtPrima", "1980"},
        {"txtTraduttore", "-"},             {"txtVersione", "Terza"},       {"txtNote", "Più copie"},
        {"txtPrestato", "Anna Bianchi"},
    };
    for (const auto &t : typed)
        type(qPrintable(t.first), t.second);
    click("btnScadenza");
    get<QCheckBox>("chkAnnullata")->click();
    click("cmdSalva");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().first().kind, MsgKind::Information);
    QCOMPARE(messages().first().text, kInserted);
    // Positions count from 1, so the first card saved shows "1".
    QCOMPARE(pos(), QString("1"));

    // The expected card uses the slot names (the typed names without "txt"), adds the date the
    // today button wrote, and adds "Sì" for the ticked box.
    QList<QPair<QString, QString>> expected;
    for (const auto &t : typed)
        expected.append(qMakePair(t.first.mid(3), t.second));
    expected.append(qMakePair(QString("Scadenza"), QString("14/03/2026")));
    expected.append(qMakePair(QString("Annullata"), QStringLiteral("Sì")));
    const QByteArray bytes = file();
    QCOMPARE(bytes.size(), S);
    // The file holds this one card and nothing else, byte for byte.
    QCOMPARE(bytes, bookBytes(expected));
    // The slots that the window alone decides, byte by byte.
    QCOMPARE(bytes.mid(276, 3), QByteArray("\x02No"));
    QCOMPARE(bytes.mid(1466, 11), QByteArray("\x0a" "14/03/2026"));
    QCOMPARE(bytes.mid(1728, 3), QByteArray("\x02S\xec"));
    QCOMPARE(bytes.mid(653, 14), QByteArray("\x0d" "88-452-0727-X"));

    // Saved again with the box cleared: the same card, not void.
    get<QCheckBox>("chkAnnullata")->click();
    click("cmdSalva");
    QCOMPARE(messages().last().text, kUpdated);
    QCOMPARE(file().size(), S);
    QCOMPARE(file().mid(1728, 3), QByteArray("\x02No"));
}

void TestLibri::validationFieldKeepsItsValue()
{
    // A card stored with another validation value is saved again with it; a new card gets "No".
    QByteArray marked = bookBytes({{"Titolo", "Segnato"}, {"Codice", "S-1"}, {"Autore", "A"}});
    // The value is written straight into the file because txtConvalida is a hidden label and
    // cannot be typed into.
    Card c(Libro::layout());
    c.setBytes(marked);
    c.setText("Convalida", QStringLiteral("Sì"));
    fx->writeFile("Libri.pro", c.bytes());
    click("cmdPrimo");
    QCOMPARE(text("txtConvalida"), QStringLiteral("Sì"));
    QVERIFY(!get<QLabel>("txtConvalida")->isVisible());
    click("cmdSalva");
    // Saving the loaded card keeps its "Sì" at position 0, while the new card appended at position
    // 1 is stored with "No".
    QCOMPARE(stored(file(), 0, "Convalida"), QStringLiteral("Sì"));
    click("cmdNuovo");
    QCOMPARE(text("txtConvalida"), QString("No"));
    typeRequired();
    click("cmdSalva");
    QCOMPARE(stored(file(), 1, "Convalida"), QString("No"));
}

void TestLibri::requiredFields_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("author");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("focus");
    // A field of blanks counts as empty. Only the first missing field is reported, in the order
    // title, code, author: the "no code" row also lacks an author but warns about the code.
    QTest::newRow("nothing typed") << "" << "" << "" << kNoTitle << "txtTitolo";
    QTest::newRow("title of blanks") << "   " << "C" << "A" << kNoTitle << "txtTitolo";
    QTest::newRow("no code") << "T" << "" << "" << kNoCode << "txtCodice";
    QTest::newRow("code of blanks") << "T" << "  " << "A" << kNoCode << "txtCodice";
    QTest::newRow("no author") << "T" << "C" << " " << kNoAuthor << "txtAutore";
}

void TestLibri::requiredFields()
{
    QFETCH(QString, title);
    QFETCH(QString, code);
    QFETCH(QString, author);
    QFETCH(QString, warning);
    QFETCH(QString, focus);
    type("txtTitolo", title);
    type("txtCodice", code);
    type("txtAutore", author);
    get("txtNote")->setFocus();
    click("cmdSalva");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().first().kind, MsgKind::Warning);
    QCOMPARE(messages().first().text, warning);
    QCOMPARE(focused(), focus);
    // A failed check writes nothing and gives the card no position.
    QVERIFY(!QFile::exists(fx->path("Libri.pro")));
    QCOMPARE(pos(), QString());
}

void TestLibri::saveFailure()
{
    // A directory named Libri.pro cannot be opened as a file, which makes the save fail.
    QVERIFY(QDir(fx->dir.path()).mkdir("Libri.pro"));
    typeRequired();
    click("cmdSalva");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().first().kind, MsgKind::Error);
    QCOMPARE(messages().first().text, kAccess);
    QCOMPARE(pos(), QString());
    // After the failure the typed card stays on screen, unsaved.
    QCOMPARE(text("txtTitolo"), QString("Titolo"));
}

void TestLibri::duplicate()
{
    // A lent, void card with attachments, at position 2.
    Card lent(Libro::layout());
    // The card is lent, void and carries an attachment, and its validation value is "Sì". It is
    // stored second, after a plain first card, and both values are set so that the duplicate can
    // be seen to reset them.
    lent.setBytes(bookBytes({{"Titolo", "Storia d'Italia, vol. 1"}, {"Codice", "STO-1"}, {"Autore", "Vallortesi"},
                             {"Genere", "Storia"}, {"Lingua", "Italiano"}, {"Note", "Primo volume"},
                             {"Prestato", "Bruno"}, {"Scadenza", "01/02/2026"}, {"Annullata", QStringLiteral("Sì")},
                             {"File01", "/libri/indice.pdf"}, {"Desc01", "Indice"}}));
    lent.setText("Convalida", QStringLiteral("Sì"));
    fx->writeFile("Libri.pro", bookBytes({{"Titolo", "Primo"}}) + lent.bytes());
    click("cmdUltimo");
    QCOMPARE(pos(), QString("2"));
    QVERIFY(get<QCheckBox>("chkAnnullata")->isChecked());
    // The messages from navigation are cleared so that the count below covers Duplica alone.
    messages().clear();

    // Duplica keeps the descriptive fields and empties what belongs to one copy: the code, the
    // loan, the date and the attachment. It also unticks the box, sets validation back to "No",
    // drops the position and puts the focus on the code.
    click("cmdDuplica");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().first().kind, MsgKind::Information);
    QCOMPARE(messages().first().text, kDuplicated);
    QCOMPARE(focused(), QString("txtCodice"));
    QCOMPARE(pos(), QString());
    for (const char *emptied : {"txtCodice", "txtPrestato", "txtScadenza", "lblFile01", "lblDesc01"})
        QCOMPARE(text(emptied), QString());
    QVERIFY(!get<QCheckBox>("chkAnnullata")->isChecked());
    QCOMPARE(text("txtConvalida"), QString("No"));
    QCOMPARE(text("txtTitolo"), QString("Storia d'Italia, vol. 1"));
    QCOMPARE(text("txtGenere"), QString("Storia"));
    QCOMPARE(text("txtLingua"), QString("Italiano"));
    QCOMPARE(text("txtNote"), QString("Primo volume"));

    // The next volume: a code and a save append it; the first stays as it was.
    const QByteArray before = file();
    type("txtCodice", "STO-2");
    click("cmdSalva");
    QCOMPARE(messages().last().text, kInserted);
    QCOMPARE(pos(), QString("3"));
    QCOMPARE(file().left(2 * S), before);
    // The appended card has no loan, no date and no attachment, and both flags are at their "No"
    // defaults.
    QCOMPARE(file().mid(2 * S),
             bookBytes({{"Titolo", "Storia d'Italia, vol. 1"}, {"Codice", "STO-2"}, {"Autore", "Vallortesi"},
                        {"Genere", "Storia"}, {"Lingua", "Italiano"}, {"Note", "Primo volume"}}));
}

void TestLibri::duplicateNeedsSavedCard()
{
    // The card was never saved, so Duplica only warns and leaves the fields as typed.
    typeRequired();
    click("cmdDuplica");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().first().kind, MsgKind::Warning);
    QCOMPARE(messages().first().text, kDupNeedsSaved);
    QCOMPARE(text("txtCodice"), QString("COD-1"));
}

void TestLibri::pickLoanDate(const QDate &date, int key)
{
    // pickLoanDate focuses the date field first so the key lands there. pressInDate answers the
    // picker with date and returns a string, which must be "libri_scadenza".
    auto *field = get<QLineEdit>("txtScadenza");
    field->setFocus();
    QCOMPARE(pressInDate(field, key, date), QString("libri_scadenza"));
}

void TestLibri::loanDateByPickerAndToday()
{
    auto *field = get<QLineEdit>("txtScadenza");
    // Space opens the picker. The chosen date is written with a zero-padded day and month followed
    // by the four-digit year.
    pickLoanDate(QDate(2026, 1, 31));
    QCOMPARE(fx->rec->modalWindows, QStringList{"frmCalendario"});
    QCOMPARE(field->text(), QString("31/01/2026"));
    // Backspace empties it; typing never writes into it.
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), QString());
    // Return opens the picker too, which is why a second modal window is recorded.
    pickLoanDate(QDate(2025, 12, 24), Qt::Key_Return);
    QCOMPARE(field->text(), QString("24/12/2025"));
    QCOMPARE(fx->rec->modalWindows.size(), 2);
    // The today button writes the program's today.
    fx->rec->clock = QDateTime(QDate(2026, 7, 4), QTime(18, 0));
    click("btnScadenza");
    QCOMPARE(field->text(), QString("04/07/2026"));
    QCOMPARE(fx->rec->modalWindows.size(), 2);
    typeRequired();
    click("cmdSalva");
    QCOMPARE(stored(file(), 0, "Scadenza"), QString("04/07/2026"));
    // Delete empties the field as Backspace does.
    QTest::keyClick(field, Qt::Key_Delete);
    QCOMPARE(field->text(), QString());
}

void TestLibri::loadingLeavesUnexpectedFlagAlone()
{
    // The second card holds values the window does not offer: a flag that is neither "Sì" nor
    // "No", and list texts that are not in the lists.
    QByteArray odd = bookBytes({{"Titolo", "Strano"}, {"Genere", "Genere fuori elenco"}, {"Lingua", "Klingon"}});
    Card c(Libro::layout());
    c.setBytes(odd);
    c.setText("Annullata", "Forse");
    fx->writeFile("Libri.pro", bookBytes({{"Titolo", "Annullato"}, {"Annullata", QStringLiteral("Sì")}}) + c.bytes());
    click("cmdPrimo");
    // The box is ticked by the first card. This leaves it in a known state before the odd card
    // loads.
    QVERIFY(get<QCheckBox>("chkAnnullata")->isChecked());
    click("cmdAvanti");
    QCOMPARE(pos(), QString("2"));
    // The box stays as it was; the combo edits show texts that their lists lack.
    QVERIFY(get<QCheckBox>("chkAnnullata")->isChecked());
    QCOMPARE(text("txtGenere"), QString("Genere fuori elenco"));
    QCOMPARE(text("txtLingua"), QString("Klingon"));
    type("txtCodice", "X");
    type("txtAutore", "Y");
    // Unticking and saving stores "No" in place of the odd value.
    get<QCheckBox>("chkAnnullata")->click();
    click("cmdSalva");
    QCOMPARE(stored(file(), 1, "Annullata"), QString("No"));
}

void TestLibri::isbnUpperCasedOnKeyRelease()
{
    // Blanks at the end of the field are removed at each key's release. The leading blank is
    // removed too, because it was the whole field when its key rose, and x is folded to X.
    type("txtIsbn", " 88-04x");
    QCOMPARE(text("txtIsbn"), QString("88-04X"));
    // The new text is typed after the existing one, which stays in the field.
    type("txtIsbn", QStringLiteral("è "));
    // Only a to z are folded; the trailing blank goes at its key's release.
    QCOMPARE(text("txtIsbn"), QStringLiteral("88-04Xè"));
}

void TestLibri::webSearch_data()
{
    // What is typed, then how far the cursor goes back and what is typed there (blanks at the
    // end of the field go at each key's release, so inner ones are typed in the middle).
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("back");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("address");
    // In the plain row the final x reaches the address upper-cased, as X.
    QTest::newRow("plain") << "978-88-04-12345-x" << 0 << "" << "http://www.google.com/search?q=ISBN:978-88-04-12345-X";
    // "88co" becomes "88CO". Two Left presses put the cursor between 88 and CO, where " & " is
    // typed, giving "88 & CO": the blanks are inner, so they stay. In the address a blank is
    // encoded as %20 and & as %26.
    QTest::newRow("ampersand and blanks") << "88co" << 2 << " & " << "http://www.google.com/search?q=ISBN:88%20%26%20CO";
    // #, + and % are encoded as %23, %2B and %25, so that the query keeps them as text.
    QTest::newRow("hash, plus and percent") << "1#2+3%4" << 0 << "" << "http://www.google.com/search?q=ISBN:1%232%2B3%254";
}

void TestLibri::webSearch()
{
    QFETCH(QString, typed);
    QFETCH(int, back);
    QFETCH(QString, inserted);
    QFETCH(QString, address);
    type("txtIsbn", typed);
    for (int i = 0; i < back; ++i)
        QTest::keyClick(get("txtIsbn"), Qt::Key_Left);
    TestSupport::typeInto(get("txtIsbn"), inserted);
    click("btnGoogle");
    QCOMPARE(fx->rec->opened, QStringList{address});
    QVERIFY(messages().isEmpty());

    // An opener that cannot be started is told.
    fx->rec->openerFails = true;
    click("btnGoogle");
    QCOMPARE(fx->rec->notOpened, QStringList{address});
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().first().kind, MsgKind::Warning);
    QCOMPARE(messages().first().text, kNoGoogle);
}

void TestLibri::webSearchNeedsIsbn()
{
    get("txtTitolo")->setFocus();
    click("btnGoogle");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().first().kind, MsgKind::Warning);
    QCOMPARE(messages().first().text, kNoIsbn);
    QCOMPARE(focused(), QString("txtIsbn"));
    // With an empty ISBN nothing is opened, whether or not the opener works.
    QVERIFY(fx->rec->opened.isEmpty() && fx->rec->notOpened.isEmpty());
}

void TestLibri::deweyButton()
{
    // Without the Dewey table in the program the button does nothing visible.
    if (!WindowRegistry::has("TfrmCodici_Dewey")) {
        click("btnDewey");
        QVERIFY(fx->rec->modalWindows.isEmpty());
        QVERIFY(messages().isEmpty());
    }
    // With it, the table opens owned by the window, tagged "libri"; the Dewey field takes the
    // focus when it closes.
    WindowRegistry::add("TfrmCodici_Dewey", "frmCodici_Dewey", [] { return new DeweyStandIn(nullptr); },
                        [](QWidget *owner) { return new DeweyStandIn(owner); });
    QWidget *owner = nullptr;
    QString tag;
    // This script runs while the table is shown: it records the owner and the tag, then writes a
    // code into the books window as choosing an entry would.
    fx->rec->modalScripts.enqueue([&](QWidget *dewey) {
        owner = dewey->parentWidget();
        tag = dewey->findChild<QLabel *>("lblMemory")->text();
        FieldRules::setTextOf(w->findChild<QWidget *>("txtDewey"), "786");
    });
    get("txtTitolo")->setFocus();
    click("btnDewey");
    QCOMPARE(fx->rec->modalWindows, QStringList{"frmCodici_Dewey"});
    QCOMPARE(owner, w);
    QCOMPARE(tag, QString("libri"));
    QCOMPARE(text("txtDewey"), QString("786"));
    QCOMPARE(focused(), QString("txtDewey"));
}

void TestLibri::enterChain()
{
    get("txtTitolo")->setFocus();
    // Return moves the focus along kFields in order, so 25 presses lead from txtTitolo to
    // txtScadenza.
    for (int i = 1; i < kFields.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(focused(), kFields.at(i));
    }
    // Enter in the loan date opens the date picker.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(fx->rec->modalWindows, QStringList{"frmCalendario"});
}

void TestLibri::printTheCardShown()
{
    // PdfRecorder works in the test's directory. It records the modal windows, the print job names
    // and the PDFs written.
    TestSupport::PdfRecorder rec(fx->dir.path());
    type("txtTitolo", "  Non salvato  ");
    type("txtAutore", "Anonimo");
    // Index 84 is the item after "Romanzo giallo", and the printout shows it as "Romanzo horror".
    get<QComboBox>("txtGenere")->setCurrentIndex(84);  // picked from the list
    click("btnScadenza");
    get<QCheckBox>("chkAnnullata")->click();
    bool closed = false;
    // The print window must be owned by the books window and must close after its print button is
    // clicked.
    rec.modalScripts.enqueue([&](QWidget *print) {
        QCOMPARE(print->parentWidget(), w);
        TestSupport::click(print->findChild<QPushButton *>("btnStampa"));
        closed = !print->isVisible();
    });
    click("cmdStampa");
    QVERIFY(closed);
    QCOMPARE(rec.modalWindows, QStringList{"frmStampaLibro"});
    QCOMPARE(rec.printed, QStringList{"Scheda Libro"});
    const QStringList pages = TestSupport::pdfPages(rec.pdfs.value(0));
    QCOMPARE(pages.size(), 1);
    QStringList lines;
    // Blank lines are dropped and runs of whitespace are collapsed, so the checks do not depend on
    // the page layout.
    for (const QString &l : pages.first().split('\n'))
        if (!l.trimmed().isEmpty())
            lines << l.simplified();
    QCOMPARE(lines.size(), 28);
    QCOMPARE(lines.at(0), QString("SCHEDA INFORMATIVA LIBRO"));
    QCOMPARE(lines.at(1), QString("Titolo libro: Non salvato"));
    // An empty field still prints its label.
    QCOMPARE(lines.at(2), QString("Codice identificativo:"));
    QCOMPARE(lines.at(4), QString("Autore: Anonimo"));
    QCOMPARE(lines.at(9), QString("Genere: Romanzo horror"));
    QCOMPARE(lines.at(26), QString("Data prestito: 14/03/2026"));
    // The last line stamps the print with the date and time the window takes from its clock.
    QCOMPARE(lines.at(27), QString("Stampa eseguita in data 14/03/2026 alle ore 09:26:53"));
    // Printing uses what is on screen and writes nothing to the archive.
    QVERIFY(!QFile::exists(fx->path("Libri.pro")));
}

void TestLibri::attachmentsAndHelp()
{
    QString tag;
    // The scripts run in the order the modal windows open: this one for the attachment dialog, the
    // next for the help viewer.
    fx->rec->modalScripts.enqueue([&](QWidget *dlg) { tag = dlg->findChild<QLabel *>("lblMemory")->text(); });
    QString title, helpText;
    fx->rec->modalScripts.enqueue([&](QWidget *viewer) {
        title = FieldRules::textOf(viewer->findChild<QWidget *>("lblTitolo"));
        helpText = FieldRules::textOf(viewer->findChild<QWidget *>("txtGuida"));
    });
    click("cmdFile");
    click("cmdGuida");
    QCOMPARE(fx->rec->modalWindows, QStringList({"frmAllegaCartella", "frmGuida"}));
    QCOMPARE(tag, QString("libri"));
    QCOMPARE(title, QString("Applicazione Archivio libri."));
    const QStringList starts = {
        "L'applicazione Archivio libri presenta una serie di campi di testo",
        "I dati che si possono registrare sono davvero tanti",
        "I campi a compilazione obbligatoria sono quelli del titolo, dell'autore e del codice identificativo del "
        "libro.",
        "La lingua e il genere possono essere selezionati dagli elenchi a cascata",
        "In alto nella schermata sono posti i classici ed intuitivi bottoni",
        "Il pulsante Trova permette di effettuare ricerche in archivio",
        "Il pulsante Duplica può tornare utile quando si devono registrare i diversi volumi",
        "E' possibile allegare file di qualsiasi genere a ciascun libro",
    };
    // The help text is split on blank lines into eight paragraphs. Each is checked only by its
    // opening words.
    const QStringList paragraphs = helpText.split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphs.size(), starts.size());
    for (int i = 0; i < starts.size(); ++i)
        QVERIFY2(paragraphs[i].startsWith(starts[i]), qPrintable(starts[i]));
}

void TestLibri::secondaryWindows()
{
    QStringList tags;
    QList<QWidget *> owners;
    // One script is queued for each of the four windows, and each records the owner of the window
    // it sees.
    for (int i = 0; i < 4; ++i)
        fx->rec->modalScripts.enqueue([&](QWidget *win) {
            owners << win->parentWidget();
            // Only windows that have a lblMemory label add a tag.
            if (auto *memory = win->findChild<QLabel *>("lblMemory"))
                tags << memory->text();
        });
    click("cmdTrova");
    click("cmdDisponibili");
    click("cmdEsporta");
    click("cmdStampa");
    QCOMPARE(fx->rec->modalWindows,
             QStringList({"frmTrovaLibri", "frmTrovaDisponibili", "frmExpLibri", "frmStampaLibro"}));
    // Only two of the four windows have such a label, and both hold "libri".
    QCOMPARE(tags, QStringList({"libri", "libri"}));
    QCOMPARE(owners, QList<QWidget *>({w, w, w, w}));
}

// QTEST_MAIN creates the QApplication and runs the slots. The moc include is needed because
// TestLibri, which uses Q_OBJECT, is declared in this .cpp file.
QTEST_MAIN(TestLibri)
#include "tst_libri.moc"
