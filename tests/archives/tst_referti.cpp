// The projects record window, driven as the user drives it, on a yearly file of the test's own
// folder: texts stored and shown as they stand, the five pages, the amounts, the count, the
// dates and the manager picker, save, duplicate, navigation, the RTF sheet and the commands.
#include "ContactsFixture.h"
#include "ProjectsFixture.h"
#include "core/Amount.h"
#include "patterns/RecordWindow.h"
#include "widgets/CardBinding.h"
#include "widgets/ClickImage.h"
#include "widgets/FieldRules.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace ProjectsFixture;
using Platform::MsgKind;
using TestSupport::Fixture;

namespace {

// The access message ends up under two kinds: Plain when a save cannot open the year's file, Error
// when navigation cannot.
const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i "
    "privilegi di scrittura nella cartella di installazione del programma.");
// Shown as Information after a save that appends a new card; an existing card's save gives
// kUpdated instead.
const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kUpdated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// Shown as Information when navigation meets a file with no cards. The file has then been created
// empty.
const QString kEmpty = QStringLiteral("L'archivio non contiene nessuna scheda.");
// Shown after a successful duplicate. Only the window changes; the file is written on the next
// save.
const QString kDuplicated = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
    "Al termine premere Salva per inserire la scheda in archivio.");
// The warning a duplicate gives while the window shows no stored card (its position label is
// empty).
const QString kDuplicateNeedsSaved = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");

// Panels and tab names are paired by index: page n is kPanels[n - 1], shown by the button "btn" +
// kTabs[n - 1] + "_A".
const char *const kPanels[] = {"panDescrizione", "panPartecipanti", "panMateriali", "panRegistro", "panCosti"};
const char *const kTabs[] = {"Descrizione", "Partecipanti", "Materiali", "Registro", "Costi"};

// The six fields a save needs, filled.
const Fields kRequired = {{"Nome", "Progetto"}, {"Codice", "P-1"}, {"DataInizio", "01/02/2014"},
                          {"DataScade", "30/06/2014"}, {"CostoPrev", "1500,00"}, {"Responsabile", "Rossi"}};

}  // namespace

// Drives one shared projects window through its buttons, keys and fields, and checks three things:
// the window's state, the messages the recorder caught, and the bytes of the year file in the
// fixture's folder.
class TestReferti : public QObject {
    Q_OBJECT

    std::unique_ptr<Fixture> fx;
    // Created once in initTestCase and reused by every test. init and cleanup only show and hide
    // it.
    RecordWindow *w = nullptr;
    // The start menu. It is hidden while the projects window is under test and checked again on
    // exit.
    QWidget *menu = nullptr;

    // Looks up a named child of the projects window, cast to T.
    template <class T = QWidget>
    T *get(const char *name) { return TestSupport::child<T>(w, name); }
    QLineEdit *edit(const char *name) { return get<QLineEdit>(name); }
    // Reads any field or label through FieldRules, so edits, memos and labels are read alike.
    QString text(const char *name) { return FieldRules::textOf(get(name)); }
    void setText(const char *name, const QString &t) { FieldRules::setTextOf(get(name), t); }
    // The position label. It holds the card's 1-based number in the file and is empty while the
    // window shows an unsaved card.
    QString pos() { return text("lblPosizione"); }
    // The object name of the focused widget, or an empty string when nothing has focus.
    QString focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
    void click(const char *name) { TestSupport::click(get(name)); }
    // Focuses the field before typing, so the key filters and the focus rules of that field apply.
    // setText bypasses both.
    void type(const char *field, const QString &t)
    {
        get(field)->setFocus();
        TestSupport::typeInto(get(field), t);
    }
    // The whole year file. It defaults to 2014.prg, the file the tests expect the window to use.
    QByteArray file(const QString &year = "2014") { return fx->readFile(year + ".prg"); }
    // Every message box the window raised since the fixture was made, in order. Tests clear it to
    // count only later ones.
    QList<Platform::Recorder::Message> &messages() { return fx->rec->messages; }
    // The page shown: 1 to 5, 0 when none or several are.
    int page()
    {
        // The first visible panel sets shown to its number, and any further one turns it to -1.
        // For example, panels 2 and 4 both visible give 2, then -1, which qMax turns into 0.
        int shown = 0;
        for (int i = 0; i < 5; ++i)
            if (get(kPanels[i])->isVisible())
                shown = shown ? -1 : i + 1;
        return qMax(shown, 0);
    }
    // Clicks the inactive tab button, for example page 3 clicks "btnMateriali_A".
    void choosePage(int n) { click(qPrintable(QString("btn%1_A").arg(kTabs[n - 1]))); }
    void fillRequired()
    {
        // Uses setText, so no typing limit or key filter applies. "Nome" becomes "txtNome", and so
        // on for the six required fields.
        for (const auto &f : kRequired)
            setText(qPrintable("txt" + QString(f.first)), f.second);
    }
    void hover(QWidget *c) { TestSupport::hover(c); }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void creation();
    void hints();
    void showingStartsBlank();
    void pages();
    void saveAndReloadAsTyped();
    void cutAtCapacityMinusOne();
    void longStoredTotalKeptWhole();
    void updateInPlace();
    void requiredFields_data();
    void requiredFields();
    void amountRuleAtSave_data();
    void amountRuleAtSave();
    void amountAndCountKeys();
    void saveFailure();
    void navigation();
    void navigationFailure();
    void duplicate();
    void dateFields();
    void managerPicker();
    void rtfSheet();
    void secondaryWindows();
    void helpAndExit();
    void openedThroughTheYearWindow();
};

// Creates the start menu and the year menu once. The projects window must then be the registered
// "frmReferti", with the strip showing its ready text.
void TestReferti::initTestCase()
{
    menu = WindowRegistry::create("TfrmAvvio");
    QVERIFY(menu);
    QVERIFY(WindowRegistry::create("TfrmMenuReferti"));
    w = qobject_cast<RecordWindow *>(projectsWindow());
    QVERIFY(w);
    QCOMPARE(w, WindowRegistry::find("frmReferti"));
    QCOMPARE(w->objectName(), QString("frmReferti"));
    QCOMPARE(get<QLabel>("panInfo")->text(), QString("Pronto per archiviare una nuova scheda..."));
}

