// The events record window driven as a user would, checked against the bytes of Eventi.pro.
#include "EventsFixture.h"
#include "RecordDrive.h"
#include "archives/contacts/ContattoCard.h"
#include "archives/events/Registro.h"
#include "core/ArchiveTexts.h"
#include "widgets/CardBinding.h"
#include "widgets/ClickImage.h"
#include "widgets/FieldRules.h"
#include "widgets/Look.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace EventsFixture;
using Platform::MsgKind;
using TestSupport::Fixture;

namespace {

// Expected texts of the messages the window reports; tests compare messages().last().text against
// these character for character, so a change to any wording in the window must be repeated here.
const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kUpdated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kDupNeedsSaved = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");
// The "\n\r\n\r" separators are part of the expected text and must match exactly, as must the
// apostrophe-for-accent in "E' ora".
const QString kDuplicated = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine premere Salva per "
    "inserire la scheda in archivio.");
const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i "
    "privilegi di scrittura nella cartella di installazione del programma.");
// One warning per required field. requiredFields shows the checks run in the order title, start
// date, deadline, places, and only the first missing field is reported.
const QString kNoTitle =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il titolo dell'evento.");
const QString kNoStart =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data di inizio dell'evento.");
const QString kNoDeadline =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data di termine adesione.");
const QString kNoPlaces = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare il numero totale dei posti disponibili.");

// The 25 edit fields in the order of the card (and of the tab order), with their capacity.
const QList<QPair<const char *, int>> kEdits = {
    {"txtTitolo", 50},        {"txtTipologia", 50},    {"txtMaterie", 250},     {"txtRelatori", 250},
    {"txtDataInizio", 10},    {"txtOraInizio", 5},     {"txtDataFine", 10},     {"txtOraFine", 5},
    {"txtSede", 120},         {"txtIndirizzo", 120},   {"txtOrganizzatore", 50}, {"txtRecapitoOrg", 50},
    {"txtContatto", 50},      {"txtRecapitoCon", 50},  {"txtCollaboratori", 250}, {"txtCriteri", 250},
    {"txtPagamento", 120},    {"txtQuota", 15},        {"txtIntestatario", 50}, {"txtIban", 27},
    {"txtBanca", 50},         {"txtAnticipo", 15},     {"txtNote", 250},        {"txtDataSca", 10},
    {"txtPosti", 4},
};
// The three date fields. creation checks them read-only and centred; dateFields and enterChain
// show that a key or Enter in them opens the date picker instead of editing the text.
const char *const kDates[] = {"txtDataInizio", "txtDataFine", "txtDataSca"};
// Attachment labels: three file paths, then three descriptions. creation expects them hidden, and
// a new card or a duplicate leaves them empty.
const char *const kAttachments[] = {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"};

// An event with every field filled, as a search loads it.
Card fullEvent()
{
    // Every field is filled and Completo is "Sì", but only attachments 1 and 3 are set. This
    // leaves slot 2 empty for attachmentsAndHelp, and lets newCardDefaults and duplicate see
    // attachments being cleared.
    return eventCard({{"Titolo", "Convegno di primavera"}, {"Tipologia", "Culturale"}, {"Materie", "Storia locale"},
                  {"Relatori", "Prof. Neri"}, {"DataInizio", "20/04/2026"}, {"OraInizio", "09:30"},
                  {"DataFine", "21/04/2026"}, {"OraFine", "18:00"}, {"Sede", "Palazzo Re Enzo"},
                  {"Indirizzo", "Piazza Nettuno 1"}, {"Organizzatore", "Pro Loco"}, {"RecapitoOrg", "051 1"},
                  {"Contatto", "Anna Bianchi"}, {"RecapitoCon", "333 2"}, {"Collaboratori", "Volontari"},
                  {"Criteri", "Iscrizione"}, {"Pagamento", "Bonifico"}, {"Quota", "25,50"},
                  {"Intestatario", "Pro Loco"}, {"Iban", "IT60X0542811101000000123456"}, {"Banca", "Banca A"},
                  {"Anticipo", "10,00"}, {"Note", "Pranzo incluso"}, {"DataSca", "10/04/2026"},
                  {"Posti", "120"}, {"Completo", QStringLiteral("Sì")}, {"File01", "/doc/programma.pdf"},
                  {"Desc01", "programma"}, {"File03", "/doc/locandina.png"}, {"Desc03", "locandina"}});
}

}  // namespace

// Drives the window through the helpers inherited from RecordDrive (click, type, text, pos,
// messages), with ClickImage as the image-button type. initTestCase opens the window once, and
// init and cleanup run around every test function.
class TestRegistro : public QObject, RecordDrive<ClickImage> {
    Q_OBJECT

