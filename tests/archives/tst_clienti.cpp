// The contacts record window driven as a user would, checked against the bytes of Contatti.pro.
#include "RecordDrive.h"
#include "archives/contacts/Clienti.h"
#include "archives/contacts/ContattoCard.h"
#include "core/ArchiveFile.h"
#include "widgets/ClickImage.h"
#include "widgets/FieldRules.h"
#include "platform/WindowRegistry.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <memory>

using Platform::MsgKind;
using TestSupport::Fixture;

namespace {

// Byte size of one contact card, the same value the layout test expects for the contacts layout.
// Card p of the archive starts at p * S, so every whole file here is a multiple of it: eight cards
// make 8 * 3372 = 26976 bytes.
const int S = 3372;  // size of a contact card

// Error text expected when a card cannot be read or a save would not fit the archive. Messages are
// compared whole, line-break characters included, so this must match the window's text exactly.
const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i "
    "privilegi di scrittura nella cartella di installazione del programma.");
// Information text expected when an arrow command finds no card to show.
const QString kEmpty = QStringLiteral("L'archivio non contiene nessuna scheda.");
// Expected after a save that appends the card at the end of the archive.
const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
// Expected after a save over a card that already has a position.
const QString kUpdated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// Warning expected when the name field is blank after trimming; nothing is written in that case.
const QString kNameMissing =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del contatto.");
// Warning expected when Duplica is pressed on a card that has no position yet.
const QString kDupNeedsSaved = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");
// Information expected after a duplication; the copy has no position until the next save.
const QString kDuplicated = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine premere Salva per "
    "inserire la scheda in archivio.");

// A contact card's bytes with some fields set.
QByteArray contact(const QList<QPair<QString, QString>> &fields, std::optional<bool> callBack = std::nullopt)
{
    // Starts from a fresh card of the contacts layout; fields are set by name, so a test can build
    // the exact bytes the window is expected to write.
    Card c(Contatto::layout());
    for (const auto &f : fields)
        c.setText(f.first, f.second);
    // With nullopt the flag slot keeps whatever the fresh card holds. Passing false is different:
    // it writes the "No" bytes, which is why the damaged-file test passes false explicitly.
    if (callBack)
        c.setFlag(c.layout().at("Ricontatta"), *callBack);
    return c.bytes();
}

// Cards holding only a name such as "Card 4" let a test tell positions apart by what txtCliente
// shows.
QByteArray named(const QString &name) { return contact({{"Cliente", name}}); }

// The trimmed text of a field of card `p` in `file`.
QString stored(const QByteArray &file, int p, const QString &field)
{
    // Reads card p straight from the file bytes through a view at p * S, without loading it into
    // the window. The caller must pass a p whose whole card lies inside `file`. The qint64 cast
    // keeps the product in 64 bits.
    return CardView(&Contatto::layout(), file.constData() + qint64(p) * S).text(field);
}

}  // namespace

// Drives the contacts window through the helpers inherited from RecordDrive: get, click, type,
// text, pos, messages, focused and the window and file fixtures. One window serves every test, and
// it is shown fresh before each one.
class TestClienti : public QObject, RecordDrive<ClickImage> {
    Q_OBJECT

    void writeCards(const QList<QByteArray> &cards) { fx->writeFile("Contatti.pro", cards.isEmpty() ? QByteArray() : cards.join()); }
    // Reads the whole archive as raw bytes, so tests compare card images byte for byte and not
    // through the window.
    QByteArray file() { return fx->readFile("Contatti.pro"); }
    // Shows a card at `position` (0: a new card typed as "Typed") with the archive holding `cards`
    // cards named "Card 1", "Card 2"... at that moment (0 with no file at all).
    void startAt(int position, int cards);

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void creation();
    void hints();
    void showingStartsBlank();
    void saveAppendsThenUpdates();
    void updateInPlace();
    void valuesLongerThanTheField();
    void navigation_data();
    void navigation();
    void failedReadKeepsTheWindow();
    void requiredName();
    void duplicate();
    void duplicateNeedsSavedCard();
    void damagedFile();
    void enterChain();
    void digitsOnly();
    void upperAndTrimOnKeyRelease();
    void focusHighlight();
    void emailLink();
    void attachmentsAndHelp();
    void secondaryWindows();
    void exitShowsStartMenu();
};

// Runs once. The window is created through the registry by its class name and opened under the
// object name its children are looked up from.
void TestClienti::initTestCase()
{
    // The start menu, or a stand-in while the shell has none.
    TestSupport::standInStartMenu();
    // The strip shows its initial text, before anything has touched it.
    open(WindowRegistry::create("TfrmClienti"), "frmClienti");
}

void TestClienti::init()
{
    // Each test starts from a newly shown window, so the position, the message log and the fields
    // carry nothing over from the previous test.
    showFresh();
}