// Each test gets a new fixture and recorder. The shared window is then shown and activated, so
// focus checks see real focus.
void TestReferti::init()
{
    fx = std::make_unique<Fixture>();
    openYear(*fx);
    menu->hide();
    w->show();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// The window is hidden before the fixture is dropped, so the next init shows it afresh.
void TestReferti::cleanup()
{
    w->hide();
    fx.reset();
}

// Checks the window's static build: title, maximised state, buttons, tabs and panels, hidden
// attachment labels, memos, typing limits and highlights.
void TestReferti::creation()
{
    QCOMPARE(w->windowTitle(), QString(" Velmora Pro 3.0 - Archivio progetti"));
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    for (const char *name : {"cmdNuovo", "cmdDuplica", "cmdSalva", "cmdTrova", "cmdFile", "cmdStampa", "cmdPrimo",
                             "cmdIndietro", "cmdAvanti", "cmdUltimo", "cmdEsporta", "cmdScaduti", "cmdGuida",
                             "cmdEsci", "impResponsabile"})
        QVERIFY2(get<ClickImage>(name), name);
    // Every tab has an inactive _A button, an active _B button and a panel named "pan" plus the
    // tab.
    for (const char *tab : kTabs) {
        QVERIFY(get<ClickImage>(qPrintable(QString("btn%1_A").arg(tab))));
        QVERIFY(get<ClickImage>(qPrintable(QString("btn%1_B").arg(tab))));
        QVERIFY(get(qPrintable(QString("pan") + tab)));
    }
    // The attachment paths and descriptions live in hidden labels; the attachments dialog is what
    // shows them.
    for (const char *name : {"lblFile", "lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
        QVERIFY2(get<QLabel>(name) && get<QLabel>(name)->isHidden(), name);
    // Memos of several lines; the typing limits of the edits, the total paid below its field.
    for (const char *memo : {"txtAnnotazioni", "txtFasi", "txtMembri", "txtMateriali", "txtTecniche", "txtEspletate",
                             "txtSvolgere", "txtCosti", "txtEffettuati", "txtEffettuare"})
        QVERIFY2(get<QPlainTextEdit>(memo), memo);
    // Typing limits in characters. On disk each field's array is one byte longer for the NUL;
    // Stato's 50 appears as 51 bytes in saveAndReloadAsTyped.
    const QList<QPair<const char *, int>> limits = {
        {"txtNome", 120}, {"txtCodice", 30}, {"txtAmbito", 50}, {"txtDescrizione", 250}, {"txtCostoPrev", 12},
        {"txtStato", 50}, {"txtResponsabile", 50}, {"txtRecapito", 50}, {"txtObiettivi", 250},
        {"txtQuestioni", 250}, {"txtTotMembri", 4}, {"txtTotCosti", 10}};
    for (const auto &l : limits)
        QCOMPARE(CardBinding::typingLimit(get(l.first)), l.second);
    // The dates are read-only, so they are filled only through the calendar picker (see
    // dateFields).
    QVERIFY(edit("txtDataInizio")->isReadOnly());
    QVERIFY(edit("txtDataScade")->isReadOnly());
    QCOMPARE(get<QCheckBox>("chkTerminato")->text(), QString("Progetto terminato"));
    // The highlight of every edit and memo, none for the check box.
    QVERIFY(w->findChild<QWidget *>("effNome"));
    QVERIFY(w->findChild<QWidget *>("effFasi"));
    QVERIFY(w->findChild<QWidget *>("effTotCosti"));
    QVERIFY(!w->findChild<QWidget *>("effTerminato"));
}

// Hovering a control puts its hint in the panInfo strip. Each pair is checked in turn, so each
// hover must replace the previous text.
void TestReferti::hints()
{
    auto *strip = get<QLabel>("panInfo");
    const QList<QPair<const char *, QString>> hints = {
        {"cmdNuovo", "Prepara la schermata per l'inserimento di una nuova scheda."},
        {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {"cmdStampa", "Stampa la scheda riepilogativa del progetto corrente."},
        {"cmdScaduti", "Visualizza il riepilogo dei progetti non ultimati alla data di scadenza."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdGuida", "Visualizza la guida in linea."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"impResponsabile", "Importa i dati dall'archivio anagrafico dei contatti."},
        {"txtDataInizio", "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario."},
    };
    for (const auto &h : hints) {
        hover(get(h.first));
        QCOMPARE(strip->text(), h.second);
    }
    // Another edit leaves the strip alone; the bare window and the tabs empty it.
    hover(get("txtNome"));
    QCOMPARE(strip->text(), hints.last().second);
    // A tab button empties the strip.
    hover(get("btnCosti_A"));
    QCOMPARE(strip->text(), QString());
}

// Both ways of leaving a shown card (hiding and reshowing the window, or the New button) must
// bring back a blank card on page 1 without touching the file.
void TestReferti::showingStartsBlank()
{
    // The card is stored with the finished flag set, so the blank check can see the check box go
    // back to unchecked.
    writeYear(*fx, {project({{"Nome", "Uno"}, {"TotMembri", "7"}, {"File01", "/a.pdf"}}, true)});
    const QByteArray before = file();
    for (bool viaNew : {false, true}) {
        click("cmdPrimo");
        // Page 4 is chosen first, so going back to page 1 is part of what is checked.
        choosePage(4);
        QCOMPARE(text("txtNome"), QString("Uno"));
        QVERIFY(get<QCheckBox>("chkTerminato")->isChecked());
        if (viaNew) {
            click("cmdNuovo");
        } else {
            w->hide();
            w->show();
            QApplication::setActiveWindow(w);
            QVERIFY(QTest::qWaitForWindowActive(w));
        }
        // Walks every field in the card layout. The two amounts go back to "0,00" and the count to
        // "0"; every other text goes back to empty. Terminato is a check box, checked separately.
        for (const CardField &f : layout().fields()) {
            const QString expected = f.name == "CostoPrev" || f.name == "TotCosti" ? "0,00"
                                     : f.name == "TotMembri"                       ? "0"
                                                                                   : "";
            if (f.name != "Terminato")
                QCOMPARE(text(qPrintable(f.component)), expected);
        }
        QVERIFY(!get<QCheckBox>("chkTerminato")->isChecked());
        QCOMPARE(pos(), QString());
        QCOMPARE(page(), 1);
        QCOMPARE(focused(), QString("txtNome"));
    }
    QVERIFY(messages().isEmpty());
    QCOMPARE(file(), before);
}

// Visits the pages out of order (4, 2, 5, 3, 1), so each switch starts from a page other than its
// neighbour.
void TestReferti::pages()
{
    QCOMPARE(page(), 1);
    const char *const firsts[] = {"txtDescrizione", "txtMembri", "txtMateriali", "txtEspletate", "txtCosti"};
    for (int n : {4, 2, 5, 3, 1}) {
        choosePage(n);
        QCOMPARE(page(), n);
        // Each page puts the focus on its first field, for example page 3 on txtMateriali.
        QCOMPARE(focused(), QString(firsts[n - 1]));
        for (int i = 0; i < 5; ++i) {
            // Only the current tab shows its _B button; every other tab shows its _A button.
            QCOMPARE(get(qPrintable(QString("btn%1_A").arg(kTabs[i])))->isVisible(), i + 1 != n);
            QCOMPARE(get(qPrintable(QString("btn%1_B").arg(kTabs[i])))->isVisible(), i + 1 == n);
        }
        // The header stays in view whatever the page.
        for (const char *name : {"txtNome", "txtCodice", "txtAmbito", "txtAnnotazioni"})
            QVERIFY(get(name)->isVisible());
    }
    QVERIFY(messages().isEmpty());
    // Switching pages alone never creates the year file.
    QVERIFY(!QFile::exists(fx->path("2014.prg")));
}

// Saves a card whose texts carry leading and trailing blanks, accents and memo line breaks. Checks
// the stored bytes, then reads the card back.
void TestReferti::saveAndReloadAsTyped()
{
    type("txtNome", "  Nuova sede  ");
    type("txtCodice", " NS-01");
    // fillRequired overwrites Nome and Codice, so the typed values are set again right after.
    fillRequired();
    setText("txtNome", "  Nuova sede  ");
    setText("txtCodice", " NS-01");
    type("txtAmbito", "Logistica ");
    setText("txtFasi", "Fase 1: progetto\n  Fase 2: cantiere\n");
    setText("txtAnnotazioni", "àèì €");
    TestSupport::click(get("chkTerminato"));
    // The attachment labels are hidden and have no dialog here, so they are set directly.
    get<QLabel>("lblFile01")->setText("/doc/piano.pdf");
    get<QLabel>("lblDesc01")->setText("  piano  ");
    click("cmdSalva");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages()[0].kind, MsgKind::Information);
    QCOMPARE(messages()[0].text, kInserted);
    QCOMPARE(pos(), QString("1"));

    const QByteArray bytes = file();
    // The size of a file holding this one card.
    QCOMPARE(bytes.size(), 62681);
    // Untrimmed, one byte per character, a NUL after the text.
    QCOMPARE(slot(bytes, 0, "Nome"), array("Nome", "  Nuova sede  "));
    QCOMPARE(slot(bytes, 0, "Codice"), array("Codice", " NS-01"));
    QCOMPARE(slot(bytes, 0, "Ambito"), array("Ambito", "Logistica "));
    QCOMPARE(slot(bytes, 0, "CostoPrev"), array("CostoPrev", "1500,00"));
    QCOMPARE(slot(bytes, 0, "TotCosti"), array("TotCosti", "0,00"));
    QCOMPARE(slot(bytes, 0, "TotMembri"), array("TotMembri", "0"));
    // A memo's lines joined by CR LF.
    QCOMPARE(slot(bytes, 0, "Fasi"), array("Fasi", "Fase 1: progetto\r\n  Fase 2: cantiere\r\n"));
    QCOMPARE(slot(bytes, 0, "Annotazioni"), array("Annotazioni", "\xe0\xe8\xec \x80"));
    QCOMPARE(slot(bytes, 0, "Terminato"), QByteArray("S\xec\0", 3));
    QCOMPARE(slot(bytes, 0, "File01"), array("File01", "/doc/piano.pdf"));
    QCOMPARE(slot(bytes, 0, "Desc01"), array("Desc01", "  piano  "));
    // A field never filled is stored as all NULs over its whole array, 51 bytes for Stato.
    QCOMPARE(slot(bytes, 0, "Stato"), QByteArray(51, '\0'));

    // Read back: the texts as they stand, the attachments trimmed, the flag.
    click("cmdNuovo");
    QVERIFY(!get<QCheckBox>("chkTerminato")->isChecked());
    click("cmdUltimo");
    QCOMPARE(pos(), QString("1"));
    QCOMPARE(text("txtNome"), QString("  Nuova sede  "));
    QCOMPARE(text("txtCodice"), QString(" NS-01"));
    QCOMPARE(text("txtAmbito"), QString("Logistica "));
    QCOMPARE(text("txtFasi"), QString("Fase 1: progetto\n  Fase 2: cantiere\n"));
    QCOMPARE(text("txtAnnotazioni"), QString("àèì €"));
    QVERIFY(get<QCheckBox>("chkTerminato")->isChecked());
    QCOMPARE(text("lblFile01"), QString("/doc/piano.pdf"));
    // Texts come back exactly as stored, blanks and all, but attachment descriptions are trimmed
    // on load.
    QCOMPARE(text("lblDesc01"), QString("piano"));

    // Saving again rewrites the card in place, the flag now "No".
    TestSupport::click(get("chkTerminato"));
    click("cmdSalva");
    QCOMPARE(messages().last().text, kUpdated);
    QCOMPARE(file().size(), 62681);
    QCOMPARE(slot(file(), 0, "Terminato"), QByteArray("No\0", 3));
    QCOMPARE(slot(file(), 0, "Nome"), array("Nome", "  Nuova sede  "));
}

// Texts set whole, without the typing limit, are cut when saved to fit their array: one byte is
// kept for the NUL.
void TestReferti::cutAtCapacityMinusOne()
{
    fillRequired();
    // Texts set whole (a long paste, a picker, a stored card) are cut to their field when saved.
    setText("txtNome", QString(130, 'n'));
    setText("txtFasi", QString(5500, 'f'));
    // 10002 characters stored as 10000: the first 9999 'e', then one 'x', then the NUL.
    setText("txtEspletate", QString(9999, 'e') + "xyz");
    setText("txtCostoPrev", "123456789012345");
    // The date is cut to its ten characters "01/02/2014", so the words after it are lost.
    setText("txtDataInizio", "01/02/2014 ore 10");
    click("cmdSalva");
    const QByteArray bytes = file();
    QCOMPARE(slot(bytes, 0, "Nome"), QByteArray(120, 'n') + '\0');
    QCOMPARE(slot(bytes, 0, "Fasi"), QByteArray(5000, 'f') + '\0');
    QCOMPARE(slot(bytes, 0, "Espletate"), QByteArray(9999, 'e') + "x" + '\0');
    QCOMPARE(slot(bytes, 0, "CostoPrev"), QByteArray("123456789012") + '\0');
    QCOMPARE(slot(bytes, 0, "DataInizio"), QByteArray("01/02/2014") + '\0');
    // The next field starts right after: nothing spilled.
    QCOMPARE(slot(bytes, 0, "Codice"), array("Codice", "P-1"));

    // A field without a NUL (a damaged card) is read as the whole array.
    QByteArray damaged = bytes;
    // Overwrites Codice's whole 31-byte array with 'c', leaving no NUL inside it.
    const CardField &f = layout().field(layout().at("Codice"));
    damaged.replace(f.offset, f.capacity, QByteArray(31, 'c'));
    fx->writeFile("2014.prg", damaged);
    // First reloads the damaged file. Codice reads all 31 bytes, and the fields around it still
    // read correctly.
    click("cmdPrimo");
    QCOMPARE(text("txtCodice"), QString(31, 'c'));
    QCOMPARE(text("txtNome"), QString(120, 'n'));
    QCOMPARE(text("txtFasi"), QString(5000, 'f'));
}

// A stored total longer than its typing limit (12 characters against 10) is shown and saved whole.
// Typing may only shorten it.
void TestReferti::longStoredTotalKeptWhole()
{
    Fields fields = kRequired;
    fields += Fields{{"TotCosti", "123456789,12"}};
    writeYear(*fx, {project(fields)});
    click("cmdPrimo");
    // Shown whole, although the field takes 10 typed characters.
    QCOMPARE(text("txtTotCosti"), QString("123456789,12"));
    auto *total = edit("txtTotCosti");
    choosePage(5);
    total->setFocus();
    total->end(false);
    // Typing can shorten it but not lengthen it.
    QTest::keyClick(total, Qt::Key_5);
    QCOMPARE(text("txtTotCosti"), QString("123456789,12"));
    // The card came from the file at position 1, so this is an update. The 12 characters are
    // stored whole.
    click("cmdSalva");
    QCOMPARE(messages().last().text, kUpdated);
    QCOMPARE(slot(file(), 0, "TotCosti"), QByteArray("123456789,12") + '\0');
    // Backspace brings it to 11 characters, still over 10, so the '3' is refused as well.
    QTest::keyClick(total, Qt::Key_Backspace);
    QTest::keyClick(total, Qt::Key_3);
    QCOMPARE(text("txtTotCosti"), QString("123456789,1"));

    // A new total is typed up to 10 characters, digits and one comma only.
    total->clear();
    // The letters and the dot are dropped, and so is the second comma. That gives 1,2,3,4,5,6,7,
    // the comma, 8 and 9: ten characters, "1234567,89". The final 0 and 1 are then refused by the
    // limit.
    TestSupport::typeInto(total, "12a34.567,8,9x01");
    QCOMPARE(text("txtTotCosti"), QString("1234567,89"));
}

// Four cards that differ only by name. Saving the third must change only its own slot, at the same
// position.
void TestReferti::updateInPlace()
{
    QList<Card> cards;
    for (int i = 1; i <= 4; ++i) {
        Fields f = kRequired;
        f[0].second = QString("Progetto %1").arg(i);
        cards.append(project(f));
    }
    writeYear(*fx, cards);
    const QByteArray before = file();
    click("cmdPrimo");
    click("cmdAvanti");
    click("cmdAvanti");
    QCOMPARE(pos(), QString("3"));
    setText("txtStato", "avviato");
    click("cmdSalva");
    QCOMPARE(messages().last().text, kUpdated);
    QCOMPARE(pos(), QString("3"));
    const QByteArray after = file();
    QCOMPARE(after.size(), 4 * cardSize());
    QCOMPARE(slot(after, 2, "Stato"), array("Stato", "avviato"));
    // Cards 1, 2 and 4 must match the file before the save byte for byte.
    for (int i : {0, 1, 3})
        QCOMPARE(after.mid(i * cardSize(), cardSize()), before.mid(i * cardSize(), cardSize()));
}

// One row per required field, in kRequired order, with the warning the save gives when that field
// is missing.
void TestReferti::requiredFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    QTest::newRow("name") << "Nome" << "Attenzione: per salvare la scheda è necessario indicare il nome del progetto.";
    QTest::newRow("code") << "Codice"
                          << "Attenzione: per salvare la scheda è necessario indicare il codice identificativo del progetto.";
    QTest::newRow("start") << "DataInizio"
                           << "Attenzione: per salvare la scheda è necessario indicare la data di inizio del progetto.";
    QTest::newRow("deadline") << "DataScade"
                              << "Attenzione: per salvare la scheda è necessario indicare la data di scadenza del progetto.";
    QTest::newRow("cost") << "CostoPrev"
                          << "Attenzione: per salvare la scheda è necessario indicare il costo totale preventivato del progetto.";
    QTest::newRow("manager") << "Responsabile"
                             << "Attenzione: per salvare la scheda è necessario indicare il nome del responsabile del progetto.";
}

// For each required field, checks that a save with that field blank warns about it. Page 1 comes
// back with the field focused, and no file or position appears.
void TestReferti::requiredFields()
{
    QFETCH(QString, field);
    QFETCH(QString, message);
    // Runs from page 4 and from page 1, so the return to page 1 on a warning is checked from both.
    for (int shownPage : {4, 1}) {
        messages().clear();
        // The focus stays out of the fields below: leaving an empty amount writes "0,00".
        choosePage(shownPage);
        get("txtAnnotazioni")->setFocus();
        fillRequired();
        // Blanks only count as empty; the fields after it in the order may be empty too.
        setText(qPrintable("txt" + field), "   ");
        // Every field after the tested one in kRequired order is also emptied. The warning must
        // still name the first missing field. For example, for DataInizio, Nome and Codice stay
        // filled while DataScade, CostoPrev and Responsabile are empty.
        bool after = false;
        for (const auto &f : kRequired) {
            if (after)
                setText(qPrintable("txt" + QString(f.first)), QString());
            after = after || field == f.first;
        }
        click("cmdSalva");
        QCOMPARE(messages().size(), 1);
        QCOMPARE(messages()[0].kind, MsgKind::Warning);
        QCOMPARE(messages()[0].text, message);
        QCOMPARE(page(), 1);
        QCOMPARE(focused(), "txt" + field);
        QVERIFY(!QFile::exists(fx->path("2014.prg")));
        QCOMPARE(pos(), QString());
    }
}

// The amount rule applied at save. Whole numbers gain two decimals. Extra decimals are rounded to
// four, as "1,23456" becomes "1,2346". Leading zeros go. A lone comma is read as zero.
void TestReferti::amountRuleAtSave_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("no decimals") << "1500" << "1500,00";
    QTest::newRow("one decimal") << "12,5" << "12,50";
    QTest::newRow("rounded") << "1,23456" << "1,2346";
    QTest::newRow("leading zeros") << "007" << "7,00";
    QTest::newRow("comma alone") << "," << "0,00";
}

// Types the same value into both amounts and saves with the focus still on the total. The rule
// must then come from the save itself, not from leaving the field. The window and the file both
// show the ruled text.
void TestReferti::amountRuleAtSave()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    fillRequired();
    // Typed in both amounts, and saved without leaving the last field: the toolbar takes no focus.
    auto *cost = edit("txtCostoPrev");
    cost->clear();
    type("txtCostoPrev", typed);
    choosePage(5);
    edit("txtTotCosti")->clear();
    type("txtTotCosti", typed);
    QCOMPARE(focused(), QString("txtTotCosti"));
    click("cmdSalva");
    QCOMPARE(messages().last().text, kInserted);
    QCOMPARE(text("txtCostoPrev"), saved);
    QCOMPARE(text("txtTotCosti"), saved);
    QCOMPARE(slot(file(), 0, "CostoPrev"), array("CostoPrev", saved.toLatin1()));
    QCOMPARE(slot(file(), 0, "TotCosti"), array("TotCosti", saved.toLatin1()));
}

// The order of checks at save, the key filters of the amount and the count, and how Enter behaves
// in edits and memos.
void TestReferti::amountAndCountKeys()
{
    // The empty cost is a missing field: the required check comes before the amount rule.
    fillRequired();
    // With the cost empty, the save warns about the missing cost instead of turning it into
    // "0,00".
    edit("txtCostoPrev")->clear();
    click("cmdSalva");
    QCOMPARE(messages().last().text,
             QString("Attenzione: per salvare la scheda è necessario indicare il costo totale preventivato del progetto."));
    QCOMPARE(focused(), QString("txtCostoPrev"));

    // Keys: digits and one comma; Tab and Enter are swallowed and the focus stays.
    auto *cost = edit("txtCostoPrev");
    // 'a' is dropped, the second comma is dropped, and the blank is dropped, leaving "12,34".
    TestSupport::typeInto(cost, "1a2,3,4 ");
    QCOMPARE(cost->text(), QString("12,34"));
    QTest::keyClick(cost, Qt::Key_Tab);
    QTest::keyClick(cost, Qt::Key_Return);
    QCOMPARE(focused(), QString("txtCostoPrev"));
    // A paste holding anything but digits and one comma is refused whole.
    QApplication::clipboard()->setText("1.000,50");
    cost->paste();
    QCOMPARE(cost->text(), QString("12,34"));
    // Leaving applies the amount rule.
    cost->clear();
    get("txtStato")->setFocus();
    QCOMPARE(cost->text(), QString("0,00"));

    // The count: digits only, Tab swallowed, an empty count becomes "0" on leaving.
    choosePage(2);
    auto *count = edit("txtTotMembri");
    count->setFocus();
    count->clear();
    // Non-digits and blanks are dropped, and the fifth digit is refused by the 4-character limit:
    // "1234".
    TestSupport::typeInto(count, "1x2 34 5");
    QCOMPARE(count->text(), QString("1234"));
    QTest::keyClick(count, Qt::Key_Tab);
    QCOMPARE(focused(), QString("txtTotMembri"));
    // Only an empty count becomes "0" on leaving; a count that holds digits is left as it is.
    count->clear();
    get("txtMembri")->setFocus();
    QCOMPARE(count->text(), QString("0"));
    count->setText("12");
    count->setFocus();
    get("txtMembri")->setFocus();
    QCOMPARE(count->text(), QString("12"));

    // No Enter chain: Enter in an edit stays there, in a memo it starts a new line.
    get("txtNome")->setFocus();
    QTest::keyClick(get("txtNome"), Qt::Key_Return);
    QCOMPARE(focused(), QString("txtNome"));
    auto *memo = get<QPlainTextEdit>("txtMembri");
    memo->clear();
    memo->setFocus();
    TestSupport::typeInto(memo, "a");
    QTest::keyClick(memo, Qt::Key_Return);
    TestSupport::typeInto(memo, "b");
    QCOMPARE(memo->toPlainText(), QString("a\nb"));
    QCOMPARE(focused(), QString("txtMembri"));
}

// A folder named like the year file makes it impossible to open. Saves must then show the access
// message and leave the window as it was.
void TestReferti::saveFailure()
{
    // The year's file is a folder: it cannot be opened.
    QVERIFY(QDir(fx->dir.path()).mkdir("2014.prg"));
    fillRequired();
    setText("txtNome", "  Da salvare ");
    click("cmdSalva");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages()[0].kind, MsgKind::Plain);
    QCOMPARE(messages()[0].text, kAccess);
    QCOMPARE(text("txtNome"), QString("  Da salvare "));
    QCOMPARE(pos(), QString());

    // An update keeps its position too.
    QVERIFY(QDir(fx->dir.path()).rmdir("2014.prg"));
    writeYear(*fx, {project(kRequired), project(kRequired)});
    click("cmdUltimo");
    QCOMPARE(pos(), QString("2"));
    QVERIFY(QFile::remove(fx->path("2014.prg")));
    QVERIFY(QDir(fx->dir.path()).mkdir("2014.prg"));
    click("cmdSalva");
    QCOMPARE(messages().last().kind, MsgKind::Plain);
    QCOMPARE(messages().last().text, kAccess);
    QCOMPARE(pos(), QString("2"));

    // No year opened: nothing is written anywhere.
    get<QLabel>("lblFile")->clear();
    click("cmdSalva");
    QCOMPARE(messages().last().text, kAccess);
}

