// The diplomas record window driven as a user would, checked against the bytes of Diplomi.pro:
// the required fields, the date, the candidate picked from the contacts, the tax-code field and
// its check button, the digital copy and the boxed look, duplicating and the windows it opens.
#include "DiplomasFixture.h"
#include "RecordDrive.h"
#include "archives/diplomas/Diplomi.h"
#include "dialogs/Calendario.h"
#include "platform/WindowRegistry.h"
#include "support/TestSupport.h"
#include "widgets/BoxedLook.h"
#include "widgets/CardBinding.h"
#include "widgets/ClickImage.h"
#include "widgets/FieldRules.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace DiplomasFixture;
using Platform::MsgKind;
using TestSupport::Fixture;

namespace {

// Both the file-size checks and the offset of a duplicated second card rely on this size.
const int S = 4157;  // size of a diploma card

// Message texts are compared whole, so any change to the window's wording must be made here too.
const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kUpdated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kDupNeedsSaved = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");
const QString kDuplicated = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine premere Salva per "
    "inserire la scheda in archivio.");
// These three warnings come in a fixed order: title, then date, then candidate (see
// requiredFieldsInOrder).
const QString kTitleMissing =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del diploma o attestato.");
const QString kDateMissing = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare la data di conseguimento del diploma o attestato.");
const QString kCandidateMissing =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del candidato.");

// The 21 card edits, in card order.
const QStringList kCardEdits = {
    "txtDiploma", "txtData", "txtIstituto", "txtCitta", "txtVoto", "txtCandidato", "txtCodFisc",
    "txtRecapito", "txtMaterie", "txtInsegnanti", "txtDataInizio", "txtDataFine", "txtDurata",
    "txtModalita", "txtTesi", "txtRelatore", "txtCorrelatore", "txtPresidente", "txtMembri",
    "txtSegreteria", "txtNote"};

}  // namespace

// RecordDrive supplies the pressInDate that the helper above calls, bound here to the date field.
class TestDiplomi : public QObject, RecordDrive<QWidget> {
    Q_OBJECT

    QByteArray file() { return diplomasFile(*fx); }
    // Presses `key` in the date field.
    QString pressInDate(int key, const QDate &pick = QDate()) { return RecordDrive::pressInDate(edit("txtData"), key, pick); }

private slots:
    // The window is created once for the whole run and opened under its object name "frmDiplomi".
    void initTestCase();
    // Each test starts from a freshly shown window.
    void init();
    // Hiding and clearing after each test keeps one test's typing out of the next.
    void cleanup();

    void creation();
    void startMenuOpensIt();
    void hints();
    void saveWritesTheCard();
    void requiredFieldsInOrder_data();
    void requiredFieldsInOrder();
    void dateField();
    void enterChain_data();
    void enterChain();
    void taxCodeKeyRule();
    void taxCodeButton_data();
    void taxCodeButton();
    void candidatePicker();
    void digitalCopy();
    void duplicate();
    void duplicateNeedsSavedCard();
    void attachmentsAndHelp();
};

void TestDiplomi::initTestCase()
{
    open(WindowRegistry::create("TfrmDiplomi"), "frmDiplomi");
}

void TestDiplomi::init()
{
    showFresh();
}

void TestDiplomi::cleanup()
{
    hideAndClear();
}