void TestClienti::cleanup()
{
    // Hides the window and clears its state, so the next showFresh starts blank.
    hideAndClear();
}

void TestClienti::creation()
{
    // Showing the window under a still pointer keeps the strip's initial text.
    QCOMPARE(get<QLabel>("panInfo")->text(), QString("Pronto per archiviare una nuova scheda..."));
    // The title is compared verbatim, leading blank included.
    QCOMPARE(w->windowTitle(), QString(" Velmora Pro 3.0 - Anagrafica contatti"));
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    QVERIFY(get("panContainer"));
    // Both province combos must be editable lists of 112 entries. The four spot checks pin the
    // first, two middle and last entries, so a reordered or shortened list fails.
    for (const char *name : {"txtProvNasc", "txtProvRes"}) {
        auto *c = get<QComboBox>(name);
        QVERIFY(c->isEditable());
        QCOMPARE(c->count(), 112);
        QCOMPARE(c->itemText(0), QString("AG"));
        QCOMPARE(c->itemText(59), QString("MS"));
        QCOMPARE(c->itemText(85), QString("RM"));
        QCOMPARE(c->itemText(111), QString("VV"));
    }
    QCOMPARE(get<QCheckBox>("chkRicontatta")->text(), QString("Da ricontattare"));
    // Every command is a ClickImage, not a push button; QVERIFY2 names the missing one.
    for (const char *name : {"cmdNuovo", "cmdDuplica", "cmdFile", "cmdSalva", "cmdTrova", "cmdAnteprima",
                             "cmdStampa", "cmdPDF", "cmdRicontatta", "cmdEsporta", "cmdGuida", "cmdEsci",
                             "cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo", "btnCodFisc",
                             "btnPartitaIva", "btnCarta", "btnIban", "btnEmail"})
        QVERIFY2(get<ClickImage>(name), name);
    QCOMPARE(get<ClickImage>("cmdEsporta")->caption(), QString("Esporta archivio"));
    // The six attachment labels exist only to carry paths and descriptions between the dialog and
    // the card, so they must be present but hidden.
    for (const char *name : {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
        QVERIFY2(get<QLabel>(name) && get<QLabel>(name)->isHidden(), name);
}

void TestClienti::hints()
{
    auto *strip = get<QLabel>("panInfo");
    // Hints replace one another. The order of these hovers matters: the edit-field and caption
    // checks rely on the previous hint still being shown.
    hover(get("cmdSalva"));
    QCOMPARE(strip->text(), QString("Salva la scheda corrente in archivio."));
    hover(get("btnCodFisc"));
    QCOMPARE(strip->text(), QString("Controlla il codice fiscale."));
    hover(get("chkRicontatta"));
    QCOMPARE(strip->text(), QString("Annota che il contatto è da ricontattare per questioni in sospeso."));
    hover(get("cmdUltimo"));
    QCOMPARE(strip->text(), QString("Visualizza l'ultima scheda in archivio."));
    // An edit field leaves the strip alone; the bare window and the position label empty it.
    hover(get("txtCliente"));
    QCOMPARE(strip->text(), QString("Visualizza l'ultima scheda in archivio."));
    // So does the caption above a field: only the position among the labels empties the strip.
    hover(TestSupport::labelShowing(w, "Cognome e nome o ragione sociale:"));
    QCOMPARE(strip->text(), QString("Visualizza l'ultima scheda in archivio."));
    hover(get("lblPosizione"));
    QCOMPARE(strip->text(), QString());
    hover(get("cmdEsci"));
    QCOMPARE(strip->text(), QString("Esci dalla schermata di lavoro corrente."));
    hover(get("panContainer"));
    QCOMPARE(strip->text(), QString());
}

void TestClienti::showingStartsBlank()
{
    QByteArray card = contact({{"Cliente", "Rossi Mario"}, {"ProvNasc", "MI"}, {"File01", "/tmp/a.pdf"},
                               {"Desc03", "contratto"}, {"Note", "nota"}}, true);
    writeCards({card});
    // The first pass blanks the window by hiding and showing it again; the second pass uses Nuovo.
    // Each pass first loads card 1 and then changes a combo and the focus, so the blanking must
    // undo all of these.
    for (bool viaNew : {false, true}) {
        click("cmdPrimo");
        get<QComboBox>("txtProvRes")->setCurrentIndex(3);
        get("txtNote")->setFocus();
        QCOMPARE(text("txtCliente"), QString("Rossi Mario"));
        QCOMPARE(text("lblFile01"), QString("/tmp/a.pdf"));
        QVERIFY(get<QCheckBox>("chkRicontatta")->isChecked());
        QCOMPARE(pos(), QString("1"));
        if (viaNew) {
            click("cmdNuovo");
        } else {
            w->hide();
            w->show();
            QApplication::setActiveWindow(w);
            QVERIFY(QTest::qWaitForWindowActive(w));
        }
        // Every Text slot's component must be empty. The flag is not a Text slot, so it is checked
        // on its own below.
        for (const CardField &f : Contatto::layout().fields())
            if (f.kind == SlotKind::Text)
                QVERIFY2(text(qPrintable(f.component)).isEmpty(), qPrintable(f.component));
        QVERIFY(!get<QCheckBox>("chkRicontatta")->isChecked());
        // An index of -1 means no entry is selected at all, which is stricter than an empty edit
        // text.
        QCOMPARE(get<QComboBox>("txtProvNasc")->currentIndex(), -1);
        QCOMPARE(get<QComboBox>("txtProvRes")->currentIndex(), -1);
        QCOMPARE(pos(), QString());
        QCOMPARE(focused(), QString("txtCliente"));
    }
    QVERIFY(messages().isEmpty());
    // Showing and clearing the window never writes: the file still holds exactly the card written
    // above.
    QCOMPARE(file(), card);  // the archive is not touched
}

void TestClienti::saveAppendsThenUpdates()
{
    // Blanks around the name and a non-ASCII letter test trimming and the one-byte encoding
    // together.
    type("txtCliente", "  Niccolò  ");
    type("txtNote", "richiamare");
    TestSupport::click(get("chkRicontatta"));
    click("cmdSalva");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().last().kind, MsgKind::Information);
    QCOMPARE(messages().last().text, kInserted);
    QCOMPARE(pos(), QString("1"));
    QByteArray bytes = file();
    QCOMPARE(bytes.size(), S);
    // Trimmed, one byte per character in Windows-1252 ("ò" = F2), zeros after the text.
    QCOMPARE(bytes.left(51), QByteArray("\x07Niccol\xf2", 8) + QByteArray(43, '\0'));
    // Note's length byte is 10, the length of "richiamare", and the text follows it directly.
    QCOMPARE(bytes.mid(1612, 11), QByteArray("\x0arichiamare"));
    // The flag slot at 1863 holds the yes bytes, the same ones the layout test checks for
    // Ricontatta.
    QCOMPARE(bytes.mid(1863, 3), QByteArray("\x02S\xec"));
    // The screen keeps what was typed; the focus stays where it was.
    QCOMPARE(text("txtCliente"), QString("  Niccolò  "));
    // Save does not move the focus, so it stays on the check box clicked last.
    QCOMPARE(focused(), QString("chkRicontatta"));

    // Saving again updates the same card.
    TestSupport::click(get("chkRicontatta"));
    click("cmdSalva");
    QCOMPARE(messages().size(), 2);
    QCOMPARE(messages().last().kind, MsgKind::Information);
    QCOMPARE(messages().last().text, kUpdated);
    QCOMPARE(pos(), QString("1"));
    bytes = file();
    QCOMPARE(bytes.size(), S);
    QCOMPARE(bytes.mid(1863, 3), QByteArray("\x02No"));
}

void TestClienti::updateInPlace()
{
    QList<QByteArray> cards;
    for (int i = 1; i <= 8; ++i)
        cards.append(named(QString("Card %1").arg(i)));
    writeCards(cards);
    // As a search window loads a card: the card and its position.
    Card seventh(Contatto::layout());
    // cards[6] is the seventh card. Positions are one-based, so it is shown as position 7.
    seventh.setBytes(cards[6]);
    w->showCard(seventh.view(), 7);
    QCOMPARE(text("txtCliente"), QString("Card 7"));
    QCOMPARE(pos(), QString("7"));
    // The field is cleared first, so the saved name is exactly the new one.
    edit("txtCliente")->clear();
    type("txtCliente", "Bianchi Anna");
    click("cmdSalva");
    QCOMPARE(messages().last().text, kUpdated);
    const QByteArray after = file();
    // An update in place leaves the file length unchanged.
    QCOMPARE(after.size(), 8 * S);
    QCOMPARE(stored(after, 6, "Cliente"), QString("Bianchi Anna"));
    // Index 6 is the only card rewritten; every other card must come back byte-identical.
    for (int i : {0, 1, 2, 3, 4, 5, 7})
        QCOMPARE(after.mid(i * S, S), cards[i]);
}

void TestClienti::valuesLongerThanTheField()
{
    // Typing stops at the slot's capacity.
    type("txtCliente", QString(55, 'a'));
    // Cliente holds 50 characters, so typing 55 keeps 50.
    QCOMPARE(text("txtCliente"), QString(50, 'a'));
    // Sesso holds one character and is upper-cased, so only the first key, as "M", survives.
    type("txtSesso", "mf");
    QCOMPARE(text("txtSesso"), QString("M"));

    // A longer text set by the program (a picker, another window) is shown whole; typing can
    // shorten it but not lengthen it.
    const QString long60 = QString(30, 'x') + QString(30, 'y');
    edit("txtCliente")->setText(long60);
    QCOMPARE(text("txtCliente"), long60);
    edit("txtCliente")->setFocus();
    edit("txtCliente")->end(false);
    // The text is already over the 50-character limit, so the Z is refused. The Backspace after it
    // removes one character, leaving 59. The next Z is still refused, since 59 is also over 50.
    QTest::keyClick(edit("txtCliente"), Qt::Key_Z);
    QCOMPARE(text("txtCliente"), long60);
    QTest::keyClick(edit("txtCliente"), Qt::Key_Backspace);
    QCOMPARE(text("txtCliente"), long60.left(59));
    QTest::keyClick(edit("txtCliente"), Qt::Key_Z);
    QCOMPARE(text("txtCliente"), long60.left(59));
    // The edit text of a combo is not limited on screen; ProvRes holds 2 characters, so the save
    // stores "Es".
    get<QComboBox>("txtProvRes")->setEditText("Estero");
    QCOMPARE(text("txtProvRes"), QString("Estero"));
    // An attachment path of 300 characters, as the attachments dialog writes it.
    const QString path = "/" + QString(299, 'p');
    // Setting the label directly, as the dialog does, bypasses any typing limit.
    get<QLabel>("lblFile01")->setText(path);

    // Saving cuts each value to its slot, silently.
    click("cmdSalva");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().last().text, kInserted);
    const QByteArray bytes = file();
    // The length byte 0x32 is 50, followed by the first 50 characters: 30 x and 20 y.
    QCOMPARE(bytes.left(51), "\x32" + long60.left(50).toLatin1());
    QCOMPARE(bytes.mid(240, 3), QByteArray("\x02" "Es"));
    // File01's length byte is 250, its capacity, so the 300-character path is stored cut to 250.
    QCOMPARE(quint8(bytes.at(1866)), quint8(250));
    QCOMPARE(stored(bytes, 0, "File01"), path.left(250));
    // The screen still shows the whole texts.
    QCOMPARE(text("txtCliente"), long60.left(59));
    QCOMPARE(text("lblFile01"), path);
}