// Navigation on an empty year gives the empty-archive message and creates the file. It then moves
// over three cards while the chosen page stays in view.
void TestReferti::navigation()
{
    click("cmdPrimo");
    QCOMPARE(messages().last().kind, MsgKind::Information);
    QCOMPARE(messages().last().text, kEmpty);
    // The empty file was created by the first operation.
    QVERIFY(QFile::exists(fx->path("2014.prg")));

    QList<Card> cards;
    for (int i = 1; i <= 3; ++i) {
        cards.append(project({{"Nome", QString("P%1").arg(i)},
                              {"Membri", QString("membro %1\r\nmembro %1 bis").arg(i)},
                              {"Costi", QString("costo %1").arg(i)}}));
    }
    writeYear(*fx, cards);
    // The page shown stays as it is; the memos of every page are filled.
    choosePage(3);
    click("cmdUltimo");
    QCOMPARE(pos(), QString("3"));
    QCOMPARE(page(), 3);
    // Memo lines stored with CR LF are shown with plain line breaks. The memos of pages not on
    // screen are filled too.
    QCOMPARE(text("txtMembri"), QString("membro 3\nmembro 3 bis"));
    QCOMPARE(text("txtCosti"), QString("costo 3"));
    click("cmdIndietro");
    QCOMPARE(text("txtNome"), QString("P2"));
    QCOMPARE(page(), 3);
    click("cmdAvanti");
    click("cmdAvanti");
    QCOMPARE(pos(), QString("3"));
    // Previous on the first card and Next on the last card both stay where they are.
    click("cmdPrimo");
    click("cmdIndietro");
    QCOMPARE(pos(), QString("1"));
    QCOMPARE(page(), 3);
}