    // The field that has the window's focus (also while a modal window just closed has left no
    // window active).
    QString focused() { return w->focusWidget() ? w->focusWidget()->objectName() : QString(); }
    // The raw bytes of the archive, so tests check the exact record layout rather than values
    // parsed back.
    QByteArray file() { return fx->readFile("Eventi.pro"); }
    // Shows a card as a search would, at the given archive position; pos() reads that position
    // back, e.g. load(shown, 2) leaves pos() at "2".
    void load(const Card &card, int position) { w->showCard(card.view(), position); }
    // Fills the fields that saving requires, the dates with the today buttons.
    void fillRequired(const QString &title)
    {
        // Title, start date and deadline cover three of the four required fields; places already
        // holds "0" on a new card, which requiredFields shows is accepted.
        type("txtTitolo", title);
        click("impDataInizio");
        click("impTermine");
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void creation();
    void hints_data();
    void hints();
    void newCardDefaults();
    void saveWritesTheCard();
    void requiredFields_data();
    void requiredFields();
    void amountsOnLeaving_data();
    void amountsOnLeaving();
    void amountsAtSave();
    void places();
    void iban();
    void dateFields_data();
    void dateFields();
    void contactPickers_data();
    void contactPickers();
    void loadingTheFullFlag();
    void duplicate();
    void duplicateNeedsSavedCard();
    void enterChain();
    void focusHighlight();
    void attachmentsAndHelp();
    void secondaryWindows();
    void startMenuOpensEvents();
    void exitShowsStartMenu();
};

void TestRegistro::initTestCase()
{
    // The window is opened once under the object name frmRegistro, and every test function reuses
    // it.
    open(eventsWindow(), "frmRegistro");
}

void TestRegistro::init()
{
    // Each test starts from a freshly shown window on a new card.
    showFresh();
}

void TestRegistro::cleanup()
{
    // Pairs with showFresh in init, so nothing one test leaves shown carries into the next.
    hideAndClear();
}

void TestRegistro::creation()
{
    // The expected title starts with a space, compared exactly.
    QCOMPARE(w->windowTitle(), QString(" Velmora Pro 3.0 - Eventi programmati"));
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    // Each of the 25 edits must exist, have its kEdits capacity as typing limit, and use the Look
    // font for Verdana at size 12 with the flag set. QVERIFY2 names the missing field on failure.
    for (const auto &f : kEdits) {
        QLineEdit *e = edit(f.first);
        QVERIFY2(e, f.first);
        QCOMPARE(CardBinding::typingLimit(e), f.second);
        QCOMPARE(e->font(), Look::font(QStringLiteral("Verdana"), 12, true));
    }
    // Read-only, so only the picker or the today buttons can put text in them.
    for (const char *d : kDates) {
        QVERIFY2(edit(d)->isReadOnly(), d);
        QCOMPARE(edit(d)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
    for (const char *c : {"txtOraInizio", "txtOraFine", "txtPosti"})
        QCOMPARE(edit(c)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    for (const char *c : {"txtQuota", "txtAnticipo"})
        QCOMPARE(edit(c)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(get<QCheckBox>("chkCompleto")->text(), QString("Al completo"));
    // Toolbar commands and helper buttons are all looked up as ClickImage widgets; a missing name
    // fails with that name as message.
    for (const char *name : {"cmdNuovo", "cmdDuplica", "cmdSalva", "cmdTrova", "cmdFile", "cmdStampa", "cmdPrimo",
                             "cmdIndietro", "cmdAvanti", "cmdUltimo", "cmdEsporta", "cmdDisponibili", "cmdGuida",
                             "cmdEsci", "impDataInizio", "impDataFine", "impTermine", "impContatto01",
                             "impContatto02", "btnIban"})
        QVERIFY2(get<ClickImage>(name), name);
    for (const char *name : kAttachments)
        QVERIFY2(get<QLabel>(name) && get<QLabel>(name)->isHidden(), name);

    // The tab order follows the card, the full flag last.
    QStringList order;
    // Only card fields are collected, so buttons and labels that sit between them in the focus
    // chain do not affect the result.
    QSet<QString> fields;
    for (const auto &f : kEdits)
        fields.insert(f.first);
    fields.insert("chkCompleto");
    // Walks the circular focus chain once, from txtTitolo back to txtTitolo. The first visit of
    // each field is kept, and the result must equal kEdits in order followed by chkCompleto. If
    // the chain never came back to txtTitolo, this loop would not end.
    QWidget *at = get("txtTitolo");
    do {
        if (fields.contains(at->objectName()) && !order.contains(at->objectName()))
            order.append(at->objectName());
        at = at->nextInFocusChain();
    } while (at != get("txtTitolo"));
    QStringList expected;
    for (const auto &f : kEdits)
        expected.append(f.first);
    expected.append("chkCompleto");
    QCOMPARE(order, expected);
}

void TestRegistro::hints_data()
{
    // Each row pairs a component with the text that hovering it writes into the panInfo strip.
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("hint");
    const QString today = "Inserisci la data corrente.";
    const QString contact = "Importa i dati dall'archivio anagrafico dei partecipanti.";
    const QString pick = "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario.";
    // The three today buttons share one hint, as do the two contact importers and the three date
    // fields.
    const QList<QPair<const char *, QString>> rows = {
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
        {"cmdDisponibili", "Visualizza l'elenco degli eventi a cui è ancora possibile aderire."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"impContatto01", contact},
        {"impContatto02", contact},
        {"impDataInizio", today},
        {"impDataFine", today},
        {"impTermine", today},
        {"txtDataInizio", pick},
        {"txtDataFine", pick},
        {"txtDataSca", pick},
        {"btnIban", "Verifica l'IBAN."},
        {"chkCompleto", "Contrassegna questa casella per indicare che è stato raggiunto il numero massimo di adesioni."},
    };
    // Rows are named after the component, so a failure report names the widget.
    for (const auto &r : rows)
        QTest::newRow(r.first) << QString(r.first) << r.second;
}

void TestRegistro::hints()
{
    QFETCH(QString, component);
    QFETCH(QString, hint);
    auto *strip = get<QLabel>("panInfo");
    // Hovering the container first gives a known empty strip, so the next comparison sees only the
    // component's hint.
    hover(get("panContainer"));
    QCOMPARE(strip->text(), QString());
    hover(get(qPrintable(component)));
    QCOMPARE(strip->text(), hint);
    // Another edit field leaves the strip alone; the bare window empties it.
    hover(get("txtNote"));
    QCOMPARE(strip->text(), hint);
    // lblPosizione stands for part of the window without its own hint; hovering it clears the
    // strip.
    hover(get("lblPosizione"));
    QCOMPARE(strip->text(), QString());
}

void TestRegistro::newCardDefaults()
{
    // The archive holds one full card before the loop and is never saved, which the final
    // comparison checks.
    writeEvents(*fx, {fullEvent()});
    // Both ways to a blank card are checked: hiding and reshowing the window, then the New
    // command. Each round first reloads the full card with cmdPrimo, so there is data to clear.
    for (bool viaNew : {false, true}) {
        click("cmdPrimo");
        QCOMPARE(text("txtTitolo"), QString("Convegno di primavera"));
        QVERIFY(get<QCheckBox>("chkCompleto")->isChecked());
        QCOMPARE(text("lblFile03"), QString("/doc/locandina.png"));
        get("txtNote")->setFocus();
        if (viaNew) {
            click("cmdNuovo");
        } else {
            w->hide();
            w->show();
            // focused() reads the window's focus widget, so the window is made active again and
            // waited for before the focus is compared.
            QApplication::setActiveWindow(w);
            QVERIFY(QTest::qWaitForWindowActive(w));
        }
        for (const auto &f : kEdits) {
            // Blank means "0,00" for the two amounts, "0" for places, and empty for every other
            // edit.
            const QString blank = QString(f.first) == "txtQuota" || QString(f.first) == "txtAnticipo" ? "0,00"
                                  : QString(f.first) == "txtPosti"                                    ? "0"
                                                                                                      : "";
            QCOMPARE(text(f.first), blank);
        }
        QVERIFY(!get<QCheckBox>("chkCompleto")->isChecked());
        for (const char *name : kAttachments)
            QVERIFY2(text(name).isEmpty(), name);
        // An empty position marks a card that is not in the archive yet.
        QCOMPARE(pos(), QString());
        QCOMPARE(focused(), QString("txtTitolo"));
    }
    QVERIFY(messages().isEmpty());
    // archive({...}) builds the bytes expected for that list of cards; equality shows neither
    // route wrote the file.
    QCOMPARE(file(), archive({fullEvent()}));  // the archive is not touched
}

void TestRegistro::saveWritesTheCard()
{
    // The title is typed with surrounding spaces to show that saving trims it. The hours "9:00"
    // and "13:00" are stored exactly as typed, with no padding.
    const QList<QPair<const char *, QString>> typed = {
        {"txtTitolo", "  Corso di ceramica  "}, {"txtTipologia", "Corso"}, {"txtMaterie", "Tornio, smalti"},
        {"txtRelatori", "M. Rossi"}, {"txtOraInizio", "9:00"}, {"txtOraFine", "13:00"}, {"txtSede", "Laboratorio"},
        {"txtIndirizzo", "Via Po 3"}, {"txtOrganizzatore", "Circolo"}, {"txtRecapitoOrg", "051 9"},
        {"txtContatto", "Lia"}, {"txtRecapitoCon", "333 7"}, {"txtCollaboratori", "Ugo"},
        {"txtCriteri", "Maggiorenni"}, {"txtPagamento", "Contanti in sede, anticipo con bonifico"},
        {"txtIntestatario", "Circolo"}, {"txtBanca", "Banca B"}, {"txtNote", "Perché no"},
    };
    for (const auto &t : typed)
        type(t.first, t.second);
    // The amount and places fields start with "0,00" and "0", so they are cleared before typing.
    edit("txtQuota")->clear();
    type("txtQuota", "80");
    edit("txtAnticipo")->clear();
    type("txtAnticipo", "20,5");
    // Typed in lower case; the expected card holds it upper case.
    type("txtIban", "it60x0542811101000000123456");
    edit("txtPosti")->clear();
    type("txtPosti", "12");
    // The today buttons write the fixture clock's date, which the expected card gives as
    // 14/03/2026.
    click("impDataInizio");
    // The end date from the date picker, the deadline from its today button.
    fx->rec->modalScripts.enqueue([](QWidget *picker) {
        picker->findChild<QCalendarWidget *>("calAppuntamenti")->setSelectedDate(QDate(2026, 3, 16));
        TestSupport::click(picker->findChild<QPushButton *>("btnImportaData"));
    });
    edit("txtDataFine")->setFocus();
    QTest::keyClick(edit("txtDataFine"), Qt::Key_Return);
    click("impTermine");
    TestSupport::click(get("chkCompleto"));
    // Set directly with spaces around it; the expected File02 shows saving trims labels too.
    get<QLabel>("lblFile02")->setText(" /doc/iscrizione.pdf ");
    get<QLabel>("lblDesc02")->setText("modulo");
    click("cmdSalva");
    // Exactly one information message, and position "1": the new card was appended as the first
    // record.
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().last().kind, MsgKind::Information);
    QCOMPARE(messages().last().text, kInserted);
    QCOMPARE(pos(), QString("1"));

    // The expected record shows the conversions: trimmed title, "80" stored as "80,00", "20,5" as
    // "20,50", the IBAN in upper case, and the ticked box as "Sì".
    Card expected = eventCard({{"Titolo", "Corso di ceramica"}, {"Tipologia", "Corso"}, {"Materie", "Tornio, smalti"},
                           {"Relatori", "M. Rossi"}, {"DataInizio", "14/03/2026"}, {"OraInizio", "9:00"},
                           {"DataFine", "16/03/2026"}, {"OraFine", "13:00"}, {"Sede", "Laboratorio"},
                           {"Indirizzo", "Via Po 3"}, {"Organizzatore", "Circolo"}, {"RecapitoOrg", "051 9"},
                           {"Contatto", "Lia"}, {"RecapitoCon", "333 7"}, {"Collaboratori", "Ugo"},
                           {"Criteri", "Maggiorenni"}, {"Pagamento", "Contanti in sede, anticipo con bonifico"},
                           {"Quota", "80,00"}, {"Intestatario", "Circolo"}, {"Iban", "IT60X0542811101000000123456"},
                           {"Banca", "Banca B"}, {"Anticipo", "20,50"}, {"Note", "Perché no"},
                           {"DataSca", "14/03/2026"}, {"Posti", "12"}, {"Completo", QStringLiteral("Sì")},
                           {"File02", "/doc/iscrizione.pdf"}, {"Desc02", "modulo"}});
    QByteArray bytes = file();
    QCOMPARE(bytes.size(), S);
    // Whole-record comparison first; the spot checks below show where the record builder places
    // each slot.
    QCOMPARE(bytes, expected.bytes());
    // The slots where the card says they are, one byte per character.
    QCOMPARE(bytes.left(18), QByteArray("\x11" "Corso di ceramica"));
    // Start date slot at offset 604: length 0x0a (10), then dd/MM/yyyy.
    QCOMPARE(bytes.mid(604, 11), QByteArray("\x0a" "14/03/2026"));
    QCOMPARE(bytes.mid(1707, 6), QByteArray("\x05" "80,00"));
    QCOMPARE(bytes.mid(1774, 28), QByteArray("\x1b" "IT60X0542811101000000123456"));
    QCOMPARE(bytes.mid(1853, 6), QByteArray("\x05" "20,50"));
    // Length 0x09 for the nine characters of "Perché no", with é written as the single byte 0xE9.
    QCOMPARE(bytes.mid(1869, 10), QByteArray("\x09" "Perch\xe9 no"));
    QCOMPARE(bytes.mid(2131, 3), QByteArray("\x02" "12"));
    // The Completo slot at 2136 holds length 2, then "Sì" with ì as the byte 0xEC.
    QCOMPARE(bytes.mid(2136, 3), QByteArray("\x02S\xec"));
    QCOMPARE(bytes.mid(2390, 20), QByteArray("\x13" "/doc/iscrizione.pdf"));

    // Saving again updates the same card; a cleared flag is stored as "No".
    TestSupport::click(get("chkCompleto"));
    click("cmdSalva");
    QCOMPARE(messages().size(), 2);
    QCOMPARE(messages().last().text, kUpdated);
    QCOMPARE(pos(), QString("1"));
    bytes = file();
    QCOMPARE(bytes.size(), S);
    // The same slot now holds "No".
    QCOMPARE(bytes.mid(2136, 3), QByteArray("\x02No"));
}

void TestRegistro::requiredFields_data()
{
    // One row per save attempt: title typed, whether each today button is pressed, places typed,
    // and the focus expected after a refused save.
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("start");
    QTest::addColumn<bool>("deadline");
    QTest::addColumn<QString>("places");
    QTest::addColumn<QString>("warning");  // empty: saved
    QTest::addColumn<QString>("focus");
    // The title is checked first, so with everything missing only its warning appears.
    QTest::newRow("all missing") << "" << false << false << "" << kNoTitle << "txtTitolo";
    // Spaces and a tab count as no title, so the title is trimmed before the check, even with
    // every other field filled.
    QTest::newRow("blank title") << " \t " << true << true << "5" << kNoTitle << "txtTitolo";
    QTest::newRow("no start date") << "Festa" << false << false << "" << kNoStart << "txtDataInizio";
    QTest::newRow("no deadline") << "Festa" << true << false << "" << kNoDeadline << "txtDataSca";
    QTest::newRow("places emptied") << "Festa" << true << true << "" << kNoPlaces << "txtPosti";
    // "0" places is accepted; only an emptied places field is refused.
    QTest::newRow("places 0") << "Festa" << true << true << "0" << "" << "";
    // No end date is needed; the saved record keeps DataFine empty.
    QTest::newRow("no end date needed") << "Festa" << true << true << "40" << "" << "";
}

void TestRegistro::requiredFields()
{
    QFETCH(QString, title);
    QFETCH(bool, start);
    QFETCH(bool, deadline);
    QFETCH(QString, places);
    QFETCH(QString, warning);
    QFETCH(QString, focus);
    type("txtTitolo", title);
    if (start)
        click("impDataInizio");
    if (deadline)
        click("impTermine");
    // The places start at "0": Backspace empties them.
    get("txtPosti")->setFocus();
    edit("txtPosti")->end(false);
    QTest::keyClick(edit("txtPosti"), Qt::Key_Backspace);
    QCOMPARE(text("txtPosti"), QString());
    // typeInto types the row's places, possibly nothing, so the "places emptied" rows leave the
    // field empty.
    TestSupport::typeInto(edit("txtPosti"), places);
    get("txtNote")->setFocus();
    click("cmdSalva");
    QCOMPARE(messages().size(), 1);
    if (warning.isEmpty()) {
        QCOMPARE(messages().last().kind, MsgKind::Information);
        QCOMPARE(messages().last().text, kInserted);
        QCOMPARE(file().size(), S);
        // stored(bytes, 0, name) reads the named field of the first record; the places are kept as
        // typed, and the end date stays empty.
        QCOMPARE(stored(file(), 0, "Posti"), places);
        QCOMPARE(stored(file(), 0, "DataFine"), QString());
        return;
    }
    QCOMPARE(messages().last().kind, MsgKind::Warning);
    QCOMPARE(messages().last().text, warning);
    QCOMPARE(focused(), focus);
    // A refused save does not create the archive file.
    QVERIFY(!QFile::exists(fx->path("Eventi.pro")));
    QCOMPARE(pos(), QString());
}

void TestRegistro::amountsOnLeaving_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // "12" becomes "12,00", and ",5" gets a leading zero, "0,50".
    QTest::newRow("whole number") << "12" << "12,00";
    QTest::newRow("one decimal") << ",5" << "0,50";
    QTest::newRow("trailing comma") << "7," << "7,00";
    QTest::newRow("empty") << "" << "0,00";
    // Characters other than digits and the comma are refused while typing, so "1a-2.3 4" reaches
    // the field as "1234".
    QTest::newRow("letters and signs swallowed") << "1a-2.3 4" << "1234,00";
    // Decimals beyond two are kept up to four, rounded: "1,00005" becomes "1,0001".
    QTest::newRow("rounded on the digits") << "1,00005" << "1,0001";
    // The second comma is refused while typing, so "3,1,2" becomes "3,12", which already has two
    // decimals.
    QTest::newRow("second comma refused") << "3,1,2" << "3,12";
}

void TestRegistro::amountsOnLeaving()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    // Both amount fields follow the same rule. Each starts at "0,00" and is emptied by Select All
    // and Delete before typing.
    for (const char *field : {"txtQuota", "txtAnticipo"}) {
        QCOMPARE(text(field), QString("0,00"));
        get(field)->setFocus();
        edit(field)->selectAll();
        QTest::keyClick(edit(field), Qt::Key_Delete);
        TestSupport::typeInto(edit(field), typed);
        get("txtNote")->setFocus();
        QCOMPARE(text(field), shown);
    }
}

void TestRegistro::amountsAtSave()
{
    fillRequired("Cena sociale");
    edit("txtAnticipo")->clear();
    type("txtAnticipo", "3");
    edit("txtQuota")->clear();
    type("txtQuota", "1,00005");
    // "Salva" is clicked while the fee is still being typed: the click does not take the focus.
    click("cmdSalva");
    // The focus is still in txtQuota, yet the stored value is formatted, so saving applies the
    // rule itself and also updates the field's text.
    QCOMPARE(focused(), QString("txtQuota"));
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().last().text, kInserted);
    QCOMPARE(stored(file(), 0, "Quota"), QString("1,0001"));
    QCOMPARE(stored(file(), 0, "Anticipo"), QString("3,00"));
    QCOMPARE(text("txtQuota"), QString("1,0001"));

    // A stored value that is not a number (a card written by other means) is saved as it was
    // loaded while the user does not edit it.
    Card damaged = eventCard({{"Titolo", "Vecchio"}, {"DataInizio", "01/01/2020"}, {"DataSca", "01/01/2020"},
                          {"Posti", "3"}, {"Quota", "dieci euro"}, {"Anticipo", "5.5"}});
    writeEvents(*fx, {damaged});
    load(damaged, 1);
    // A loaded value is shown as stored, without formatting.
    QCOMPARE(text("txtQuota"), QString("dieci euro"));
    click("cmdSalva");
    QCOMPARE(messages().last().text, kUpdated);
    QCOMPARE(stored(file(), 0, "Quota"), QString("dieci euro"));
    QCOMPARE(stored(file(), 0, "Anticipo"), QString("5.5"));
    // Once edited, the rule settles it.
    edit("txtAnticipo")->setFocus();
    // One Backspace counts as an edit; the next save formats Anticipo while the untouched Quota
    // keeps its loaded text.
    edit("txtAnticipo")->end(false);
    QTest::keyClick(edit("txtAnticipo"), Qt::Key_Backspace);
    click("cmdSalva");
    QCOMPARE(stored(file(), 0, "Quota"), QString("dieci euro"));
    QCOMPARE(stored(file(), 0, "Anticipo"), QString("0,00"));

    // The rule runs after the required fields: a refused save leaves the amounts as typed.
    click("cmdNuovo");
    // The amount typed on the new card is never stored, because the title check refuses the save
    // first.
    edit("txtQuota")->clear();
    type("txtQuota", "9");
    click("cmdSalva");
    QCOMPARE(messages().last().text, kNoTitle);
    QCOMPARE(stored(file(), 0, "Quota"), QString("dieci euro"));
    // The file length is unchanged, so no record was appended.
    QCOMPARE(file().size(), S);
}

void TestRegistro::places()
{
    // Non-digits are refused as typed, so "1a.2-3 4x" leaves "1234".
    QLineEdit *e = edit("txtPosti");
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, "1a.2-3 4x");
    QCOMPARE(e->text(), QString("1234"));
    // A fifth digit is refused by the four-character limit.
    QTest::keyClick(e, Qt::Key_5);  // four places at most
    QCOMPARE(e->text(), QString("1234"));
    // Tab, Home and End each leave the focus in the places field.
    for (Qt::Key k : {Qt::Key_Tab, Qt::Key_Home, Qt::Key_End}) {
        QTest::keyClick(e, k);
        QCOMPARE(focused(), QString("txtPosti"));
    }
    // With the cursor at the end of "1234", Left puts it before the 4, Backspace removes the 3
    // ("124"), and Delete removes the 4 after the cursor ("12").
    QTest::keyClick(e, Qt::Key_Left);
    QTest::keyClick(e, Qt::Key_Backspace);
    QCOMPARE(e->text(), QString("124"));
    QTest::keyClick(e, Qt::Key_Delete);
    QCOMPARE(e->text(), QString("12"));
    // Enter in the last field goes back to the title, closing the Enter chain.
    QTest::keyClick(e, Qt::Key_Return);
    QCOMPARE(focused(), QString("txtTitolo"));
}