void TestClienti::startAt(int position, int cards)
{
    // max(position, cards) cards are built, so the shown card exists even when the archive will
    // hold fewer. For position 5 and cards 3, five cards are built, card 5 is shown, and the file
    // then holds three.
    QList<QByteArray> all;
    for (int i = 1; i <= qMax(position, cards); ++i)
        all.append(named(QString("Card %1").arg(i)));
    if (position > 0) {
        writeCards(all);
        Card c(Contatto::layout());
        c.setBytes(all[position - 1]);
        w->showCard(c.view(), position);
    } else {
        type("txtCliente", "Typed");
    }
    // The file is always removed and rewritten only when cards > 0. So cards 0 means no archive
    // file at all, not an empty one.
    QFile::remove(fx->path("Contatti.pro"));
    if (cards > 0)
        writeCards(all.mid(0, cards));
}

void TestClienti::navigation_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("cards");     // cards in the archive (0: no file)
    QTest::addColumn<int>("start");     // position shown (0: a new card)
    QTest::addColumn<QString>("shown");  // name shown afterwards
    QTest::addColumn<QString>("position");
    QTest::addColumn<bool>("emptyMessage");

    // Empty archive: a message; next empties the position, the others keep it.
    QTest::newRow("first, empty, new card") << "cmdPrimo" << 0 << 0 << "Typed" << "" << true;
    QTest::newRow("first, empty, card 2") << "cmdPrimo" << 0 << 2 << "Card 2" << "2" << true;
    QTest::newRow("last, empty, new card") << "cmdUltimo" << 0 << 0 << "Typed" << "" << true;
    QTest::newRow("last, empty, card 2") << "cmdUltimo" << 0 << 2 << "Card 2" << "2" << true;
    QTest::newRow("next, empty, new card") << "cmdAvanti" << 0 << 0 << "Typed" << "" << true;
    // Next on an empty archive clears the position but leaves card 2's texts on screen.
    QTest::newRow("next, empty, card 2") << "cmdAvanti" << 0 << 2 << "Card 2" << "" << true;
    QTest::newRow("previous, empty, new card") << "cmdIndietro" << 0 << 0 << "Typed" << "" << true;
    QTest::newRow("previous, empty, card 2") << "cmdIndietro" << 0 << 2 << "Card 2" << "2" << true;
    // Previous on card 1 has nowhere to go, so it shows no message and never opens the archive.
    QTest::newRow("previous, empty, card 1") << "cmdIndietro" << 0 << 1 << "Card 1" << "1" << false;
    // Three cards.
    QTest::newRow("first, new card") << "cmdPrimo" << 3 << 0 << "Card 1" << "1" << false;
    QTest::newRow("first, card 3") << "cmdPrimo" << 3 << 3 << "Card 1" << "1" << false;
    QTest::newRow("last, new card") << "cmdUltimo" << 3 << 0 << "Card 3" << "3" << false;
    QTest::newRow("last, card 1") << "cmdUltimo" << 3 << 1 << "Card 3" << "3" << false;
    QTest::newRow("next, new card") << "cmdAvanti" << 3 << 0 << "Card 1" << "1" << false;
    QTest::newRow("next, card 1") << "cmdAvanti" << 3 << 1 << "Card 2" << "2" << false;
    // Next on the last card stays there quietly.
    QTest::newRow("next, card 3 (last)") << "cmdAvanti" << 3 << 3 << "Card 3" << "3" << false;
    // The shown position is past the end of a three-card file; next keeps card 5 and its position,
    // with no message.
    QTest::newRow("next, card 5 (file shrank)") << "cmdAvanti" << 3 << 5 << "Card 5" << "5" << false;
    QTest::newRow("previous, new card") << "cmdIndietro" << 3 << 0 << "Card 1" << "1" << false;
    QTest::newRow("previous, card 1") << "cmdIndietro" << 3 << 1 << "Card 1" << "1" << false;
    QTest::newRow("previous, card 3") << "cmdIndietro" << 3 << 3 << "Card 2" << "2" << false;
}