// A failed read shows the access message as an Error, and the window keeps what was typed.
void TestReferti::navigationFailure()
{
    QVERIFY(QDir(fx->dir.path()).mkdir("2014.prg"));
    setText("txtNome", "resta");
    click("cmdPrimo");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages()[0].kind, MsgKind::Error);
    QCOMPARE(messages()[0].text, kAccess);
    QCOMPARE(text("txtNome"), QString("resta"));
}

// Duplicating an unsaved card only warns. Duplicating a stored card keeps its texts and flag but
// drops the position and the attachments, and the next save appends the copy.
void TestReferti::duplicate()
{
    click("cmdDuplica");
    QCOMPARE(messages().last().kind, MsgKind::Warning);
    QCOMPARE(messages().last().text, kDuplicateNeedsSaved);
    QVERIFY(!QFile::exists(fx->path("2014.prg")));

    QList<Card> cards;
    for (int i = 1; i <= 3; ++i) {
        Fields f = kRequired;
        f[0].second = QString(" Progetto %1 ").arg(i);
        f += Fields{{"Tecniche", "saldatura"}, {"TotCosti", "250,00"}, {"TotMembri", "6"},
                    {"File02", "/doc/b.odt"}, {"Desc02", "relazione"}};
        // Each stored card has its flag set, texts with blanks around the name, amounts, a count
        // and a second attachment.
        cards.append(project(f, true));
    }
    writeYear(*fx, cards);
    const QByteArray before = file();
    click("cmdUltimo");
    choosePage(3);
    messages().clear();
    click("cmdDuplica");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages()[0].kind, MsgKind::Information);
    QCOMPARE(messages()[0].text, kDuplicated);
    QCOMPARE(pos(), QString());
    // The attachments of the duplicated card are emptied; every other text stays, untrimmed.
    QCOMPARE(text("lblFile02"), QString());
    QCOMPARE(text("lblDesc02"), QString());
    QCOMPARE(text("txtNome"), QString(" Progetto 3 "));
    QCOMPARE(text("txtTecniche"), QString("saldatura"));
    QCOMPARE(text("txtTotCosti"), QString("250,00"));
    QCOMPARE(text("txtTotMembri"), QString("6"));
    QVERIFY(get<QCheckBox>("chkTerminato")->isChecked());
    QCOMPARE(page(), 1);
    QCOMPARE(focused(), QString("txtNome"));
    QCOMPARE(file(), before);  // not touched

    // Even a year whose file cannot be opened duplicates: no file is reached.
    QVERIFY(QFile::rename(fx->path("2014.prg"), fx->path("2014.bak")));
    QVERIFY(QDir(fx->dir.path()).mkdir("2014.prg"));
    // Loads the first card straight into the window as position 1, without reading the file.
    w->showCard(cards[0].view(), 1);
    click("cmdDuplica");
    QCOMPARE(messages().last().text, kDuplicated);
    QVERIFY(QDir(fx->dir.path()).rmdir("2014.prg"));
    QVERIFY(QFile::rename(fx->path("2014.bak"), fx->path("2014.prg")));

    // The next save appends the copy.
    click("cmdSalva");
    QCOMPARE(messages().last().text, kInserted);
    QCOMPARE(pos(), QString("4"));
    QCOMPARE(file().size(), 4 * cardSize());
    QCOMPARE(slot(file(), 3, "Nome"), array("Nome", " Progetto 1 "));
    QCOMPARE(slot(file(), 3, "File02"), QByteArray(251, '\0'));
}