void TestRegistro::iban()
{
    QLineEdit *e = edit("txtIban");
    e->setFocus();
    // The leading space is dropped and the letters are made upper case as they are typed.
    TestSupport::typeInto(e, " it");
    QCOMPARE(e->text(), QString("IT"));
    // A trailing space typed by the user is dropped as well.
    TestSupport::typeInto(e, "60x ");
    QCOMPARE(e->text(), QString("IT60X"));
    // A text that the program sets keeps its blanks until the next key; the check button
    // hands over the trimmed text.
    e->setText("  it60x0542811101000000123456 ");
    QString checked;
    QWidget *owner = nullptr;
    // The script records the dialog's parent and the text its own txtIban field received.
    fx->rec->modalScripts.enqueue([&](QWidget *dlg) {
        owner = dlg->parentWidget();
        checked = dlg->findChild<QLineEdit *>("txtIban")->text();
    });
    click("btnIban");
    // modalWindows lists the object names of the modal windows opened, in order.
    QCOMPARE(fx->rec->modalWindows, QStringList({"frmIban"}));
    QCOMPARE(owner, w);
    QCOMPARE(checked, QString("it60x0542811101000000123456"));
    // The validator changes nothing here.
    QCOMPARE(e->text(), QString("  it60x0542811101000000123456 "));
}