void TestClienti::navigation()
{
    QFETCH(QString, command);
    QFETCH(int, cards);
    QFETCH(int, start);
    QFETCH(QString, shown);
    QFETCH(QString, position);
    QFETCH(bool, emptyMessage);

    startAt(start, cards);
    click(qPrintable(command));
    QCOMPARE(text("txtCliente"), shown);
    QCOMPARE(pos(), position);
    if (emptyMessage) {
        QCOMPARE(messages().size(), 1);
        QCOMPARE(messages().last().kind, MsgKind::Information);
        QCOMPARE(messages().last().text, kEmpty);
    } else {
        QVERIFY(messages().isEmpty());
    }
    // Every arrow creates a missing archive, except previous on the first card, which does not
    // look at the archive at all.
    const bool untouched = command == "cmdIndietro" && start == 1;
    // The archive file exists afterwards unless it was missing and the command never opened it.
    QCOMPARE(QFile::exists(fx->path("Contatti.pro")), cards > 0 || !untouched);
    // Arrows never write cards: a missing archive is created empty, and an existing one keeps its
    // size.
    QCOMPARE(file().size(), cards * S);
}

void TestClienti::failedReadKeepsTheWindow()
{
    // The third card also carries a note and the flag, so the test can see that every kind of
    // field survives the failed read.
    writeCards({named("Card 1"), named("Card 2"), contact({{"Cliente", "Card 3"}, {"Note", "terza"}}, true)});
    click("cmdUltimo");
    QCOMPARE(pos(), QString("3"));
    // The archive lost its last cards meanwhile: card 2 can no longer be read.
    writeCards({named("Card 1")});
    click("cmdIndietro");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().last().kind, MsgKind::Error);
    QCOMPARE(messages().last().text, kAccess);
    // After the failure the window keeps all of card 3: name, note, flag and position.
    QCOMPARE(text("txtCliente"), QString("Card 3"));
    QCOMPARE(text("txtNote"), QString("terza"));
    QVERIFY(get<QCheckBox>("chkRicontatta")->isChecked());
    QCOMPARE(pos(), QString("3"));
    // Saving there would leave a hole: it is an access failure, and nothing is written.
    click("cmdSalva");
    QCOMPARE(messages().last().kind, MsgKind::Error);
    QCOMPARE(messages().last().text, kAccess);
    // The refused save leaves the one-card file exactly as written.
    QCOMPARE(file(), named("Card 1"));
}

