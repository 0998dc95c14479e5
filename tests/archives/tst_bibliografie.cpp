// The article window, driven as the user drives it, on a yearly file of the test's own folder:
// every text stored and shown as it stands (the attachments too), the full text of the article,
// the title required, the Enter chain through the memo, the commands of its own names and the
// RTF article sheet.
#include "ArticlesFixture.h"
#include "patterns/RecordWindow.h"
#include "widgets/CardBinding.h"
#include "widgets/ClickImage.h"
#include "widgets/FieldRules.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

using namespace ArticlesFixture;
using Platform::MsgKind;
using TestSupport::Fixture;

namespace {

// Shown when the yearly file cannot be opened: as a plain box after a save and as an error box
// after navigation.
const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i "
    "privilegi di scrittura nella cartella di installazione del programma.");
// Information after a save that appends a card; the next text follows a save that rewrites the
// current one.
const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kUpdated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// Warning for a title that is empty or only spaces, after which the focus goes back to the title.
const QString kTitleMissing =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il titolo dell'articolo.");

// A long text of many lines, with accents: more than the 5000 bytes of its field once its lines
// are joined by CR LF.
QString longText()
{
    QString t;
    for (int i = 1; i <= 95; ++i)
        t += QString("Riga %1 dell'articolo: città, perché, più — fine riga.\n").arg(i, 2, 10, QLatin1Char('0'));
    return t;
}

}  // namespace

// Drives the one articles window shared by every test. Each test gets a fresh Fixture folder with
// a yearly file, and checks the Fixture's recorder (message boxes, modal windows, answers) and the
// yearly file's bytes.
class TestBibliografie : public QObject {
    Q_OBJECT

    std::unique_ptr<Fixture> fx;
    RecordWindow *w = nullptr;
    QWidget *menu = nullptr;

    template <class T = QWidget>
    T *get(const char *name) { return TestSupport::child<T>(w, name); }
    QString text(const char *name) { return FieldRules::textOf(get(name)); }
    void setText(const char *name, const QString &t) { FieldRules::setTextOf(get(name), t); }
    QString pos() { return text("lblPosizione"); }
    // Empty when no widget has the focus, so a comparison fails instead of dereferencing a null
    // pointer.
    QString focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
    void click(const char *name) { TestSupport::click(get(name)); }
    void type(const char *field, const QString &t)
    {
        get(field)->setFocus();
        TestSupport::typeInto(get(field), t);
    }
    // The test's yearly file, 2014 unless another year is given.
    QByteArray file(const QString &year = "2014") { return fx->readFile(year + ".art"); }
    // The message boxes the window raised, recorded in the order they appeared, each with a kind
    // and a text.
    QList<Platform::Recorder::Message> &messages() { return fx->rec->messages; }
    void hover(QWidget *c) { TestSupport::hover(c); }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void creation();
    void hints();
    void saveAndReloadLongText();
    void everyFieldAsStored();
    void titleRequired();
    void saveFailure();
    void enterChain();
    void commands();
    void rtfSheet();
    void openedThroughTheYearWindow();
};

void TestBibliografie::initTestCase()
{
    // The windows are created once for the run, the start menu and the year window first. Every
    // test then reuses the same articles window, so init and cleanup have to reset what each test
    // sees.
    menu = WindowRegistry::create("TfrmAvvio");
    QVERIFY(menu);
    QVERIFY(WindowRegistry::create("TfrmMenuServizi"));
    w = qobject_cast<RecordWindow *>(articlesWindow());
    QVERIFY(w);
    QCOMPARE(w->objectName(), QString("frmBibliografie"));
    // The registry returns the same instance the fixture gives, under its object name.
    QCOMPARE(w, WindowRegistry::find("frmBibliografie"));
}

void TestBibliografie::init()
{
    // A new Fixture per test gives a fresh folder and recorder, and openYear runs on it before the
    // window is shown.
    fx = std::make_unique<Fixture>();
    openYear(*fx);
    menu->hide();
    w->show();
    QApplication::setActiveWindow(w);
    // Key clicks and focus checks need the window active, so the test waits for it.
    QVERIFY(QTest::qWaitForWindowActive(w));
}

void TestBibliografie::cleanup()
{
    w->hide();
    // Resetting the Fixture ends this test's folder and recorder, and the next init makes new
    // ones.
    fx.reset();
}