void TestRegistro::dateFields_data()
{
    // For each date field: the tag the picker shows in lblMemory, and the today button that fills
    // the field.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("today");
    QTest::newRow("start") << "txtDataInizio" << "data_inizio" << "impDataInizio";
    QTest::newRow("end") << "txtDataFine" << "data_fine" << "impDataFine";
    QTest::newRow("deadline") << "txtDataSca" << "registro" << "impTermine";
}

void TestRegistro::dateFields()
{
    QFETCH(QString, field);
    QFETCH(QString, tag);
    QFETCH(QString, today);
    QLineEdit *e = edit(qPrintable(field));
    e->setFocus();
    // Typing writes nothing: a key opens the date picker, owned by the window, with the tag.
    QString shownTag;
    QWidget *owner = nullptr;
    fx->rec->modalScripts.enqueue([&](QWidget *picker) {
        owner = picker->parentWidget();
        shownTag = picker->findChild<QLabel *>("lblMemory")->text();
        picker->findChild<QCalendarWidget *>("calAppuntamenti")->setSelectedDate(QDate(2027, 1, 5));
        TestSupport::click(picker->findChild<QPushButton *>("btnImportaData"));
    });
    // Any key, here A, opens the picker instead of typing. The script imports 5 January 2027,
    // written as "05/01/2027".
    QTest::keyClick(e, Qt::Key_A);
    QCOMPARE(fx->rec->modalWindows, QStringList({"frmCalendario"}));
    QCOMPARE(owner, w);
    QCOMPARE(shownTag, tag);
    QCOMPARE(e->text(), QString("05/01/2027"));
    QCOMPARE(focused(), field);
    // Backspace and Delete empty the field.
    QTest::keyClick(e, Qt::Key_Backspace);
    QCOMPARE(e->text(), QString());
    // The today button writes the clock's date; Delete empties it again.
    fx->rec->clock = QDateTime(QDate(2026, 2, 28), QTime(23, 59));
    click(qPrintable(today));
    QCOMPARE(focused(), field);
    QCOMPARE(e->text(), QString("28/02/2026"));
    QTest::keyClick(e, Qt::Key_Delete);
    QCOMPARE(e->text(), QString());
    // Enter opens the picker too; cancelled, it writes nothing.
    QTest::keyClick(e, Qt::Key_Return);
    // No script is queued for this second picker; the count of two shows it opened, and the field
    // stays empty.
    QCOMPARE(fx->rec->modalWindows.size(), 2);
    QCOMPARE(e->text(), QString());
    QCOMPARE(focused(), field);
    // The other date fields are not touched.
    for (const char *d : kDates)
        if (field != d)
            QVERIFY2(text(d).isEmpty(), d);
    QVERIFY(messages().isEmpty());
}