void TestDiplomi::creation()
{
    // The title keeps its leading space.
    QCOMPARE(w->windowTitle(), QString(" Velmora Pro 3.0 - Diplomi e attestati"));
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    // The 21 card edits, boxed, the date included; the digital copy's path apart.
    for (const QString &name : kCardEdits) {
        QVERIFY2(edit(name), qPrintable(name));
        QVERIFY2(BoxedLook::has(edit(name)), qPrintable(name));
    }
    // The digital-copy path is the one edit without the box.
    QVERIFY(!BoxedLook::has(edit("txtCopia")));
    QVERIFY(w->findChildren<QWidget *>(QRegularExpression("^eff")).isEmpty());
    // The date can only be filled through the picker, which is why tests elsewhere set it with
    // setText.
    QVERIFY(edit("txtData")->isReadOnly());
    QCOMPARE(edit("txtData")->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    // The course dates are plain edits taking any text of up to 10 characters.
    QVERIFY(!edit("txtDataInizio")->isReadOnly());
    // "marzo 2019!" has 11 characters, so the typed "!" is dropped at the 10-character limit.
    type("txtDataInizio", "marzo 2019!");
    QCOMPARE(text("txtDataInizio"), QString("marzo 2019"));
    // The tax-code field takes at most 16 characters.
    QCOMPARE(CardBinding::typingLimit(edit("txtCodFisc")), 16);
    QCOMPARE(get<QCheckBox>("chkConsegnato")->text(), QString("Originale consegnato"));
    QCOMPARE(get<QLabel>("lblCopia")->text(), QString("Copia digitale diploma o attestato:"));
    // Opening stays disabled while there is no copy path.
    QVERIFY(!get<QPushButton>("btnApri")->isEnabled());
    // Every command, including the candidate and tax-code buttons, is a clickable image.
    for (const char *name : {"cmdNuovo", "cmdDuplica", "cmdSalva", "cmdTrova", "cmdFile", "cmdStampa", "cmdPrimo",
                             "cmdIndietro", "cmdAvanti", "cmdUltimo", "cmdEsporta", "cmdConsegnato", "cmdGuida",
                             "cmdEsci", "impCandidato", "btnCodFisc", "btnCancella"})
        QVERIFY2(get<ClickImage>(name), name);
    // The boxed look: yellow while focused, alice blue otherwise.
    edit("txtVoto")->setFocus();
    // While txtVoto has the focus, the read-only date shows the unfocused colour.
    QCOMPARE(inside(edit("txtVoto")), QColor(0xFF, 0xFF, 0x00));
    QCOMPARE(inside(edit("txtData")), QColor(0xF0, 0xF8, 0xFF));
}

void TestDiplomi::startMenuOpensIt()
{
    w->hide();
    menu->show();
    // Opening from the menu hides the menu, and leaving shows it again.
    TestSupport::click(menu->findChild<QWidget *>("imgDiplomi"));
    QVERIFY(w->isVisible());
    QVERIFY(!menu->isVisible());
    click("cmdEsci");
    QVERIFY(!w->isVisible());
    QVERIFY(menu->isVisible());
    // The menu's button opens the same window as its image.
    TestSupport::click(menu->findChild<QWidget *>("btnDiplomi"));
    QVERIFY(w->isVisible());
    // Going in and out through the menu shows no message.
    QVERIFY(messages().isEmpty());
}

void TestDiplomi::hints()
{
    auto *strip = get<QLabel>("panInfo");
    const QList<QPair<const char *, QString>> hints = {
        {"cmdConsegnato",
         "Visualizza il riepilogo dei diplomi o attestati originali non ancora consegnati ai candidati."},
        {"impCandidato", "Importa i dati dall'archivio anagrafico dei contatti."},
        {"btnCodFisc", "Controlla il codice fiscale."},
        {"chkConsegnato",
         "Spunta questa casella per indicare che il diploma o attestato originale è stato consegnato al candidato."},
        {"txtData", "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario."},
        {"btnSfoglia", "Seleziona il file da allegare alla scheda corrente."},
        {"btnCancella", "Cancella il percorso del file allegato alla scheda corrente."},
        {"btnApri", "Apri il file allegato alla scheda corrente."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
    };
    for (const auto &h : hints) {
        // The strip is cleared first so that a hint left over from the previous control cannot
        // pass the check.
        strip->clear();
        hover(get(h.first));
        QCOMPARE(strip->text(), h.second);
    }
    // A control without a hint clears the strip.
    hover(get("panContainer"));
    QCOMPARE(strip->text(), QString());
}

void TestDiplomi::saveWritesTheCard()
{
    // The title has blanks on both ends, which the saved card does not keep.
    const QList<QPair<const char *, QString>> typed = {
        {"txtDiploma", "  Laurea in Ingegneria  "}, {"txtIstituto", "Politecnico"},
        {"txtCitta", QStringLiteral("Città Alta")},  {"txtVoto", "110/110 e lode"},
        {"txtCandidato", "Anna Bianchi"},           {"txtCodFisc", "bnchna80a41f205x"},
        {"txtRecapito", "02 1234567"},              {"txtMaterie", "Analisi, Fisica"},
        {"txtInsegnanti", "Prof. Neri"},            {"txtDataInizio", "09/2015"},
        {"txtDataFine", "07/2019"},                 {"txtDurata", "4 anni"},
        {"txtModalita", "in presenza"},             {"txtTesi", "Ponti sospesi"},
        {"txtRelatore", "Prof. Verdi"},             {"txtCorrelatore", "Ing. Gialli"},
        {"txtPresidente", "Prof. Rossi"},           {"txtMembri", "Prof. Blu, Prof. Viola"},
        {"txtSegreteria", "segreteria@poli.it"},    {"txtNote", "Pergamena in cornice"},
    };
    for (const auto &t : typed)
        type(t.first, t.second);
    edit("txtData")->setFocus();
    // Space opens the picker with the tag "datadiploma", and picking 18 July 2019 fills the field.
    QCOMPARE(pressInDate(Qt::Key_Space, QDate(2019, 7, 18)), QString("datadiploma"));
    click("chkConsegnato");
    // The answer is queued before the click because the file dialog opens during it.
    fx->rec->fileAnswers.enqueue("/scansioni/laurea.pdf");
    click("btnSfoglia");
    // The hidden attachment labels are set directly, without the attachments dialog.
    get<QLabel>("lblFile03")->setText("/foto/proclamazione.jpg");
    get<QLabel>("lblDesc03")->setText("Proclamazione");

    click("cmdSalva");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().first().kind, MsgKind::Information);
    QCOMPARE(messages().first().text, kInserted);
    // The first save makes this card 1.
    QCOMPARE(pos(), QString("1"));

    Card expected(Diploma::layout());
    for (const auto &t : typed)
        expected.setText(t.first, t.second);
    // "bnchna80a41f205x" was typed but is stored upper-cased.
    expected.setText("CodFisc", "BNCHNA80A41F205X");  // upper-cased as it was typed
    expected.setText("Data", "18/07/2019");
    expected.setText("Copia", "/scansioni/laurea.pdf");
    expected.setText("Consegnato", QStringLiteral("Sì"));
    expected.setText("File03", "/foto/proclamazione.jpg");
    expected.setText("Desc03", "Proclamazione");
    QByteArray bytes = file();
    // One card, so the file is exactly one card long.
    QCOMPARE(bytes.size(), S);
    QCOMPARE(bytes, expected.bytes());
    // Each slot is a length byte followed by its text. The title is stored trimmed: 0x14 is 20,
    // the length of "Laurea in Ingegneria".
    QCOMPARE(bytes.mid(0, 21), QByteArray("\x14Laurea in Ingegneria"));
    // The date slot starts at 121, with 0x0a for the 10 characters of "18/07/2019".
    QCOMPARE(bytes.mid(121, 11), QByteArray("\x0a" "18/07/2019"));
    QCOMPARE(bytes.mid(386, 17), QByteArray("\x10" "BNCHNA80A41F205X"));
    QCOMPARE(bytes.mid(2397, 22), QByteArray("\x15/scansioni/laurea.pdf"));
    // The delivered slot holds a two-character value, "Sì" while ticked.
    QCOMPARE(bytes.mid(2648, 3), QByteArray("\x02\x53\xec"));
    QCOMPARE(bytes.mid(3153, 24), QByteArray("\x17/foto/proclamazione.jpg"));
    // The accented letter takes one byte, so "Città Alta" is 10 characters and 10 bytes.
    QCOMPARE(bytes.mid(253, 11), QByteArray("\x0a" "Citt\xe0 Alta"));

    // Not delivered after all: the card is updated in place with "No".
    click("chkConsegnato");
    click("cmdSalva");
    QCOMPARE(messages().last().text, kUpdated);
    bytes = file();
    // Saving again rewrites card 1 in place: the file stays one card long.
    QCOMPARE(bytes.size(), S);
    // The same slot now holds "No".
    QCOMPARE(bytes.mid(2648, 3), QByteArray("\x02\x4e\x6f"));

    // Navigation brings every field back.
    click("cmdNuovo");
    // A new card empties the copy path along with the other fields.
    QCOMPARE(text("txtCopia"), QString());
    click("cmdUltimo");
    // With one card in the file, the last card is card 1.
    QCOMPARE(pos(), QString("1"));
    QCOMPARE(text("txtDiploma"), QString("Laurea in Ingegneria"));
    QCOMPARE(text("txtData"), QString("18/07/2019"));
    QCOMPARE(text("txtCopia"), QString("/scansioni/laurea.pdf"));
    // Loading a card with a copy path enables opening it.
    QVERIFY(get<QPushButton>("btnApri")->isEnabled());
    QVERIFY(!get<QCheckBox>("chkConsegnato")->isChecked());
    QCOMPARE(get<QLabel>("lblDesc03")->text(), QString("Proclamazione"));
}

void TestDiplomi::requiredFieldsInOrder_data()
{
    QTest::addColumn<QStringList>("filled");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("focus");
    QTest::newRow("nothing") << QStringList() << kTitleMissing << "txtDiploma";
    QTest::newRow("no date") << QStringList{"txtDiploma", "txtCandidato"} << kDateMissing << "txtData";
    // Title and date are present, so the candidate is the first thing missing.
    QTest::newRow("no candidate") << QStringList{"txtDiploma", "txtData"} << kCandidateMissing << "txtCandidato";
    // The title is checked first even when both later fields are filled.
    QTest::newRow("date and candidate, no title") << QStringList{"txtData", "txtCandidato"} << kTitleMissing
                                                  << "txtDiploma";
}

void TestDiplomi::requiredFieldsInOrder()
{
    QFETCH(QStringList, filled);
    QFETCH(QString, warning);
    QFETCH(QString, focus);
    for (const QString &f : filled)
        edit(f)->setText(f == "txtData" ? "01/07/2019" : "valore");
    click("cmdSalva");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().first().kind, MsgKind::Warning);
    QCOMPARE(messages().first().text, warning);
    QCOMPARE(focused(), focus);
    // A refused save writes nothing, not even an empty archive.
    QVERIFY(!QFile::exists(fx->path("Diplomi.pro")));
    QVERIFY(fx->rec->modalWindows.isEmpty());
}

