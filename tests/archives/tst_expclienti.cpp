// The contacts export window, opened from the contacts window and driven as the user drives it.
#include "ExportGrid.h"
#include "XlsExpect.h"
#include "ContactsFixture.h"
#include "archives/contacts/ExpClienti.h"
#include "core/ExportGridModel.h"
#include "support/FileFaults.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <functional>
#include <memory>

using namespace ContactsFixture;
using TestSupport::Fixture;
using namespace ExportGrid;

namespace {

// The message texts are compared exactly, so their line-break sequences are part of what is
// checked: this question and kSuccessQuestion use CR LF pairs, while kFailure and kAccess use LF
// CR pairs.
const QString kFirstQuestion = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede "
    "presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
// This is asked only after a completed write. Answering Yes is what puts the file's path into
// fx.rec->opened, as the rows of answers show.
const QString kSuccessQuestion = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
// The warning is recorded as a plain message, not a question, when writing fails (a directory
// standing in the file's place, or a full disk). After it no success question is asked and nothing
// is opened.
const QString kFailure = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di "
    "Excel non sia già aperto.");
// In unreadableArchive this warning appears twice: once while the window opens, and again in place
// of the first question when export is clicked.
const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i "
    "privilegi di scrittura nella cartella di installazione del programma.");

// Opens the export from the contacts window's command, running `script` while it is shown.
void runExport(Fixture &fx, std::function<void(QWidget *)> script)
{
    // The script is queued before the click because the click is what opens the window, and the
    // recorder runs the queued script while that window is shown. Everything the window did
    // (messages, files, opened paths) can be checked once runExport returns.
    fx.rec->modalScripts.enqueue(std::move(script));
    // The command is found by its object name on the contacts window.
    TestSupport::click(contactsWindow()->findChild<QWidget *>("cmdEsporta"));
}

// Clicks a cell in its middle, as the user does.
QList<Platform::MsgKind> kinds(const Fixture &fx)
{
    // Collects each recorded message's kind in the order the messages were shown, so a test can
    // tell a question from a plain message while texts() checks the wording.
    QList<Platform::MsgKind> k;
    for (const auto &m : fx.rec->messages)
        k.append(m.kind);
    return k;
}

QStringList texts(const Fixture &fx)
{
    // Walks the same recorded messages as kinds(), keeping only their texts in the order shown.
    QStringList t;
    for (const auto &m : fx.rec->messages)
        t.append(m.text);
    return t;
}

// Builds the expected prologue of the file, carrying the sheet title, through the XlsExpect
// helpers.
QByteArray head() { return XlsExpect::head("Riepilogo Contatti"); }

QByteArray headerRow()
{
    // The 25 headers and widths as written in the file, in column order. They can differ from the
    // grid: the grid titles the birth-town column "Comune / Stato estero di nascita" where the
    // file says "Comune di nascita", and colNote is 350 wide in the grid but 300 in the file.
    // "Modalit\xe0" is given as the byte the file holds.
    return XlsExpect::headerRow({
        {"Cognome e nome contatto", 250}, {"Data di nascita", 200}, {"Comune di nascita", 250},
        {"Recapito preferenziale", 250}, {"Indirizzo di residenza", 300}, {"Comune di residenza", 250},
        {"Modalit\xe0 di pagamento", 250}, {"Tel. casa", 250}, {"Tel. ufficio", 250},
        {"Tel. cellulare", 250}, {"Fax", 250}, {"E-mail", 250}, {"Codice fiscale", 250},
        {"Partita IVA", 250}, {"Carta di credito n.", 300}, {"Scadenza", 150}, {"IBAN", 300},
        {"Estremi documento", 280}, {"Occupazione", 250}, {"Stato civile", 250},
        {"Titoli e qualifiche", 280}, {"Prodotti e servizi di interesse", 300},
        {"Zona di appartenenza", 250}, {"Questioni in sospeso", 300}, {"Note", 300}});
}