// The date fields take no typing. Backspace and Delete empty them, and every other key opens the
// calendar picker tagged with the field's name.
void TestReferti::dateFields()
{
    auto *start = edit("txtDataInizio");
    start->setText("01/01/2014");
    start->setFocus();
    // Backspace or Delete empties the field; any other key opens the picker with the field's tag.
    QTest::keyClick(start, Qt::Key_Backspace);
    QCOMPARE(start->text(), QString());
    QString tag;
    // The script is queued before the key that opens the picker and runs while the picker is open.
    // It reads the picker's tag and closes without a choice.
    fx->rec->modalScripts.enqueue([&](QWidget *picker) { tag = FieldRules::textOf(picker->findChild<QWidget *>("lblMemory")); });
    QTest::keyClick(start, Qt::Key_A);
    QCOMPARE(fx->rec->modalWindows, QStringList({"frmCalendario"}));
    QCOMPARE(tag, QString("referti_datainizio"));
    // Closed without a choice: the field is as it was.
    QCOMPARE(start->text(), QString());

    auto *due = edit("txtDataScade");
    due->setFocus();
    fx->rec->modalScripts.enqueue([&](QWidget *picker) { tag = FieldRules::textOf(picker->findChild<QWidget *>("lblMemory")); });
    // Return opens the picker too, so Enter never moves on from a date field.
    QTest::keyClick(due, Qt::Key_Return);
    QCOMPARE(tag, QString("referti_datascade"));
    QVERIFY(messages().isEmpty());
}