void TestClienti::requiredName()
{
    // Blanks and a tab trim to nothing, which counts as a missing name.
    type("txtCliente", " \t ");
    type("txtNote", "senza nome");
    click("cmdSalva");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().last().kind, MsgKind::Warning);
    QCOMPARE(messages().last().text, kNameMissing);
    QCOMPARE(focused(), QString("txtCliente"));
    // Refusing the save must not even create the archive file.
    QVERIFY(!QFile::exists(fx->path("Contatti.pro")));
    QCOMPARE(pos(), QString());
}

void TestClienti::duplicate()
{
    writeCards({contact({{"Cliente", "Verdi Luca"}, {"TelCel", "333 1234567"}, {"ProvRes", "TO"},
                         {"File01", "/home/l/contratto.pdf"}, {"Desc01", "contratto"}, {"File03", "/x"}},
                        true)});
    click("cmdPrimo");
    get("txtNote")->setFocus();
    click("cmdDuplica");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().last().kind, MsgKind::Information);
    QCOMPARE(messages().last().text, kDuplicated);
    QCOMPARE(text("txtCliente"), QString("Verdi Luca"));
    QCOMPARE(text("txtTelCel"), QString("333 1234567"));
    QCOMPARE(text("txtProvRes"), QString("TO"));
    QVERIFY(get<QCheckBox>("chkRicontatta")->isChecked());
    // The copy keeps the data fields and the flag but drops all six attachment labels.
    for (const char *name : {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
        QVERIFY2(text(name).isEmpty(), name);
    // With no position, the next save appends the copy instead of overwriting the original.
    QCOMPARE(pos(), QString());
    QCOMPARE(focused(), QString("txtCliente"));

    // The next save appends the copy.
    click("cmdSalva");
    QCOMPARE(messages().last().text, kInserted);
    QCOMPARE(pos(), QString("2"));
    const QByteArray bytes = file();
    QCOMPARE(bytes.size(), 2 * S);
    QCOMPARE(stored(bytes, 1, "Cliente"), QString("Verdi Luca"));
    QCOMPARE(stored(bytes, 1, "ProvRes"), QString("TO"));
    // The copy is card 2 at offset S, and its flag slot holds the yes bytes.
    QCOMPARE(bytes.mid(S + 1863, 3), QByteArray("\x02S\xec"));
    // The copy has no attachment, while the original card 1 keeps its path.
    QCOMPARE(stored(bytes, 1, "File01"), QString());
    QCOMPARE(stored(bytes, 0, "File01"), QString("/home/l/contratto.pdf"));
}

void TestClienti::duplicateNeedsSavedCard()
{
    type("txtCliente", "Nuovo contatto");
    click("cmdDuplica");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().last().kind, MsgKind::Warning);
    QCOMPARE(messages().last().text, kDupNeedsSaved);
    QCOMPARE(text("txtCliente"), QString("Nuovo contatto"));
    QVERIFY(!QFile::exists(fx->path("Contatti.pro")));
}