// A data cell: the format's style and LibreOffice's text format.
QByteArray dataCell(const QByteArray &c) { return "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">" + c + "</td>"; }

using XlsExpect::dataRow;

// The closing bytes after the last data row, built once and shared by every expected file.
const QByteArray kTail = XlsExpect::tail();

// A contact with every exported field filled, and one with a name and a town only.
QList<Card> smallArchive()
{
    // The first contact also fills fields that are not exported (Sesso, CapRes, Ricontatta,
    // File01, Desc01), so the expected row proves they are left out. Its Note carries markup and
    // an ampersand, so the row also proves they are escaped.
    return {
        contact({{"Cliente", "Rossi Mario"}, {"DataNasc", "01/02/1970"}, {"ComuneNasc", "Berlino"},
                 {"Sesso", "M"}, {"Recapito", "051 1"}, {"IndirizzoRes", "Via Po 1"}, {"ProvRes", "BO"},
                 {"ComuneRes", QStringLiteral("Casalecchio")}, {"CapRes", "40033"},
                 {"Estremi", "Bonifico"}, {"TelCasa", "051 2"}, {"TelUff", "051 3"}, {"TelCel", "333 4"},
                 {"Fax", "051 5"}, {"Email", "m@r.it"}, {"CodFisc", "RSSMRA70B01Z112X"},
                 {"Carta", "4111"}, {"ScadeCarta", "12/30"}, {"PartitaIva", "01234567890"},
                 {"Iban", "IT60X"}, {"Documento", "CI AB123"}, {"Occupazione", "Impiegato"},
                 {"Civile", "Celibe"}, {"Titoli", "Dott."}, {"Prodotti", QStringLiteral("Polizze € vita")},
                 {"Zona", "Nord"}, {"Questioni", "Nessuna"}, {"Note", "<b>nota</b> & co"},
                 {"Ricontatta", QStringLiteral("Sì")}, {"File01", "/tmp/a.pdf"}, {"Desc01", "allegato"}}),
        contact({{"Cliente", "Bianchi"}, {"ComuneRes", "Bologna"}, {"ProvRes", "BO"}}),
    };
}

QByteArray smallArchiveFile()
{
    // One empty cell per column of headerRow; the second contact's row starts from these and fills
    // in only its own cells.
    QList<QByteArray> empty25;
    for (int i = 0; i < 25; ++i)
        empty25.append(QByteArray());
    QList<QByteArray> second = empty25;
    // Index 0 is the name column and index 5 is the residence column, which joins ComuneRes and
    // ProvRes with a blank: "Bologna" + " " + "BO" gives "Bologna BO".
    second[0] = "Bianchi";
    second[5] = "Bologna BO";
    // The expected bytes follow the order written: head, header row, one row per card in archive
    // order, then the tail. In the first row the Note "<b>nota</b> & co" becomes
    // "&lt;b&gt;nota&lt;/b&gt; &amp; co". The birth town is "Berlino" here although the grid cell
    // reads "Berlino ".
    return head() + headerRow() +
           dataRow({"Rossi Mario", "01/02/1970", "Berlino", "051 1", "Via Po 1", "Casalecchio BO",
                    "Bonifico", "051 2", "051 3", "333 4", "051 5", "m@r.it", "RSSMRA70B01Z112X",
                    "01234567890", "4111", "12/30", "IT60X", "CI AB123", "Impiegato", "Celibe", "Dott.",
                    "Polizze \x80 vita", "Nord", "Nessuna", "&lt;b&gt;nota&lt;/b&gt; &amp; co"}) +
           dataRow(second) + kTail;
}

}  // namespace

// Each private slot is a Qt Test case. Every case builds its own Fixture and opens the export
// through runExport, and answers_data and unreadableArchive_data supply the rows for their cases.
class TestExpClienti : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void gridColumns();
    void gridContents();
    void fileIsByteExact();
    void answers_data();
    void answers();
    void failedWrite();
    void fullDiskKeepsTheOldFile();
    void unreadableArchive_data();
    void unreadableArchive();
    void readOnlyArchive();
    void cellBeingEditedIsExported();
};