void TestDiplomi::dateField()
{
    type("txtDiploma", "Attestato");
    // Return in the title field moves the focus to the date.
    QTest::keyClick(edit("txtDiploma"), Qt::Key_Return);
    QCOMPARE(focused(), QString("txtData"));
    // In the date field Return opens the picker instead of moving on, and the focus stays in the
    // date.
    QCOMPARE(pressInDate(Qt::Key_Return, QDate(2020, 3, 1)), QString("datadiploma"));
    QCOMPARE(text("txtData"), QString("01/03/2020"));
    QCOMPARE(focused(), QString("txtData"));
    // Any other key opens the picker too; closing it without a pick leaves the date as it was.
    QCOMPARE(pressInDate(Qt::Key_Z), QString("datadiploma"));
    QCOMPARE(text("txtData"), QString("01/03/2020"));
    // Backspace clears the date without opening the picker, hence the empty tag.
    QCOMPARE(pressInDate(Qt::Key_Backspace), QString());
    QCOMPARE(text("txtData"), QString());
    // Two pickers were opened: by Return and by Z, not by Backspace.
    QCOMPARE(fx->rec->modalWindows, QStringList({"frmCalendario", "frmCalendario"}));
}

void TestDiplomi::enterChain_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    const QStringList chain = {"txtIstituto", "txtCitta", "txtVoto", "txtCandidato", "txtCodFisc", "txtRecapito",
                               "txtMaterie", "txtInsegnanti", "txtDataInizio", "txtDataFine", "txtDurata",
                               "txtModalita", "txtTesi", "txtRelatore", "txtCorrelatore", "txtPresidente",
                               "txtMembri", "txtSegreteria", "txtNote", "txtCopia"};
    // The title gets its own row because Return in the date opens the picker, so the chain picks
    // up again at txtIstituto.
    QTest::newRow("txtDiploma") << "txtDiploma" << "txtData";
    // The last row goes from txtNote to txtCopia. Return in txtCopia opens the file dialog, so
    // txtCopia is never a starting field.
    for (int i = 0; i + 1 < chain.size(); ++i)
        QTest::newRow(qPrintable(chain[i])) << chain[i] << chain[i + 1];
}