void TestClienti::damagedFile()
{
    // A length byte larger than its slot, and a partial card at the end.
    QByteArray card = contact({{"DataNasc", "01/02/1970"}}, false);
    // A length byte of 200 is larger than Cliente's 50-byte slot.
    card[0] = char(200);
    // The 50 bytes of the slot are filled with 'A', so reading them shows how the over-long length
    // is handled.
    card.replace(1, 50, QByteArray(50, 'A'));
    // After one whole card come 1000 bytes, fewer than S, so the file ends with a partial card.
    writeCards({card, QByteArray(1000, 'B')});
    // Ultimo lands on card 1, because the partial card does not count.
    click("cmdUltimo");
    QVERIFY(messages().isEmpty());
    QCOMPARE(pos(), QString("1"));
    // The text is capped at the slot's 50 bytes, however large the length byte says it is.
    QCOMPARE(text("txtCliente"), QString(50, 'A'));
    // The over-long length byte does not upset the fields that follow it.
    QCOMPARE(text("txtDataNasc"), QString("01/02/1970"));
    click("cmdAvanti");  // the partial card is not a card
    QCOMPARE(pos(), QString("1"));

    // A new card goes after the last whole card.
    click("cmdNuovo");
    type("txtCliente", "Dopo");
    click("cmdSalva");
    QCOMPARE(messages().last().text, kInserted);
    QCOMPARE(pos(), QString("2"));
    const QByteArray bytes = file();
    // The new card takes the place of the partial bytes at offset S, so the file ends up exactly
    // two cards long.
    QCOMPARE(bytes.size(), 2 * S);
    QCOMPARE(stored(bytes, 1, "Cliente"), QString("Dopo"));
    // The damaged card 1 is kept byte for byte.
    QCOMPARE(bytes.left(S), card);
}

void TestClienti::enterChain()
{
    // Return moves through these fields in this order, and the last step wraps back to txtCliente.
    const QStringList chain = {
        "txtCliente", "txtDataNasc", "txtComuneNasc", "txtProvNasc", "txtSesso", "txtRecapito",
        "txtIndirizzoRes", "txtProvRes", "txtComuneRes", "txtCapRes", "txtEstremi", "txtTelCasa",
        "txtTelUff", "txtTelCel", "txtFax", "txtEmail", "txtCodFisc", "txtCarta", "txtScadeCarta",
        "txtPartitaIva", "txtIban", "txtDocumento", "txtOccupazione", "txtCivile", "txtTitoli",
        "txtProdotti", "txtZona", "txtQuestioni", "txtNote", "txtCliente",
    };
    QCOMPARE(focused(), chain.first());
    for (int i = 1; i < chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(focused(), chain.at(i));
    }
    // Enter adds nothing to a province list.
    QCOMPARE(get<QComboBox>("txtProvNasc")->count(), 112);
    // The check box is not in the chain.
    get("chkRicontatta")->setFocus();
    QTest::keyClick(get("chkRicontatta"), Qt::Key_Return);
    // On the check box, Return neither moves the focus nor joins the chain.
    QCOMPARE(focused(), QString("chkRicontatta"));
}