void TestRegistro::contactPickers_data()
{
    // One row per import button: the tag the contacts search shows, and the name and telephone
    // fields it fills.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("telephone");
    QTest::newRow("organiser") << "impContatto01" << "organizzatore" << "txtOrganizzatore" << "txtRecapitoOrg";
    QTest::newRow("contact person") << "impContatto02" << "contatto" << "txtContatto" << "txtRecapitoCon";
}

void TestRegistro::contactPickers()
{
    QFETCH(QString, button);
    QFETCH(QString, tag);
    QFETCH(QString, name);
    QFETCH(QString, telephone);
    QByteArray contacts;
    // Two contacts for Contatti.pro. The second has spaces around both values, so the import must
    // trim them; TelCel holds text that must not be chosen as the telephone.
    for (const auto &c : QList<QPair<QString, QString>>{{"Verdi Gino", "051 555"}, {"  Bassi Ada ", " 349 1 "}}) {
        Card card(Contatto::layout());
        card.setText("Cliente", c.first);
        card.setText("Recapito", c.second);
        card.setText("TelCel", "non questo");
        contacts += card.bytes();
    }
    fx->writeFile("Contatti.pro", contacts);
    const Card shown = fullEvent();
    // Two identical events, with the second loaded, so the position check can see that it stays 2.
    writeEvents(*fx, {shown, shown});
    load(shown, 2);

    // The picker is a fresh window, not the start-up instance of the contacts search.
    QWidget *startup = WindowRegistry::create("TfrmTrovaClienti");
    QVERIFY(startup);
    QString shownTag;
    QWidget *owner = nullptr;
    fx->rec->modalScripts.enqueue([&](QWidget *picker) {
        QVERIFY(picker != startup);
        owner = picker->parentWidget();
        shownTag = picker->findChild<QLabel *>("lblMemory")->text();
        // btnCerca fills lstRecords from Contatti.pro; double-clicking the first row imports it
        // and closes the picker.
        TestSupport::click(picker->findChild<QPushButton *>("btnCerca"));
        auto *list = picker->findChild<QListView *>("lstRecords");
        QCOMPARE(list->model()->rowCount(), 2);
        doubleClickRow(list, 0);  // the list is sorted: "Bassi Ada" first
    });
    click(qPrintable(button));
    QCOMPARE(fx->rec->modalWindows, QStringList({"frmTrovaClienti"}));
    QCOMPARE(owner, w);
    QCOMPARE(shownTag, tag);
    QCOMPARE(text(qPrintable(name)), QString("Bassi Ada"));
    QCOMPARE(text(qPrintable(telephone)), QString("349 1"));
    // Nothing else of the window changes, and nothing is saved.
    QCOMPARE(pos(), QString("2"));
    // Every non-flag field except the two filled by the import still shows the loaded card's text.
    for (const CardField &f : Evento::layout().fields()) {
        if (f.component == name || f.component == telephone || f.kind == SlotKind::Flag)
            continue;
        QCOMPARE(text(qPrintable(f.component)), shown.text(f.component));
    }
    QVERIFY(get<QCheckBox>("chkCompleto")->isChecked());
    QCOMPARE(file(), archive({shown, shown}));
    QVERIFY(messages().isEmpty());
    // The registry still returns the start-up instance, so opening the picker did not replace it.
    QCOMPARE(WindowRegistry::find("frmTrovaClienti"), startup);
    QVERIFY(!startup->isVisible());
}