// Two contacts are stored. The picker opened from the manager's image button lists them after
// Search, and a double-click fills the manager's name and phone.
void TestReferti::managerPicker()
{
    ContactsFixture::writeContacts(*fx, {ContactsFixture::contact({{"Cliente", "Varani Ottavio"}, {"Recapito", "0521 123456"}}),
                                         ContactsFixture::contact({{"Cliente", "Bianchi Anna"}, {"Recapito", "02 765432"}})});
    setText("txtResponsabile", "  prima  ");
    QString tag;
    fx->rec->modalScripts.enqueue([&](QWidget *picker) {
        tag = FieldRules::textOf(picker->findChild<QWidget *>("lblMemory"));
        TestSupport::click(picker->findChild<QWidget *>("btnCerca"));
        auto *list = picker->findChild<QListView *>("lstRecords");
        QCOMPARE(list->model()->rowCount(), 2);
        // The list is sorted: Varani is the second line.
        ProjectsFixture::doubleClickRow(list, 1);
    });
    click("impResponsabile");
    QCOMPARE(fx->rec->modalWindows, QStringList({"frmTrovaClienti"}));
    QCOMPARE(tag, QString("referti"));
    QCOMPARE(text("txtResponsabile"), QString("Varani Ottavio"));
    QCOMPARE(text("txtRecapito"), QString("0521 123456"));
    // Picking a contact only fills fields; nothing is saved.
    QCOMPARE(pos(), QString());
}