// Every case clicks this window's command, so the run stops here if the window cannot be made.
void TestExpClienti::initTestCase() { QVERIFY(contactsWindow()); }

void TestExpClienti::gridColumns()
{
    // The window, its number column and its help: the export windows' table.
    Fixture fx;
    // This flag shows that the script really ran, meaning the click opened the window. Without it,
    // a command that opened nothing would pass with no checks at all.
    bool ran = false;
    runExport(fx, [&](QWidget *w) {
        ran = true;
        QTableView *g = grid(w);
        // Grid widths in pixels, keyed by each column's object name, which column() turns into an
        // index.
        const QList<QPair<const char *, int>> widths = {{"colNum", 60}, {"colCliente", 250},
                                                         {"colComuneNasc", 250}, {"colScadeCarta", 160},
                                                         {"colNote", 350}};
        for (const auto &cw : widths)
            QCOMPARE(g->columnWidth(column(g, cw.first)), cw.second);
        QCOMPARE(g->model()->headerData(column(g, "colComuneNasc"), Qt::Horizontal).toString(),
                 QString("Comune / Stato estero di nascita"));
    });
    QVERIFY(ran);
}

void TestExpClienti::gridContents()
{
    Fixture fx;
    QList<Card> cards = smallArchive();
    // The third card has a name only; it yields the single blank checked in its residence cell
    // below.
    cards.append(contact({{"Cliente", "Senza comune"}}));
    writeContacts(fx, cards);
    runExport(fx, [&](QWidget *w) {
        QTableView *g = grid(w);
        // One row per card, with the 1-based position in colNum.
        QCOMPARE(g->model()->rowCount(), 3);
        QCOMPARE(cellText(g, 0, "colNum"), QString("1"));
        QCOMPARE(cellText(g, 2, "colNum"), QString("3"));
        QCOMPARE(cellText(g, 0, "colCliente"), QString("Rossi Mario"));
        // Two fields joined by a blank, not trimmed as a whole.
        QCOMPARE(cellText(g, 0, "colComuneNasc"), QString("Berlino "));
        QCOMPARE(cellText(g, 0, "colComuneRes"), QString("Casalecchio BO"));
        // Both residence fields are empty, but the joining blank is kept: the cell is " ", not an
        // empty string.
        QCOMPARE(cellText(g, 2, "colComuneRes"), QString(" "));
        QCOMPARE(cellText(g, 0, "colProdotti"), QStringLiteral("Polizze € vita"));
        QCOMPARE(cellText(g, 0, "colNote"), QString("<b>nota</b> & co"));
        // Read-only and editable columns.
        const auto flags = [&](const char *c) { return g->model()->index(0, column(g, c)).flags(); };
        for (const char *c : {"colNum", "colCliente", "colComuneNasc", "colCodFisc", "colProdotti", "colZona"})
            QVERIFY2(!(flags(c) & Qt::ItemIsEditable), c);
        for (const char *c : {"colComuneRes", "colPartitaIva", "colScadeCarta", "colIban", "colDocumento",
                              "colOccupazione", "colTitoli", "colQuestioni", "colNote"})
            QVERIFY2(flags(c) & Qt::ItemIsEditable, c);
    });
}

void TestExpClienti::fileIsByteExact()
{
    Fixture fx;
    writeContacts(fx, smallArchive());
    // An earlier export is overwritten.
    fx.writeFile("Contatti.xls", QByteArray(50000, 'x'));
    runExport(fx, [&](QWidget *w) { clickExport(w); });
    QCOMPARE(fx.readFile("Contatti.xls"), smallArchiveFile());
    // No answers are queued here, yet the run writes the file and opens it, just as the "Yes to
    // both" row in answers does.
    QCOMPARE(texts(fx), QStringList({kFirstQuestion, kSuccessQuestion}));
    QCOMPARE(kinds(fx), QList<Platform::MsgKind>({Platform::MsgKind::Question, Platform::MsgKind::Question}));
    // The recorder holds the full path the program asked to open.
    QCOMPARE(fx.rec->opened, QStringList({fx.path("Contatti.xls")}));
}