void TestRegistro::loadingTheFullFlag()
{
    // "Sì" ticks the box, "No" clears it, anything else leaves it as it was.
    const QList<QPair<QString, bool>> steps = {
        {QStringLiteral("Sì"), true}, {"", true}, {"No", false}, {"si", false}, {QStringLiteral(" Sì "), true},
        {"X", true}};
    for (const auto &s : steps) {
        load(eventCard({{"Titolo", "T"}, {"Completo", s.first}}), 1);
        QCOMPARE(get<QCheckBox>("chkCompleto")->isChecked(), s.second);
    }
}

void TestRegistro::duplicate()
{
    writeEvents(*fx, {fullEvent()});
    click("cmdPrimo");
    get("txtNote")->setFocus();
    // Duplicating a saved card keeps most fields but drops the dates, hours, attachments, flag and
    // position, and moves the focus to the title.
    click("cmdDuplica");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().last().kind, MsgKind::Information);
    QCOMPARE(messages().last().text, kDuplicated);
    QCOMPARE(focused(), QString("txtTitolo"));
    QCOMPARE(pos(), QString());
    QVERIFY(!get<QCheckBox>("chkCompleto")->isChecked());
    const QStringList emptied = {"txtDataInizio", "txtOraInizio", "txtDataFine", "txtOraFine", "txtDataSca",
                                 "lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"};
    const Card source = fullEvent();
    for (const CardField &f : Evento::layout().fields()) {
        if (f.kind == SlotKind::Flag)
            continue;
        const QString expected = emptied.contains(f.component) ? QString() : source.text(f.component);
        QCOMPARE(text(qPrintable(f.component)), expected);
    }
    // Places keep the source value "120", not the new-card "0".
    QCOMPARE(text("txtPosti"), QString("120"));

    // The copy needs its new dates; the first save appends it.
    click("impDataInizio");
    click("impTermine");
    click("cmdSalva");
    QCOMPARE(messages().last().text, kInserted);
    // The copy is appended as record 2, after the source.
    QCOMPARE(pos(), QString("2"));
    const QByteArray bytes = file();
    // Two records; the first is byte-for-byte the original card.
    QCOMPARE(bytes.size(), 2 * S);
    QCOMPARE(bytes.left(S), fullEvent().bytes());
    QCOMPARE(stored(bytes, 1, "Titolo"), QString("Convegno di primavera"));
    QCOMPARE(stored(bytes, 1, "Posti"), QString("120"));
    QCOMPARE(stored(bytes, 1, "DataFine"), QString());
    QCOMPARE(stored(bytes, 1, "File01"), QString());
    // The flag slot of the second record, at offset 2136 within it, holds "No".
    QCOMPARE(bytes.mid(S + 2136, 3), QByteArray("\x02No"));
}