void TestBibliografie::creation()
{
    QCOMPARE(w->windowTitle(), QString(" Velmora Pro 3.0 - Articoli giornalistici"));
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    QCOMPARE(get<QLabel>("panInfo")->text(), QString("Pronto per archiviare una nuova scheda..."));
    for (const char *name : {"cmdNuovo", "cmdSalva", "cmdTrova", "cmdCartella", "cmdWord", "cmdPrimo", "cmdIndietro",
                             "cmdAvanti", "cmdUltimo", "cmdExcel", "cmdGuida", "cmdEsci"})
        QVERIFY2(get<ClickImage>(name), name);
    // This window has neither a duplicate nor a file command.
    QVERIFY(!w->findChild<QWidget *>("cmdDuplica"));
    QVERIFY(!w->findChild<QWidget *>("cmdFile"));
    QVERIFY(get<QPlainTextEdit>("txtTesto"));
    const QList<QPair<const char *, int>> limits = {{"txtTitolo", 250}, {"txtDataPub", 10}, {"txtGenere", 50},
                                                    {"txtAutore", 50},  {"txtTestata", 50}, {"txtNumTestata", 30},
                                                    {"txtSintesi", 250}, {"txtValutazione", 250}, {"txtNote", 250}};
    // typingLimit is how many characters typing can put in a field. The memo has no entry: its
    // text is cut at 5000 bytes when saved, as saveAndReloadLongText shows.
    for (const auto &l : limits)
        QCOMPARE(CardBinding::typingLimit(get(l.first)), l.second);
    // The attachment labels exist but stay hidden.
    for (const char *name : {"lblFile", "lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
        QVERIFY2(get<QLabel>(name) && get<QLabel>(name)->isHidden(), name);
    for (const char *eff : {"effTitolo", "effTesto", "effNote"})
        QVERIFY2(w->findChild<QWidget *>(eff), eff);
    // A blank card on showing.
    QCOMPARE(focused(), QString("txtTitolo"));
    // No position: the card is not in the file yet.
    QCOMPARE(pos(), QString());
}

void TestBibliografie::hints()
{
    auto *strip = get<QLabel>("panInfo");
    const QList<QPair<const char *, QString>> hints = {
        {"cmdNuovo", "Predisponi la schermata per l'inserimento di una nuova scheda."},
        {"cmdCartella", "Allega file alla scheda corrente."},
        {"cmdWord", "Esporta la scheda corrente in formato RTF."},
        {"cmdExcel", "Esporta tutte le schede in archivio in un file di Microsoft Excel."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
    };
    for (const auto &h : hints) {
        // Hovering each command puts its hint in the strip.
        hover(get(h.first));
        QCOMPARE(strip->text(), h.second);
    }
    hover(get("panContainer"));
    QCOMPARE(strip->text(), QString());
}

void TestBibliografie::saveAndReloadLongText()
{
    type("txtTitolo", "  Il porto  ");
    type("txtDataPub", "Estate 2014");  // free text, typed up to 10 characters
    // The field takes 10 characters, so the eleventh, the final 4, is dropped.
    QCOMPARE(text("txtDataPub"), QString("Estate 201"));
    type("txtAutore", " Bianchi");
    const QString body = longText();
    setText("txtTesto", body);
    click("cmdSalva");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages()[0].kind, MsgKind::Information);
    QCOMPARE(messages()[0].text, kInserted);
    // The first card appended becomes position 1.
    QCOMPARE(pos(), QString("1"));

    const QByteArray bytes = file();
    // One article card is 7706 bytes.
    QCOMPARE(bytes.size(), 7706);
    // Texts are stored as typed, spaces included; slot gives a field's bytes in a stored card, and
    // array gives the bytes expected for a text.
    QCOMPARE(slot(bytes, 0, "Titolo"), array("Titolo", "  Il porto  "));
    QCOMPARE(slot(bytes, 0, "DataPub"), array("DataPub", "Estate 201"));
    QCOMPARE(slot(bytes, 0, "Autore"), array("Autore", " Bianchi"));
    // The text's lines joined by CR LF, one byte per character, cut at 5000 bytes and a NUL.
    QByteArray expected;  // the dash is not Latin-1: it is 97 in Windows-1252
    const QString crlf = QString(body).replace("\n", "\r\n");
    for (QChar c : crlf)
        expected += c == QChar(0x2014) ? '\x97' : char(c.unicode());
    QVERIFY(expected.size() > 5000);
    const QByteArray testo = slot(bytes, 0, "Testo");
    // The memo slot is 5001 bytes with no length byte in front: 5000 bytes of text and a closing
    // NUL.
    QCOMPARE(testo.size(), 5001);
    QCOMPARE(testo.left(200), expected.left(200));
    QCOMPARE(testo.right(200), (expected.left(5000) + '\0').right(200));
    QCOMPARE(testo, expected.left(5000) + '\0');
    // An untouched field is all zeros: length 0 and 250 empty bytes.
    QCOMPARE(slot(bytes, 0, "Sintesi"), QByteArray(251, '\0'));

    // Read back: the text as it was, up to the cut.
    click("cmdNuovo");
    // Nuovo empties the memo, so the text seen after Primo comes from the file.
    QCOMPARE(text("txtTesto"), QString());
    click("cmdPrimo");
    QCOMPARE(text("txtTitolo"), QString("  Il porto  "));
    QCOMPARE(text("txtAutore"), QString(" Bianchi"));
    const QString shown = text("txtTesto");
    QVERIFY(body.startsWith(shown.left(shown.size() - 1)));
    QVERIFY(shown.size() > 4000);
    // The shown text has one line break for each CR kept in the first 5000 bytes, which is 89 for
    // longText.
    QCOMPARE(shown.count('\n'), QString::fromLatin1(expected.left(5000)).count('\r'));
}

void TestBibliografie::everyFieldAsStored()
{
    // Two stored cards, the second with spaces around its texts and an attachment, to show that
    // loading trims nothing.
    writeYear(*fx, {article({{"Titolo", "Primo"}}),
                    article({{"Titolo", " Secondo "}, {"Genere", "  cronaca"}, {"Note", "nota  "},
                             {"File01", "  /doc/ritaglio.jpg  "}, {"Desc01", " ritaglio "}})});
    click("cmdUltimo");
    // Ultimo goes to the last card, position 2.
    QCOMPARE(pos(), QString("2"));
    QCOMPARE(text("txtTitolo"), QString(" Secondo "));
    QCOMPARE(text("txtGenere"), QString("  cronaca"));
    QCOMPARE(text("txtNote"), QString("nota  "));
    // The attachments too are shown as stored.
    QCOMPARE(text("lblFile01"), QString("  /doc/ritaglio.jpg  "));
    QCOMPARE(text("lblDesc01"), QString(" ritaglio "));
    // And saved as they are.
    click("cmdSalva");
    QCOMPARE(messages().last().text, kUpdated);
    QCOMPARE(slot(file(), 1, "File01"), array("File01", "  /doc/ritaglio.jpg  "));
    QCOMPARE(slot(file(), 1, "Titolo"), array("Titolo", " Secondo "));
    // The save rewrote card 2 in place, so there are still two cards.
    QCOMPARE(file().size(), 2 * cardSize());

    // The attachments dialog receives them trimmed.
    QString first;
    // The script runs on the attachments dialog while it is open and reads its first file field.
    fx->rec->modalScripts.enqueue([&](QWidget *d) { first = FieldRules::textOf(d->findChild<QWidget *>("txtFile01")); });
    click("cmdCartella");
    QCOMPARE(fx->rec->modalWindows, QStringList({"frmAllegaCartella"}));
    QCOMPARE(first, QString("/doc/ritaglio.jpg"));
}

void TestBibliografie::titleRequired()
{
    setText("txtAutore", "Rossi");
    // A title made only of spaces counts as missing.
    setText("txtTitolo", "   ");
    get("txtNote")->setFocus();
    click("cmdSalva");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages()[0].kind, MsgKind::Warning);
    QCOMPARE(messages()[0].text, kTitleMissing);
    // The warning moves the focus from the notes field back to the title.
    QCOMPARE(focused(), QString("txtTitolo"));
    // The check comes before any file access, so the yearly file is not even created.
    QVERIFY(!QFile::exists(fx->path("2014.art")));

    // A title alone is enough.
    click("cmdNuovo");
    setText("txtTitolo", "Solo titolo");
    click("cmdSalva");
    QCOMPARE(messages().last().text, kInserted);
    QCOMPARE(file().size(), cardSize());
}

void TestBibliografie::saveFailure()
{
    // A folder with the yearly file's name makes the file impossible to open.
    QVERIFY(QDir(fx->dir.path()).mkdir("2014.art"));
    setText("txtTitolo", " Titolo ");
    click("cmdSalva");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages()[0].kind, MsgKind::Plain);
    QCOMPARE(messages()[0].text, kAccess);
    // The typed text stays on screen, and the card gets no position.
    QCOMPARE(text("txtTitolo"), QString(" Titolo "));
    QCOMPARE(pos(), QString());
    // Navigation reports the same text in an error box.
    click("cmdPrimo");
    QCOMPARE(messages().last().kind, MsgKind::Error);
    QCOMPARE(messages().last().text, kAccess);
}