void TestExpClienti::answers_data()
{
    // Each row lists the replies to the questions in the order they are asked, together with
    // whether the file must exist afterwards and whether it must be opened.
    QTest::addColumn<QList<Platform::MsgAnswer>>("answers");
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("opened");
    using A = Platform::MsgAnswer;
    QTest::newRow("No to the first question") << QList<A>({A::No}) << false << false;
    QTest::newRow("No to the second question") << QList<A>({A::Yes, A::No}) << true << false;
    QTest::newRow("Yes to both") << QList<A>({A::Yes, A::Yes}) << true << true;
}

void TestExpClienti::answers()
{
    QFETCH(QList<Platform::MsgAnswer>, answers);
    QFETCH(bool, written);
    QFETCH(bool, opened);
    Fixture fx;
    writeContacts(fx, smallArchive());
    // The replies are queued before the window opens, so they are waiting when each question
    // comes.
    for (auto a : answers)
        fx.rec->answers.enqueue(a);
    runExport(fx, [&](QWidget *w) { clickExport(w); });
    QCOMPARE(QFile::exists(fx.path("Contatti.xls")), written);
    // There is one message per reply, so a No stops any further question. In "No to the first
    // question", one reply gives one message, no file and nothing opened.
    QCOMPARE(fx.rec->messages.size(), answers.size());
    QCOMPARE(fx.rec->opened.size(), opened ? 1 : 0);
}

void TestExpClienti::failedWrite()
{
    Fixture fx;
    writeContacts(fx, smallArchive());
    // A directory named like the export makes opening the file for writing fail, without any
    // change to file modes.
    QDir(fx.dir.path()).mkdir("Contatti.xls");
    runExport(fx, [&](QWidget *w) { clickExport(w); });
    // The failure message, never the success question; nothing is opened.
    QCOMPARE(texts(fx), QStringList({kFirstQuestion, kFailure}));
    QCOMPARE(kinds(fx), QList<Platform::MsgKind>({Platform::MsgKind::Question, Platform::MsgKind::Plain}));
    QVERIFY(fx.rec->opened.isEmpty());
    // The directory is still there, so the failed export did not remove it.
    QVERIFY(QFileInfo(fx.path("Contatti.xls")).isDir());
}

void TestExpClienti::fullDiskKeepsTheOldFile()
{
    Fixture fx;
    writeContacts(fx, smallArchive());
    const QByteArray old = "the export of yesterday, whole";
    fx.writeFile("Contatti.xls", old);
    runExport(fx, [&](QWidget *w) {
        // The fault is created inside the script, so it covers only the export; the fixture's own
        // writes before it and reads after it are not limited.
        FileFaults::DiskFull full{500};  // the disk takes 500 bytes more, then no more
        QVERIFY(full.active());
        clickExport(w);
    });
    // The failure message, never the success question; nothing is opened; yesterday's file
    // stays whole and nothing is left beside it.
    QCOMPARE(texts(fx), QStringList({kFirstQuestion, kFailure}));
    QCOMPARE(kinds(fx), QList<Platform::MsgKind>({Platform::MsgKind::Question, Platform::MsgKind::Plain}));
    QVERIFY(fx.rec->opened.isEmpty());
    QCOMPARE(fx.readFile("Contatti.xls"), old);
    // Hidden files are listed too, so only the archive and the old export may remain in the
    // folder.
    QCOMPARE(QDir(fx.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"Contatti.pro", "Contatti.xls"}));
}

void TestExpClienti::unreadableArchive_data()
{
    // The row chooses how the archive becomes unreadable.
    QTest::addColumn<bool>("folderLocked");
    QTest::newRow("a folder in place of the archive") << false;
    QTest::newRow("program folder without permission") << true;
}