void TestDiplomi::enterChain()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    edit(from)->setFocus();
    QTest::keyClick(edit(from), Qt::Key_Return);
    QCOMPARE(focused(), to);
    QVERIFY(fx->rec->modalWindows.isEmpty());
    // Moving along the chain opens neither a window nor a file dialog.
    QVERIFY(fx->rec->fileDialogs.isEmpty());
}

void TestDiplomi::taxCodeKeyRule()
{
    // After every key release the code is trimmed and upper-cased (a to z only).
    type("txtCodFisc", " rss");
    // " rss" becomes "RSS": the blank is trimmed and the letters upper-cased.
    QCOMPARE(text("txtCodFisc"), QString("RSS"));
    type("txtCodFisc", "mra80 ");
    // Appending "mra80 " keeps the digits and drops the trailing blank.
    QCOMPARE(text("txtCodFisc"), QString("RSSMRA80"));
}

void TestDiplomi::taxCodeButton_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    // After trimming, empty and all-blank codes reach the tax-code check empty.
    QTest::newRow("empty: the tax-code check, empty") << QString() << "frmCodFisc" << "txtCodFisc" << QString();
    QTest::newRow("blanks: the tax-code check, empty") << "   " << "frmCodFisc" << "txtCodFisc" << QString();
    // Only exactly eleven digits, blanks trimmed, choose the VAT check.
    QTest::newRow("eleven digits: the VAT check") << " 01234567890 " << "frmPartitaIva" << "txtPartitaIva"
                                                  << "01234567890";
    // Eleven characters with a letter among them still go to the tax-code check.
    QTest::newRow("a letter: the tax-code check") << "0123456789X" << "frmCodFisc" << "txtCodFisc"
                                                  << "0123456789X";
    QTest::newRow("a tax code") << "RSSMRA80A01H501U" << "frmCodFisc" << "txtCodFisc" << "RSSMRA80A01H501U";
}