void TestBibliografie::enterChain()
{
    get("txtTitolo")->setFocus();
    for (const char *next : {"txtDataPub", "txtGenere", "txtAutore", "txtTestata", "txtNumTestata", "txtTesto"}) {
        // Enter moves through the fields in this fixed order, and from the last single-line field
        // into the memo.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(focused(), QString(next));
    }
    // In the text Enter starts a new line.
    auto *memo = get<QPlainTextEdit>("txtTesto");
    TestSupport::typeInto(memo, "uno");
    QTest::keyClick(memo, Qt::Key_Return);
    TestSupport::typeInto(memo, "due");
    // Return inside the memo is a line break, and the focus stays there.
    QCOMPARE(memo->toPlainText(), QString("uno\ndue"));
    QCOMPARE(focused(), QString("txtTesto"));
    get("txtSintesi")->setFocus();
    // Sintesi, Valutazione and Note continue the chain, and Enter in Note wraps to the title.
    for (const char *next : {"txtValutazione", "txtNote", "txtTitolo"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(focused(), QString(next));
    }
}

void TestBibliografie::commands()
{
    QStringList tags;
    // The recorder uses one script per modal window, in the order the windows open: search,
    // export, attachments, help.
    fx->rec->modalScripts.enqueue([&](QWidget *s) {
        tags.append(FieldRules::textOf(s->findChild<QWidget *>("lblMemory")));
        QCOMPARE(s->parentWidget(), w);
    });
    fx->rec->modalScripts.enqueue([&](QWidget *g) { QCOMPARE(g->parentWidget(), w); });
    fx->rec->modalScripts.enqueue([&](QWidget *d) { tags.append(FieldRules::textOf(d->findChild<QWidget *>("lblMemory"))); });
    QString helpTitle, help;
    fx->rec->modalScripts.enqueue([&](QWidget *viewer) {
        helpTitle = FieldRules::textOf(viewer->findChild<QWidget *>("lblTitolo"));
        help = FieldRules::textOf(viewer->findChild<QWidget *>("txtGuida"));
    });
    click("cmdTrova");
    click("cmdExcel");
    click("cmdCartella");
    click("cmdGuida");
    QCOMPARE(fx->rec->modalWindows,
             QStringList({"frmTrovaBibliografie", "frmExpBibliografie", "frmAllegaCartella", "frmGuida"}));
    // Search and attachments both receive this archive's tag in lblMemory.
    QCOMPARE(tags, QStringList({"bibliografie", "bibliografie"}));
    QCOMPARE(helpTitle, QString("Applicazione Articoli giornalistici."));
    // The help text has six paragraphs separated by blank lines.
    QCOMPARE(help.split("\n\n").size(), 6);

    // Exit: the start menu, not the year window.
    click("cmdEsci");
    QVERIFY(!w->isVisible());
    QVERIFY(menu->isVisible());
    // Exit shows the start menu and leaves the year window hidden.
    QVERIFY(!WindowRegistry::find("frmMenuServizi")->isVisible());
}

void TestBibliografie::rtfSheet()
{
    // A stored title with spaces and braces, and a text with a backslash and CR LF pairs, to check
    // trimming and RTF escaping.
    writeYear(*fx, {article({{"Titolo", "  Il {porto}  "}, {"DataPub", "03/2014"}, {"Autore", "Rossi"},
                             {"Testo", "Primo paragrafo.\r\n\r\nSecondo \\ paragrafo.\r\n"}, {"Note", "n"}})});
    click("cmdPrimo");
    // Sintesi is changed on screen but not saved, because the sheet is built from the fields
    // shown.
    setText("txtSintesi", " non salvata ");
    // Two questions are answered Yes. The first, checked below, confirms the creation, and the
    // sheet file is then opened.
    fx->rec->answers.enqueue(Platform::MsgAnswer::Yes);
    fx->rec->answers.enqueue(Platform::MsgAnswer::Yes);
    QString tag;
    fx->rec->modalScripts.enqueue([&](QWidget *d) {
        tag = FieldRules::textOf(d->findChild<QWidget *>("lblMemory"));
        // Clicking btnStampa in the RTF window starts the export.
        TestSupport::click(d->findChild<QWidget *>("btnStampa"));
    });
    click("cmdWord");
    QCOMPARE(fx->rec->modalWindows, QStringList({"frmCreaRTF"}));
    QCOMPARE(tag, QString("bibliografie"));
    QCOMPARE(messages().size(), 2);
    QCOMPARE(messages()[0].text, QString("Questa procedura esporterà la scheda corrente in un documento in formato "
                                         "RTF.\r\n\r\nSi conferma la creazione del file?"));
    // The sheet is written as Scheda_Articolo.rtf in the Fixture's folder, and that path is passed
    // to be opened.
    QCOMPARE(fx->rec->opened, QStringList({fx->path("Scheda_Articolo.rtf")}));

    // Texts are trimmed, braces and backslashes get a backslash in front, and the inner CR LF
    // pairs become \par, so the unsaved Sintesi shows as non salvata.
    const QByteArray expected =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\fnil\\fcharset0 Verdana;}{\\f1\\fnil Verdana;}}"
        "{\\colortbl ;\\red0\\green0\\blue0;}"
        "\\viewkind4\\uc1\\pard\\qc\\cf1\\b\\f0\\fs24 SCHEDA ARTICOLO\\f1\\fs16"
        "\\par \\fs24 ________________________________________________\\par"
        "\\par \\pard\\f0\\fs20 Titolo articolo:\\b0\\f1  \\f0 Il \\{porto\\}\\par"
        "\\par \\b Data pubblicazione:\\b0\\f1  \\f0 03/2014\\par"
        "\\par \\b Genere:\\b0\\f1  \\f0 \\par"
        "\\par \\b Nome autore:\\b0\\f1  \\f0 Rossi\\par"
        "\\par \\b Nome testata:\\b0\\f1  \\f0 \\par"
        "\\par \\b Numero testata:\\b0\\f1  \\f0 \\par"
        "\\par \\b Testo articolo:\\b0\\f1  \\f0 Primo paragrafo.\\par \\par Secondo \\\\ paragrafo.\\par"
        "\\par \\b Sintesi:\\b0\\f1  \\f0 non salvata\\par"
        "\\par \\b Valutazione:\\b0\\f1  \\f0 \\par"
        "\\par \\b Note:\\b0\\f1  \\f0 n\\b\\par"
        "\\par }";
    QCOMPARE(fx->readFile("Scheda_Articolo.rtf"), expected);
}