void TestClienti::digitsOnly()
{
    for (const char *name : {"txtCarta", "txtPartitaIva"}) {
        QLineEdit *e = edit(name);
        e->setFocus();
        // Only digits are kept, so "12a-3 4" becomes "1234".
        QTest::keyClicks(e, "12a-3 4");
        QCOMPARE(e->text(), QString("1234"));
        // Tab, Home, End and Backtab keep the focus in the field.
        for (Qt::Key k : {Qt::Key_Tab, Qt::Key_Home, Qt::Key_End, Qt::Key_Backtab}) {
            QTest::keyClick(e, k);
            QCOMPARE(focused(), QString(name));
        }
        // The cursor starts at the end of "1234". Left puts it before 4, and Backspace removes 3,
        // giving "124". Left then puts it before 2, and Delete removes that 2, giving "14".
        QTest::keyClick(e, Qt::Key_Left);
        QTest::keyClick(e, Qt::Key_Backspace);
        QCOMPARE(e->text(), QString("124"));
        QTest::keyClick(e, Qt::Key_Left);
        QTest::keyClick(e, Qt::Key_Delete);
        QCOMPARE(e->text(), QString("14"));
    }
    // Return from the last digits-only field still follows the Enter chain.
    QTest::keyClick(edit("txtPartitaIva"), Qt::Key_Return);
    QCOMPARE(focused(), QString("txtIban"));
}

void TestClienti::upperAndTrimOnKeyRelease()
{
    QLineEdit *cf = edit("txtCodFisc");
    cf->setFocus();
    // Lower-case keys are shown upper-cased as soon as they are released.
    QTest::keyClick(cf, Qt::Key_R, Qt::NoModifier);
    QCOMPARE(cf->text(), QString("R"));
    QTest::keyClicks(cf, "ss");
    QCOMPARE(cf->text(), QString("RSS"));
    // An accented letter stays as typed.
    TestSupport::typeInto(cf, "è");
    QCOMPARE(cf->text(), QString("RSSè"));
    // A trailing space is trimmed away as it is typed.
    QTest::keyClick(cf, Qt::Key_Space);
    QCOMPARE(cf->text(), QString("RSSè"));

    // The leading blank is trimmed and the letters are upper-cased.
    type("txtIban", " it60x");
    QCOMPARE(text("txtIban"), QString("IT60X"));
    type("txtSesso", "f");
    QCOMPARE(text("txtSesso"), QString("F"));
    type("txtCapRes", "ab1");
    QCOMPARE(text("txtCapRes"), QString("AB1"));
    // The e-mail address is trimmed but keeps its case.
    type("txtEmail", " a.b@c.it ");
    QCOMPARE(text("txtEmail"), QString("a.b@c.it"));

    // The province combo edits: upper-cased and trimmed as the user types.
    auto *prov = get<QComboBox>("txtProvNasc");
    prov->setFocus();
    QTest::keyClicks(prov, " mi");
    QCOMPARE(prov->currentText(), QString("MI"));
    // On leaving, a text set by the program is trimmed and upper-cased too.
    prov->setEditText(" to ");
    get("txtSesso")->setFocus();
    QCOMPARE(prov->currentText(), QString("TO"));
    // Leaving the combo does not add the typed text to the list.
    QCOMPARE(prov->count(), 112);
}

void TestClienti::focusHighlight()
{
    int rectangles = 0;
    for (const CardField &f : Contatto::layout().fields()) {
        if (!f.component.startsWith("txt"))
            continue;
        // Each txt field has a frame named "eff" plus the field name. It shows while the field has
        // the focus, 4 pixels wider on every side.
        auto *eff = w->findChild<QFrame *>("eff" + f.name);
        QVERIFY2(eff, qPrintable(f.name));
        ++rectangles;
        QWidget *field = get(qPrintable(f.component));
        field->setFocus();
        QVERIFY2(eff->isVisible(), qPrintable(f.name));
        QCOMPARE(eff->geometry(), field->geometry().adjusted(-4, -4, 4, 4));
    }
    // 29 fields of the contacts layout have a txt component, and every one of them has a frame.
    QCOMPARE(rectangles, 29);
    get("txtNote")->setFocus();
    QVERIFY(w->findChild<QFrame *>("effNote")->isVisible());
    QVERIFY(!w->findChild<QFrame *>("effProvRes")->isVisible());
    QVERIFY(!w->findChild<QFrame *>("effCliente")->isVisible());
}

void TestClienti::emailLink()
{
    // With the address empty the button still opens a bare "mailto:" link, and it shows no
    // message.
    click("btnEmail");
    type("txtEmail", "mario.rossi@esempio.it");
    click("btnEmail");
    QCOMPARE(fx->rec->opened, QStringList({"mailto:", "mailto:mario.rossi@esempio.it"}));
    QVERIFY(messages().isEmpty());
}