void TestExpClienti::unreadableArchive()
{
    QFETCH(bool, folderLocked);
    Fixture fx;
    const QByteArray old = "the last good export";
    fx.writeFile("Contatti.xls", old);
    // The ordinary-user fault exists only in the locked row, and reset() can end it before the
    // folder is read back.
    std::unique_ptr<FileFaults::OrdinaryUser> user;
    if (folderLocked) {
        writeContacts(fx, smallArchive());
        // The folder is root's and closed to others: the ordinary user cannot reach the archive.
        user = std::make_unique<FileFaults::OrdinaryUser>();
        if (!user->honoured())
            QSKIP("running as root without the right to act as an ordinary user: file modes deny nothing");
    } else {
        // A directory named Contatti.pro stands where the archive would be, so reading the archive
        // fails; this row writes no cards.
        QVERIFY(QDir(fx.dir.path()).mkdir("Contatti.pro"));
    }
    runExport(fx, [&](QWidget *w) {
        // The grid is not filled, and the window says why as it opens.
        QCOMPARE(grid(w)->model()->rowCount(), 0);
        // The warning is already recorded while the window opens, before any click.
        QCOMPARE(texts(fx), QStringList({kAccess}));
        // The export does not write the empty grid over the last good file.
        clickExport(w);
    });
    // Acting as the ordinary user stops here, before the checks below read Contatti.xls back from
    // the folder.
    user.reset();
    // The click on export repeats the access warning instead of asking the first question, so
    // kFirstQuestion never appears.
    QCOMPARE(texts(fx), QStringList({kAccess, kAccess}));
    QCOMPARE(kinds(fx), QList<Platform::MsgKind>({Platform::MsgKind::Plain, Platform::MsgKind::Plain}));
    QVERIFY(fx.rec->opened.isEmpty());
    QCOMPARE(fx.readFile("Contatti.xls"), old);
}

void TestExpClienti::readOnlyArchive()
{
    Fixture fx;
    writeContacts(fx, smallArchive());
    // The archive's bytes are saved first, to show afterwards that exporting does not rewrite
    // them.
    const QByteArray archiveBefore = fx.readFile("Contatti.pro");
    QVERIFY(FileFaults::makeReadOnly(fx.path("Contatti.pro")));
    // The folder is opened up before the ordinary user takes effect, so that user can still read
    // the archive and write the export beside it.
    FileFaults::OrdinaryUser::openUp(fx.dir.path());
    FileFaults::OrdinaryUser user;
    if (!user.honoured())
        QSKIP("running as root without the right to act as an ordinary user: file modes deny nothing");
    runExport(fx, [&](QWidget *w) {
        // A read-only archive still loads: both cards appear and no warning is shown as the window
        // opens.
        QCOMPARE(grid(w)->model()->rowCount(), 2);
        QVERIFY(fx.rec->messages.isEmpty());
        clickExport(w);
    });
    QCOMPARE(texts(fx), QStringList({kFirstQuestion, kSuccessQuestion}));
    QCOMPARE(fx.readFile("Contatti.xls"), smallArchiveFile());
    // The archive is unchanged byte for byte.
    QCOMPARE(fx.readFile("Contatti.pro"), archiveBefore);
}

void TestExpClienti::cellBeingEditedIsExported()
{
    Fixture fx;
    writeContacts(fx, smallArchive());
    runExport(fx, [&](QWidget *w) {
        QTableView *g = grid(w);
        // Selects row 0's residence cell, one of the editable columns.
        clickCell(g, 0, "colComuneRes");
        // Typing starts the editor with what is typed; no Enter before the export.
        QTest::keyClick(g, 'M');
        auto *editor = g->findChild<QLineEdit *>();
        QVERIFY(editor);
        QTest::keyClicks(editor, "odena MO");
        clickExport(w);
        // After the export the grid shows the typed value, so clicking export commits the open
        // editor first.
        QCOMPARE(cellText(g, 0, "colComuneRes"), QString("Modena MO"));
    });
    // dataCell wraps the value in the whole cell markup, so the match is one complete cell and not
    // part of another cell.
    QVERIFY(fx.readFile("Contatti.xls").contains(dataCell("Modena MO")));
    QVERIFY(!fx.readFile("Contatti.xls").contains("Casalecchio"));
}

QTEST_MAIN(TestExpClienti)
#include "tst_expclienti.moc"