void TestBibliografie::openedThroughTheYearWindow()
{
    w->hide();
    menu->show();
    // The start menu's articles picture opens the year window, where the year is typed.
    TestSupport::click(menu->findChild<QWidget *>("imgArticoli"));
    QWidget *year = WindowRegistry::find("frmMenuServizi");
    QVERIFY(year->isVisible());
    auto *field = year->findChild<QLineEdit *>("txtAnnoPreventivi");
    field->clear();
    TestSupport::typeInto(field, "1998");
    TestSupport::click(year->findChild<QWidget *>("btnApriPreventivi"));
    QVERIFY(w->isVisible());
    // The chosen year is added to the title, and lblFile shows the file the window now uses.
    QCOMPARE(w->windowTitle(), QString(" Velmora Pro 3.0 - Articoli giornalistici anno 1998"));
    QCOMPARE(text("lblFile"), fx->path("1998.art"));
    setText("txtTitolo", "Archivio 1998");
    click("cmdSalva");
    QCOMPARE(messages().last().text, kInserted);
    // The card goes to 1998.art, not to the 2014 file.
    QCOMPARE(slot(file("1998"), 0, "Titolo"), array("Titolo", "Archivio 1998"));
}

QTEST_MAIN(TestBibliografie)
#include "tst_bibliografie.moc"