void TestRegistro::duplicateNeedsSavedCard()
{
    type("txtTitolo", "Nuovo evento");
    // The card was typed but never saved, so duplication is refused with a warning, the typed
    // title is kept, and no file is created.
    click("cmdDuplica");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().last().kind, MsgKind::Warning);
    QCOMPARE(messages().last().text, kDupNeedsSaved);
    QCOMPARE(text("txtTitolo"), QString("Nuovo evento"));
    QVERIFY(!QFile::exists(fx->path("Eventi.pro")));
}

void TestRegistro::enterChain()
{
    // Enter moves to the next field. Each chain stops at a date field, because Enter there opens
    // the picker, and the next chain starts at the field after it. The last chain wraps from
    // places to title.
    const QList<QStringList> chains = {
        {"txtTitolo", "txtTipologia", "txtMaterie", "txtRelatori", "txtDataInizio"},
        {"txtOraInizio", "txtDataFine"},
        {"txtOraFine", "txtSede", "txtIndirizzo", "txtOrganizzatore", "txtRecapitoOrg", "txtContatto",
         "txtRecapitoCon", "txtCollaboratori", "txtCriteri", "txtPagamento", "txtQuota", "txtIntestatario",
         "txtIban", "txtBanca", "txtAnticipo", "txtNote", "txtDataSca"},
        {"txtPosti", "txtTitolo"},
    };
    // Each chain starts by focusing its first field; every Return then has to land on the next
    // one.
    for (const QStringList &chain : chains) {
        get(qPrintable(chain.first()))->setFocus();
        for (int i = 1; i < chain.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(focused(), chain.at(i));
        }
    }
    // At a date field Enter opens the date picker, and the focus stays there.
    for (const char *d : kDates) {
        get(d)->setFocus();
        QTest::keyClick(get(d), Qt::Key_Return);
        QCOMPARE(focused(), QString(d));
    }
    // One picker per date field; no scripts are queued, and none of them changes the focus.
    QCOMPARE(fx->rec->modalWindows, QStringList({"frmCalendario", "frmCalendario", "frmCalendario"}));
    // The check box is not in the chain.
    get("chkCompleto")->setFocus();
    QTest::keyClick(get("chkCompleto"), Qt::Key_Return);
    QCOMPARE(focused(), QString("chkCompleto"));
}

void TestRegistro::focusHighlight()
{
    // Each edit has a highlight frame named "eff" plus its name without the three-letter "txt"
    // prefix. The frame is shown around the focused field with a 4-pixel margin on every side.
    int rectangles = 0;
    for (const auto &f : kEdits) {
        const QString bare = QString(f.first).mid(3);
        auto *eff = w->findChild<QFrame *>("eff" + bare);
        QVERIFY2(eff, f.first);
        ++rectangles;
        QWidget *field = get(f.first);
        field->setFocus();
        QVERIFY2(eff->isVisible(), f.first);
        QCOMPARE(eff->geometry(), field->geometry().adjusted(-4, -4, 4, 4));
    }
    // Matches the 25 entries of kEdits.
    QCOMPARE(rectangles, 25);
    get("txtTitolo")->setFocus();
    QVERIFY(w->findChild<QFrame *>("effTitolo")->isVisible());
    // Only the focused field's frame is visible.
    QVERIFY(!w->findChild<QFrame *>("effPosti")->isVisible());
    QVERIFY(!w->findChild<QFrame *>("effQuota")->isVisible());
}