// The summary sheet written as RTF from the window's current texts, including an unsaved change.
// The check covers escaping and line breaks.
void TestReferti::rtfSheet()
{
    writeYear(*fx, {project({{"Nome", "  Sede {nord}  "}, {"Codice", "S\\1"}, {"CostoPrev", "100,00"},
                             {"Fasi", "prima fase\r\nseconda fase\r\n"}, {"Membri", "Anna: capo\r\n\r\nLuca"},
                             {"TotMembri", "2"}, {"Annotazioni", "fine"}})});
    click("cmdPrimo");
    // Not saved: the sheet takes the window as it stands.
    setText("txtStato", "in corso");

    // The first answer confirms the export; the second declines to open the document, so nothing
    // is opened.
    fx->rec->answers.enqueue(Platform::MsgAnswer::Yes);
    fx->rec->answers.enqueue(Platform::MsgAnswer::No);
    QString tag;
    fx->rec->modalScripts.enqueue([&](QWidget *dialog) {
        tag = FieldRules::textOf(dialog->findChild<QWidget *>("lblMemory"));
        TestSupport::click(dialog->findChild<QWidget *>("btnStampa"));
    });
    click("cmdStampa");
    QCOMPARE(fx->rec->modalWindows, QStringList({"frmCreaRTF"}));
    QCOMPARE(tag, QString("referti"));
    QCOMPARE(messages().size(), 2);
    QCOMPARE(messages()[0].text, QString("Questa procedura esporterà la scheda del progetto corrente in un documento in "
                                         "formato RTF.\r\n\r\nSi conferma la creazione del file?"));
    QCOMPARE(messages()[1].text, QString("Il file RTF è stato creato con successo.\r\n\r\nSi vuole aprire il documento?"));
    QVERIFY(fx->rec->opened.isEmpty());

    // Expected label and value pairs, in the sheet's order. The name is trimmed. Braces and
    // backslashes are escaped with a backslash. Each CR LF becomes \par, a trailing CR LF is
    // dropped, and an empty memo line keeps its own \par.
    const QList<QPair<QByteArray, QByteArray>> fields = {
        {"Nome progetto", "Sede \\{nord\\}"},
        {"Codice identificativo", "S\\\\1"},
        {"Ambito", ""},
        {"Descrizione sintetica", ""},
        {"Data inizio", ""},
        {"Data scadenza", ""},
        {"Costo preventivato", "100,00"},
        {"Stato avanzamento", "in corso"},
        {"Responsabile", ""},
        {"Telefono preferenziale", ""},
        {"Obiettivi finali", ""},
        {"Questioni in sospeso", ""},
        {"Fasi previste", "prima fase\\par seconda fase"},
        {"Membri del team e compiti assegnati", "Anna: capo\\par \\par Luca"},
        {"Totale partecipanti", "2"},
        {"Materiali e strumenti", ""},
        {"Tecniche di lavoro", ""},
        {"Compiti espletati", ""},
        {"Compiti da svolgere", ""},
        {"Elenco costi preventivati", ""},
        {"Pagamenti effettuati", ""},
        {"Pagamenti da effettuare", ""},
        {"Totale importi versati alla data attuale", ""},  // empty in the card, shown as stored
        {"Annotazioni", "fine"},
    };
    // The fixed head of the document: code page, fonts, colour, the centred title and a rule of 48
    // underscores.
    QByteArray expected = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\fnil\\fcharset0 Verdana;}"
                          "{\\f1\\fnil Verdana;}}{\\colortbl ;\\red0\\green0\\blue0;}"
                          "\\viewkind4\\uc1\\pard\\qc\\cf1\\b\\f0\\fs24 SCHEDA RIEPILOGATIVA PROGETTO\\f1\\fs16"
                          "\\par \\fs24 " + QByteArray(48, '_') + "\\par";
    // The first field opens the body paragraph; each later one starts with bold on. The last field
    // adds a \b before its \par.
    for (int i = 0; i < fields.size(); ++i) {
        expected += i == 0 ? "\\par \\pard\\f0\\fs20 " : "\\par \\b ";
        expected += fields[i].first + ":\\b0\\f1  \\f0 " + fields[i].second;
        if (i == fields.size() - 1)
            expected += "\\b";
        expected += "\\par";
    }
    expected += "\\par }";
    const QByteArray written = fx->readFile("Scheda_Progetto.rtf");
    // Paragraph by paragraph first, for a readable difference; then the whole file.
    const QList<QByteArray> got = written.split('\\'), want = expected.split('\\');
    for (int i = 0; i < qMin(got.size(), want.size()); ++i)
        QCOMPARE(got[i], want[i]);
    QCOMPARE(written, expected);
}