void TestDiplomi::taxCodeButton()
{
    QFETCH(QString, code);
    QFETCH(QString, dialog);
    QFETCH(QString, field);
    QFETCH(QString, value);
    edit("txtCodFisc")->setText(code);
    // If no dialog opens, this text makes the failure show it.
    QString shown = QStringLiteral("(not opened)");
    QWidget *owner = nullptr;
    fx->rec->modalScripts.enqueue([&](QWidget *dlg) {
        owner = dlg->parentWidget();
        shown = dlg->findChild<QLineEdit *>(field)->text();
    });
    click("btnCodFisc");
    QCOMPARE(fx->rec->modalWindows, QStringList{dialog});
    // The check dialog is owned by the record window.
    QCOMPARE(owner, w);
    QCOMPARE(shown, value);
    // The validator only tells; the field is as it was.
    QCOMPARE(text("txtCodFisc"), code);
}

void TestDiplomi::candidatePicker()
{
    // The contact picker, tagged "diplomi", writes the name, the tax code and the preferred
    // telephone; nothing else changes and nothing is saved.
    const QString longPhone = QStringLiteral("0212345678 int. 45 ore ufficio 9-18");
    // The phone is longer than the 30 characters of the card slot, so cutting it can be seen.
    QVERIFY(longPhone.size() > 30);
    ContactsFixture::writeContacts(*fx, {
        ContactsFixture::contact({{"Cliente", "Rossi Mario"}, {"CodFisc", "RSSMRA80A01H501U"},
                                  {"Recapito", "06 555"}, {"TelCel", "333"}}),
        ContactsFixture::contact({{"Cliente", "Verdi Anna"}, {"CodFisc", "VRDNNA75B41F205Z"},
                                  {"Recapito", longPhone}}),
    });
    type("txtDiploma", "Diploma di maturità");
    type("txtNote", "resta");
    QString tag;
    QWidget *owner = nullptr;
    fx->rec->modalScripts.enqueue([&](QWidget *picker) {
        owner = picker->parentWidget();
        tag = picker->findChild<QLabel *>("lblMemory")->text();
        // "verdi" in lower case still finds the one matching contact out of the two.
        TestSupport::typeInto(picker->findChild<QLineEdit *>("txtCliente"), "verdi");
        TestSupport::click(picker->findChild<QPushButton *>("btnCerca"));
        auto *lst = picker->findChild<QListView *>("lstRecords");
        QCOMPARE(lst->model()->rowCount(), 1);
        doubleClickRow(lst, 0);
        QVERIFY(!picker->isVisible());
    });
    click("impCandidato");
    QCOMPARE(fx->rec->modalWindows, QStringList{"frmTrovaClienti"});
    QCOMPARE(owner, w);
    QCOMPARE(tag, QString("diplomi"));
    QCOMPARE(text("txtCandidato"), QString("Verdi Anna"));
    QCOMPARE(text("txtCodFisc"), QString("VRDNNA75B41F205Z"));
    // The edit shows the whole long phone; it is cut only when the card is saved.
    QCOMPARE(text("txtRecapito"), longPhone);
    QCOMPARE(text("txtDiploma"), QStringLiteral("Diploma di maturità"));
    QCOMPARE(text("txtNote"), QString("resta"));
    // An empty position means the import saved nothing.
    QCOMPARE(pos(), QString());
    QVERIFY(!QFile::exists(fx->path("Diplomi.pro")));
    // The telephone reaches the card cut to its 30 characters.
    edit("txtData")->setText("01/07/1994");
    click("cmdSalva");
    QCOMPARE(messages().last().text, kInserted);
    // Only the first 30 characters of the phone reach the file.
    QCOMPARE(CardView(&Diploma::layout(), file().constData()).text("Recapito"), longPhone.left(30));
}