void TestClienti::attachmentsAndHelp()
{
    writeCards({contact({{"Cliente", "Con allegati"}, {"File01", "/doc/a.pdf"}, {"Desc01", "primo"},
                         {"File03", "/doc/c.odt"}, {"Desc03", "terzo"}})});
    click("cmdPrimo");
    // The label text has blanks around it, so the dialog's field shows whether the text is trimmed
    // on the way in.
    get<QLabel>("lblDesc02")->setText("  secondo\t");

    // The attachments dialog opens owned by the window, tagged "clienti", with the six labels
    // trimmed in its fields; the user cancels.
    QWidget *attachOwner = nullptr;
    QString tag;
    QStringList shown;
    // The script must be queued before the click that opens the dialog; it runs while the dialog
    // is modal.
    fx->rec->modalScripts.enqueue([&](QWidget *dlg) {
        attachOwner = dlg->parentWidget();
        tag = dlg->findChild<QLabel *>("lblMemory")->text();
        for (const char *n : {"txtFile01", "txtDesc01", "txtFile02", "txtDesc02", "txtFile03", "txtDesc03"})
            shown << FieldRules::textOf(dlg->findChild<QWidget *>(n));
        // Cancelling leaves the labels and the card unchanged.
        TestSupport::click(dlg->findChild<QWidget *>("btnAnnulla"));
    });
    click("cmdFile");
    QCOMPARE(attachOwner, w);
    QCOMPARE(tag, QString("clienti"));
    QCOMPARE(shown, QStringList({"/doc/a.pdf", "primo", "", "secondo", "/doc/c.odt", "terzo"}));
    // Nothing reaches the file before the next save.
    QCOMPARE(stored(file(), 0, "Desc02"), QString());

    // The help viewer shows the title and the nine paragraphs joined by an empty line.
    QWidget *helpOwner = nullptr;
    QString title, text;
    fx->rec->modalScripts.enqueue([&](QWidget *viewer) {
        helpOwner = viewer->parentWidget();
        title = FieldRules::textOf(viewer->findChild<QWidget *>("lblTitolo"));
        text = FieldRules::textOf(viewer->findChild<QWidget *>("txtGuida"));
    });
    click("cmdGuida");
    // Both modal windows are recorded in the order they were opened.
    QCOMPARE(fx->rec->modalWindows, QStringList({"frmAllegaCartella", "frmGuida"}));
    QCOMPARE(helpOwner, w);
    QCOMPARE(title, QString("Applicazione Anagrafica contatti."));
    const QStringList starts = {
        "L'applicazione Anagrafica contatti memorizza le informazioni relative a persone o aziende",
        "Nell'Anagrafica contatti è possibile annotare cognome, nome,",
        "Per inserire una scheda in archivio, bisogna fare clic sul pulsante Nuovo,",
        "Se esistono importanti questioni in sospeso con il contatto,",
        "Il pulsante Duplica è utile se",
        "Per trovare le schede dei contatti in archivio",
        "La funzione Allega file consente di abbinare",
        "Appositi pulsanti consentono di controllare la validità",
        "La scheda di ogni singolo contatto può essere visualizzata in anteprima,",
    };
    // QPlainTextEdit keeps CR LF CR LF as two line breaks between paragraphs.
    const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
    // Nine paragraphs are expected, each one checked only by how it starts.
    QCOMPARE(paragraphs.size(), starts.size());
    for (int i = 0; i < starts.size(); ++i)
        QVERIFY2(paragraphs[i].startsWith(starts[i]), qPrintable(starts[i]));
    QVERIFY(messages().isEmpty());
}

void TestClienti::secondaryWindows()
{
    QString tag;
    QWidget *owner = nullptr;
    // Only one script is queued. The check on lblMemory lets the script run on a window that has
    // no such label.
    fx->rec->modalScripts.enqueue([&](QWidget *search) {
        owner = search->parentWidget();
        if (auto *memory = search->findChild<QLabel *>("lblMemory"))
            tag = memory->text();
    });
    click("cmdTrova");
    click("cmdRicontatta");
    click("cmdEsporta");
    // Search, call-back and export each open one modal window, in the order clicked.
    QCOMPARE(fx->rec->modalWindows, QStringList({"frmTrovaClienti", "frmRicontatta", "frmExpClienti"}));
    QCOMPARE(tag, QString("clienti"));
    QCOMPARE(owner, w);
}

void TestClienti::exitShowsStartMenu()
{
    type("txtCliente", "non salvato");
    click("cmdEsci");
    QVERIFY(menu->isVisible());
    QVERIFY(!w->isVisible());
    QVERIFY(messages().isEmpty());
    // Leaving the window discards the typed card without writing anything.
    QVERIFY(!QFile::exists(fx->path("Contatti.pro")));

    // Closing the window in any other way does the same.
    menu->hide();
    w->show();
    // A window shown again starts blank.
    QCOMPARE(text("txtCliente"), QString());
    w->close();
    QVERIFY(menu->isVisible());
    QVERIFY(!w->isVisible());
}

QTEST_MAIN(TestClienti)
#include "tst_clienti.moc"