// Search, Expired and Export each open a modal window parented to the projects window. Only the
// search window is checked for a tag.
void TestReferti::secondaryWindows()
{
    QStringList tags;
    fx->rec->modalScripts.enqueue([&](QWidget *search) {
        tags.append(FieldRules::textOf(search->findChild<QWidget *>("lblMemory")));
        QCOMPARE(search->parentWidget(), w);
    });
    fx->rec->modalScripts.enqueue([&](QWidget *list) { QCOMPARE(list->parentWidget(), w); });
    fx->rec->modalScripts.enqueue([&](QWidget *grid) { QCOMPARE(grid->parentWidget(), w); });
    click("cmdTrova");
    click("cmdScaduti");
    click("cmdEsporta");
    QCOMPARE(fx->rec->modalWindows, QStringList({"frmTrovaProgetti", "frmProgettiScaduti", "frmExpReferti"}));
    QCOMPARE(tags, QStringList({"referti"}));
    // Each was created afresh and is gone.
    QVERIFY(!w->findChild<QWidget *>("frmTrovaProgetti"));

    // The attachments dialog receives the six labels trimmed, tagged "referti".
    get<QLabel>("lblFile01")->setText(" /doc/a.pdf ");
    QString attachTag, firstPath;
    fx->rec->modalScripts.enqueue([&](QWidget *dialog) {
        attachTag = FieldRules::textOf(dialog->findChild<QWidget *>("lblMemory"));
        firstPath = FieldRules::textOf(dialog->findChild<QWidget *>("txtFile01"));
    });
    click("cmdFile");
    QCOMPARE(fx->rec->modalWindows.last(), QString("frmAllegaCartella"));
    QCOMPARE(attachTag, QString("referti"));
    QCOMPARE(firstPath, QString("/doc/a.pdf"));
}

// The help viewer's title and text, checked by paragraph count and opening words. Then Exit drops
// unsaved typing and returns to the start menu.
void TestReferti::helpAndExit()
{
    QString title, text;
    fx->rec->modalScripts.enqueue([&](QWidget *viewer) {
        title = FieldRules::textOf(viewer->findChild<QWidget *>("lblTitolo"));
        text = FieldRules::textOf(viewer->findChild<QWidget *>("txtGuida"));
    });
    click("cmdGuida");
    QCOMPARE(fx->rec->modalWindows, QStringList({"frmGuida"}));
    QCOMPARE(title, QString("Applicazione Archivio progetti."));
    // Eleven paragraphs separated by blank lines.
    QCOMPARE(text.split("\n\n").size(), 11);
    QVERIFY(text.startsWith("L'applicazione Archivio progetti è studiata per la descrizione dettagliata"));

    // Exit drops what was typed and shows the start menu, not the year window.
    setText("txtNome", "non salvato");
    click("cmdEsci");
    QVERIFY(!w->isVisible());
    QVERIFY(menu->isVisible());
    QVERIFY(!WindowRegistry::find("frmMenuReferti")->isVisible());
    QVERIFY(!QFile::exists(fx->path("2014.prg")));
}

// Opens the window through the start menu and the year window for 2015. The title, the path label
// and a save must then all use 2015.prg and leave 2014 untouched.
void TestReferti::openedThroughTheYearWindow()
{
    w->hide();
    menu->show();
    TestSupport::click(menu->findChild<QWidget *>("imgProgetti"));
    QWidget *year = WindowRegistry::find("frmMenuReferti");
    QVERIFY(year->isVisible());
    auto *field = year->findChild<QLineEdit *>("txtAnnoPreventivi");
    field->clear();
    TestSupport::typeInto(field, "2015");
    TestSupport::click(year->findChild<QWidget *>("btnApriPreventivi"));
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), QString(" Velmora Pro 3.0 - Archivio progetti anno 2015"));
    QCOMPARE(text("lblFile"), fx->path("2015.prg"));
    QCOMPARE(pos(), QString());
    QCOMPARE(page(), 1);

    fillRequired();
    click("cmdSalva");
    QCOMPARE(messages().last().text, kInserted);
    // Exactly one card in the new year's file.
    QCOMPARE(file("2015").size(), cardSize());
    QVERIFY(!QFile::exists(fx->path("2014.prg")));
}

// Builds a QApplication and runs every private slot of TestReferti as a test, with initTestCase
// first and init and cleanup around each test.
QTEST_MAIN(TestReferti)
#include "tst_referti.moc"