void TestDiplomi::digitalCopy()
{
    fx->rec->fileAnswers.enqueue("/scansioni/attestato.pdf");
    click("btnSfoglia");
    QCOMPARE(text("txtCopia"), QString("/scansioni/attestato.pdf"));
    QVERIFY(get<QPushButton>("btnApri")->isEnabled());
    // The file dialog opens with this fixed title.
    QCOMPARE(fx->rec->fileDialogs.last().title, QString("Selezionare il file da allegare:"));
    click("btnApri");
    QCOMPARE(fx->rec->opened, QStringList{"/scansioni/attestato.pdf"});
    edit("txtCopia")->setFocus();
    // Delete clears the copy path and disables opening it.
    QTest::keyClick(edit("txtCopia"), Qt::Key_Delete);
    QCOMPARE(text("txtCopia"), QString());
    QVERIFY(!get<QPushButton>("btnApri")->isEnabled());
    fx->rec->fileAnswers.enqueue("/scansioni/altro.pdf");
    // Return in the copy field opens the file dialog again, and the focus stays in the field.
    QTest::keyClick(edit("txtCopia"), Qt::Key_Return);
    QCOMPARE(text("txtCopia"), QString("/scansioni/altro.pdf"));
    QCOMPARE(focused(), QString("txtCopia"));
}