void TestRegistro::attachmentsAndHelp()
{
    writeEvents(*fx, {fullEvent()});
    click("cmdPrimo");
    // A description with spaces and a tab; the dialog receives it trimmed, as "secondo".
    get<QLabel>("lblDesc02")->setText("  secondo\t");

    QWidget *attachOwner = nullptr;
    QString tag;
    QStringList shown;
    fx->rec->modalScripts.enqueue([&](QWidget *dlg) {
        attachOwner = dlg->parentWidget();
        tag = dlg->findChild<QLabel *>("lblMemory")->text();
        // Reads the six dialog fields in card order: file 1, description 1, file 2, and so on.
        for (const char *n : {"txtFile01", "txtDesc01", "txtFile02", "txtDesc02", "txtFile03", "txtDesc03"})
            shown << FieldRules::textOf(dlg->findChild<QWidget *>(n));
        dlg->findChild<QLineEdit *>("txtDesc02")->setText("modulo di iscrizione");
        // btnApplica writes the dialog's values back to the window's labels.
        TestSupport::click(dlg->findChild<QWidget *>("btnApplica"));
    });
    click("cmdFile");
    QCOMPARE(attachOwner, w);
    QCOMPARE(tag, QString("registro"));
    QCOMPARE(shown, QStringList({"/doc/programma.pdf", "programma", "", "secondo", "/doc/locandina.png", "locandina"}));
    // The dialog writes the labels back; nothing reaches the file before the next save.
    QCOMPARE(text("lblDesc02"), QString("modulo di iscrizione"));
    // The archive still has the empty Desc02 of fullEvent, since nothing has been saved.
    QCOMPARE(stored(file(), 0, "Desc02"), QString());

    QString title, text;
    QWidget *helpOwner = nullptr;
    fx->rec->modalScripts.enqueue([&](QWidget *viewer) {
        helpOwner = viewer->parentWidget();
        title = FieldRules::textOf(viewer->findChild<QWidget *>("lblTitolo"));
        text = FieldRules::textOf(viewer->findChild<QWidget *>("txtGuida"));
    });
    click("cmdGuida");
    // modalWindows collects every dialog opened in this test, in order.
    QCOMPARE(fx->rec->modalWindows, QStringList({"frmAllegaCartella", "frmGuida"}));
    QCOMPARE(helpOwner, w);
    QCOMPARE(title, QString("Applicazione Eventi programmati."));
    const QStringList starts = {
        "L'applicazione Eventi programmati è studiata per conservare uno storico",
        "Nelle singole schede è possibile descrivere",
        "La casella Al completo va spuntata",
        "Per inserire un evento in archivio",
        "Per trovare un evento in archivio",
        "La funzione Allega file",
        "Se si ha la necessità di inserire in archivio eventi che si ripeteranno nel tempo",
    };
    // The help text is split on blank lines into eight paragraphs; the first seven are checked by
    // their opening words, the last in full.
    const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphs.size(), 8);
    for (int i = 0; i < starts.size(); ++i)
        QVERIFY2(paragraphs[i].startsWith(starts[i]), qPrintable(starts[i]));
    QCOMPARE(paragraphs[7], QString("L'archivio storico di tutti gli eventi programmati è esportabile in un file di Excel."));
    QVERIFY(messages().isEmpty());
}

void TestRegistro::secondaryWindows()
{
    QString tag;
    QList<QWidget *> owners;
    // Scripts are taken in the order the windows open: the first, for the search, also reads the
    // tag, and the next three only record each window's parent.
    fx->rec->modalScripts.enqueue([&](QWidget *search) {
        owners << search->parentWidget();
        tag = search->findChild<QLabel *>("lblMemory")->text();
    });
    for (int i = 0; i < 3; ++i)
        fx->rec->modalScripts.enqueue([&](QWidget *win) { owners << win->parentWidget(); });
    click("cmdTrova");
    click("cmdDisponibili");
    click("cmdEsporta");
    click("cmdStampa");
    QCOMPARE(fx->rec->modalWindows,
             QStringList({"frmTrovaRegistro", "frmDaAderire", "frmExpRegistro", "frmStampaRegistro"}));
    QCOMPARE(tag, QString("registro"));
    QCOMPARE(owners, QList<QWidget *>({w, w, w, w}));
    // The list and the export created the archive, empty.
    QCOMPARE(QFileInfo(fx->path("Eventi.pro")).size(), 0);
}

void TestRegistro::startMenuOpensEvents()
{
    writeEvents(*fx, {fullEvent()});
    click("cmdPrimo");
    // The menu is shown by hand; clicking imgEventi must show the window again and hide the menu.
    w->hide();
    menu->show();
    auto *command = menu->findChild<ClickImage *>("imgEventi");
    QVERIFY(command);
    TestSupport::click(command);
    QVERIFY(w->isVisible());
    QVERIFY(!menu->isVisible());
    // Every showing starts on a new card.
    QCOMPARE(text("txtTitolo"), QString());
    QCOMPARE(text("txtQuota"), QString("0,00"));
    QCOMPARE(pos(), QString());
}

void TestRegistro::exitShowsStartMenu()
{
    // An unsaved title; leaving shows no message and writes no file.
    type("txtTitolo", "non salvato");
    click("cmdEsci");
    QVERIFY(menu->isVisible());
    QVERIFY(!w->isVisible());
    QVERIFY(messages().isEmpty());
    QVERIFY(!QFile::exists(fx->path("Eventi.pro")));
    // Closing the window also brings back the start menu, just like the exit command.
    menu->hide();
    w->show();
    w->close();
    QVERIFY(menu->isVisible());
    QVERIFY(!w->isVisible());
}

// QTEST_MAIN creates the application and runs every private slot in declaration order.
QTEST_MAIN(TestRegistro)
#include "tst_registro.moc"