void TestDiplomi::duplicate()
{
    // The single saved card has a copy, is delivered and has attachments, so the duplicate can
    // show what it drops.
    writeDiplomas(*fx, {diploma({{"Diploma", "Master"}, {"Data", "01/12/2021"}, {"Candidato", "Anna"},
                                 {"CodFisc", "ABC"}, {"Note", "nota"}, {"Copia", "/scan/master.pdf"},
                                 {"Consegnato", QStringLiteral("Sì")}, {"File02", "/f2"}, {"Desc01", "d1"}})});
    click("cmdPrimo");
    QVERIFY(get<QCheckBox>("chkConsegnato")->isChecked());
    // The focus is put in Note so that moving it to the title below is the duplicate's doing.
    edit("txtNote")->setFocus();
    click("cmdDuplica");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().first().kind, MsgKind::Information);
    QCOMPARE(messages().first().text, kDuplicated);
    QCOMPARE(text("txtDiploma"), QString("Master"));
    QCOMPARE(text("txtData"), QString("01/12/2021"));
    QCOMPARE(text("txtCandidato"), QString("Anna"));
    QCOMPARE(text("txtNote"), QString("nota"));
    // The copy, the delivered box and the attachment labels are cleared, while the other texts are
    // kept.
    QCOMPARE(text("txtCopia"), QString());
    QVERIFY(!get<QPushButton>("btnApri")->isEnabled());
    QVERIFY(!get<QCheckBox>("chkConsegnato")->isChecked());
    QCOMPARE(get<QLabel>("lblFile02")->text(), QString());
    QCOMPARE(get<QLabel>("lblDesc01")->text(), QString());
    // The duplicate is an unsaved new card, so it has no position.
    QCOMPARE(pos(), QString());
    QCOMPARE(focused(), QString("txtDiploma"));
    click("cmdSalva");
    // Saving appends the duplicate as card 2.
    QCOMPARE(pos(), QString("2"));
    const QByteArray bytes = file();  // the view reads these bytes: they must outlive it
    // The second card starts at byte S.
    const CardView copy(&Diploma::layout(), bytes.constData() + S);
    QCOMPARE(copy.text("Diploma"), QString("Master"));
    QCOMPARE(copy.text("Copia"), QString());
    QCOMPARE(copy.text("Consegnato"), QString("No"));
    QCOMPARE(copy.text("File02"), QString());
}

void TestDiplomi::duplicateNeedsSavedCard()
{
    type("txtDiploma", "Mai salvato");
    // An unsaved card cannot be duplicated; the warning is the only result.
    click("cmdDuplica");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().first().kind, MsgKind::Warning);
    QCOMPARE(messages().first().text, kDupNeedsSaved);
}

void TestDiplomi::attachmentsAndHelp()
{
    QString tag;
    fx->rec->modalScripts.enqueue([&](QWidget *dlg) {
        // The attachments dialog receives the window's tag through its hidden label.
        tag = dlg->findChild<QLabel *>("lblMemory")->text();
        dlg->findChild<QLineEdit *>("txtFile01")->setText("/doc/pergamena.png");
        TestSupport::click(dlg->findChild<QWidget *>("btnApplica"));
    });
    click("cmdFile");
    QCOMPARE(tag, QString("diplomi"));
    // Applying writes the typed path into the window's matching hidden label.
    QCOMPARE(get<QLabel>("lblFile01")->text(), QString("/doc/pergamena.png"));

    QString title, help;
    fx->rec->modalScripts.enqueue([&](QWidget *viewer) {
        title = FieldRules::textOf(viewer->findChild<QWidget *>("lblTitolo"));
        help = FieldRules::textOf(viewer->findChild<QWidget *>("txtGuida"));
    });
    click("cmdGuida");
    QCOMPARE(title, QString("Applicazione Diplomi e attestati."));
    const QStringList starts = {
        "L'applicazione Diplomi e attestati è un ambiente in cui registrare i titoli di studio",
        "In ogni scheda è possibile indicare il nome del diploma o attestato",
        "Per creare la scheda di un diploma o attestato, basta premere il pulsante Nuovo",
        "Per modificare una scheda esistente",
        "E' possibile allegare a ciascuna scheda il file contenente la copia digitale del diploma o attestato",
        "Il pulsante Duplica è utile",
        "Il pulsante Allega file permette",
        "La casella Originale consegnato va spuntata",
        "Il pulsante Trova permette di rintracciare una scheda",
        "La scheda di ciascun diploma o attestato",
    };
    // Paragraphs are separated by a blank line, and their count must equal the ten expected
    // openings.
    const QStringList paragraphs = help.split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphs.size(), starts.size());
    for (int i = 0; i < starts.size(); ++i)
        QVERIFY2(paragraphs[i].startsWith(starts[i]), qPrintable(starts[i]));
    // The closing paragraph is compared whole.
    QCOMPARE(paragraphs.last(), QString("La scheda di ciascun diploma o attestato può essere stampata su carta mentre "
                                        "l'intero archivio può essere esportato in un file di Microsoft Excel."));
}

QTEST_MAIN(TestDiplomi)
#include "tst_diplomi.moc"
