// The documents record window driven as a user would, checked against the bytes of
// Archivio_Documenti.pro: the required fields, the two dates, the digital copy, the boxed look
// of the fields, duplicating, the Enter chains and the windows it opens.
#include "DocumentsFixture.h"
#include "RecordDrive.h"
#include "archives/documents/Altri.h"
#include "core/ArchiveFile.h"
#include "dialogs/AllegaCartella.h"
#include "dialogs/Calendario.h"
#include "patterns/DigitalCopy.h"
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
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <utility>

using namespace DocumentsFixture;
using Platform::MsgKind;
using TestSupport::Fixture;

namespace {

const int S = 3991;  // size of a document card

const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i "
    "privilegi di scrittura nella cartella di installazione del programma.");
const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kUpdated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kDupNeedsSaved = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");
const QString kDuplicated = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine premere Salva per "
    "inserire la scheda in archivio.");
const QString kNameMissing =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del documento.");
const QString kProducerMissing = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare il nome del produttore del documento.");
const QString kDateMissing = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare la data di produzione del documento.");
const QString kPathTooLong = QStringLiteral(
    "Attenzione: il percorso del file scelto supera i 250 caratteri e non può essere allegato.");

// The 21 card edits, in card order.
const QStringList kCardEdits = {
    "txtDocumento", "txtProtocollo", "txtProduttore", "txtIndirizzoPro", "txtDataPro", "txtDestinatario",
    "txtIndirizzoDes", "txtDataDes", "txtOggetto", "txtTipo", "txtClassificazione", "txtFascicolo",
    "txtFormato", "txtPagine", "txtAllegati", "txtRiferimenti", "txtLivello", "txtSoftware", "txtLuogo",
    "txtSoggetti", "txtNote"};

QString pathOf(int length)
{
    QString p = QStringLiteral("/archivio/");
    while (p.size() < length - 4)
        p += QLatin1Char('x');
    return p + QStringLiteral(".pdf");
}

}  // namespace

class TestAltri : public QObject, RecordDrive<QWidget> {
    Q_OBJECT

    QByteArray file() { return documentsFile(*fx); }
    // Makes the archive a folder: it can no longer be opened as a file.
    void breakArchive()
    {
        QFile::remove(fx->path("Archivio_Documenti.pro"));
        QVERIFY(QDir(fx->dir.path()).mkdir("Archivio_Documenti.pro"));
    }
    // Chooses `path` with "Sfoglia..." (an empty path cancels).
    void browse(const QString &path)
    {
        fx->rec->fileAnswers.enqueue(path);
        click("btnSfoglia");
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void creation();
    void startMenuOpensIt();
    void hints();
    void saveWritesTheCard();
    void requiredFieldsInOrder_data();
    void requiredFieldsInOrder();
    void saveFailureKeepsTheWindow();
    void navigationLoadsEveryField();
    void dateFields();
    void enterChains_data();
    void enterChains();
    void copyBrowse();
    void copyKeys_data();
    void copyKeys();
    void copyClearAndOpen();
    void copyPathLongerThanItsSlot();
    void copyPathAtItsSlot();
    void boxedLook();
    void boxedLookKeepsNoGrowingState();
    void duplicate();
    void duplicateNeedsSavedCard();
    void attachmentsAndHelp();
};

void TestAltri::initTestCase()
{
    open(WindowRegistry::create("TfrmAltri"), "frmAltri");
}

void TestAltri::init()
{
    showFresh();
}

void TestAltri::cleanup()
{
    hideAndClear();
}

void TestAltri::creation()
{
    QCOMPARE(w->windowTitle(), QString(" Velmora Pro 3.0 - Archivio documenti"));
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    QVERIFY(get("panContainer"));
    for (const QString &name : kCardEdits) {
        QLineEdit *e = edit(name);
        QVERIFY2(e, qPrintable(name));
        QCOMPARE(e->text(), QString());
    }
    for (const char *name : {"txtDataPro", "txtDataDes", "txtCopia"})
        QVERIFY2(edit(name)->isReadOnly(), name);
    for (const char *name : {"txtDataPro", "txtDataDes"})
        QCOMPARE(edit(name)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    QCOMPARE(get<QCheckBox>("chkDaCompletare")->text(), QString("Da completare"));
    QCOMPARE(get<QLabel>("lblCopia")->text(), QString("Copia digitale documento:"));
    QCOMPARE(get<QPushButton>("btnSfoglia")->text(), QString("Sfoglia..."));
    QCOMPARE(get<QPushButton>("btnApri")->text(), QString("Apri"));
    QVERIFY(!get<QPushButton>("btnApri")->isEnabled());
    for (const char *name : {"cmdNuovo", "cmdDuplica", "cmdSalva", "cmdTrova", "cmdFile", "cmdStampa", "cmdPrimo",
                             "cmdIndietro", "cmdAvanti", "cmdUltimo", "cmdEsporta", "cmdDaCompletare", "cmdGuida",
                             "cmdEsci", "btnCancella"})
        QVERIFY2(get<ClickImage>(name), name);
    // The attach and print commands are wide buttons whose pictures carry their captions; the
    // others are square icons without text.
    for (const auto &[name, caption] : {std::pair{"cmdFile", "Allega file"}, std::pair{"cmdStampa", "Stampa"}}) {
        ClickImage *c = get<ClickImage>(name);
        QCOMPARE(c->caption(), QString());
        QCOMPARE(c->accessibleName(), QString(caption));
        QVERIFY2(c->width() >= 2 * c->height(), name);
    }
    for (const char *name : {"cmdNuovo", "cmdDuplica", "cmdSalva", "cmdTrova", "cmdPrimo", "cmdIndietro", "cmdAvanti",
                             "cmdUltimo", "cmdEsporta", "cmdDaCompletare", "cmdGuida", "cmdEsci"}) {
        ClickImage *c = get<ClickImage>(name);
        QCOMPARE(c->caption(), QString());
        QVERIFY2(c->width() == c->height(), name);
    }
    for (const char *name : {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
        QVERIFY2(get<QLabel>(name) && get<QLabel>(name)->isHidden(), name);
    // No yellow rectangles in this window: the fields are boxed instead.
    QVERIFY(w->findChildren<QWidget *>(QRegularExpression("^eff")).isEmpty());
    // What can be typed: each field up to its slot.
    QCOMPARE(CardBinding::typingLimit(edit("txtDocumento")), 120);
    QCOMPARE(CardBinding::typingLimit(edit("txtPagine")), 30);
    QCOMPARE(CardBinding::typingLimit(edit("txtNote")), 250);
    QCOMPARE(CardBinding::typingLimit(edit("txtCopia")), 250);
    // The page count is free text.
    type("txtPagine", "circa 12 + 3");
    QCOMPARE(text("txtPagine"), QString("circa 12 + 3"));
}

void TestAltri::startMenuOpensIt()
{
    w->hide();
    menu->show();
    TestSupport::click(menu->findChild<QWidget *>("imgDocumenti"));
    QVERIFY(w->isVisible());
    QVERIFY(!menu->isVisible());
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(focused(), QString("txtDocumento"));
    // Exit: the start menu comes back and this window hides; nothing is asked.
    type("txtDocumento", "non salvato");
    click("cmdEsci");
    QVERIFY(!w->isVisible());
    QVERIFY(menu->isVisible());
    // The button under the picture opens it too, on a blank card.
    TestSupport::click(menu->findChild<QWidget *>("btnDocumenti"));
    QVERIFY(w->isVisible());
    QCOMPARE(text("txtDocumento"), QString());
    // The window's own close button shows the menu as well.
    w->close();
    QVERIFY(menu->isVisible());
    QVERIFY(messages().isEmpty());
    QVERIFY(!QFile::exists(fx->path("Archivio_Documenti.pro")));
}

void TestAltri::hints()
{
    auto *strip = get<QLabel>("panInfo");
    const QList<QPair<const char *, QString>> hints = {
        {"cmdNuovo", "Predisponi la schermata per l'inserimento di una nuova scheda."},
        {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {"cmdEsporta", "Esporta tutte le schede in archivio in un file di Microsoft Excel."},
        {"cmdDaCompletare", "Visualizza il riepilogo dei documenti non ancora completati."},
        {"cmdGuida", "Visualizza la guida in linea."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"btnSfoglia", "Seleziona il file da allegare alla scheda corrente."},
        {"btnCancella", "Cancella il percorso del file allegato alla scheda corrente."},
        {"btnApri", "Apri il file allegato alla scheda corrente."},
        {"chkDaCompletare", "Spunta questa casella per indicare che il documento deve ancora essere completato."},
        {"txtDataPro", "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario."},
        {"txtDataDes", "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario."},
    };
    for (const auto &h : hints) {
        strip->clear();
        hover(get(h.first));
        QCOMPARE(strip->text(), h.second);
    }
    // Another edit leaves the strip alone; the bare panel empties it.
    hover(get("txtOggetto"));
    QCOMPARE(strip->text(), hints.last().second);
    hover(get("txtCopia"));
    QCOMPARE(strip->text(), hints.last().second);
    hover(get("panContainer"));
    QCOMPARE(strip->text(), QString());
}

void TestAltri::saveWritesTheCard()
{
    // Every field typed, the two dates picked, the flag ticked, a digital copy chosen and an
    // attachment added through the attachments dialog.
    const QList<QPair<const char *, QString>> typed = {
        {"txtDocumento", "  Lettera di incarico  "}, {"txtProtocollo", "123/A"},
        {"txtProduttore", "Studio Bianchi"},         {"txtIndirizzoPro", "Via Roma 1, Milano"},
        {"txtDestinatario", "Mario Rossi"},          {"txtIndirizzoDes", "Corso Italia 5, Torino"},
        {"txtOggetto", "Incarico professionale"},    {"txtTipo", "Lettera"},
        {"txtClassificazione", "Contratti"},         {"txtFascicolo", "Pratica 2019/7"},
        {"txtFormato", "A4"},                        {"txtPagine", "3"},
        {"txtAllegati", "Preventivo"},               {"txtRiferimenti", "Prot. 99/A"},
        {"txtLivello", "Riservato"},                 {"txtSoftware", "Writer"},
        {"txtLuogo", "Armadio 2"},                   {"txtSoggetti", QStringLiteral("Città di Torino")},
        {"txtNote", "Da firmare"},
    };
    for (const auto &t : typed)
        type(t.first, t.second);
    edit("txtDataPro")->setFocus();
    QCOMPARE(pressInDate(edit("txtDataPro"), Qt::Key_Space, QDate(2019, 2, 5)), QString("datapro"));
    edit("txtDataDes")->setFocus();
    QCOMPARE(pressInDate(edit("txtDataDes"), Qt::Key_Space, QDate(2019, 2, 7)), QString("datades"));
    QCOMPARE(text("txtDataPro"), QString("05/02/2019"));
    click("chkDaCompletare");
    browse("/home/utente/scansioni/lettera.pdf");
    fx->rec->modalScripts.enqueue([](QWidget *dlg) {
        dlg->findChild<QLineEdit *>("txtFile01")->setText("/home/utente/preventivo.ods");
        dlg->findChild<QLineEdit *>("txtDesc01")->setText("Preventivo");
        TestSupport::click(dlg->findChild<QWidget *>("btnApplica"));
    });
    click("cmdFile");

    click("cmdSalva");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().first().kind, MsgKind::Information);
    QCOMPARE(messages().first().text, kInserted);
    QCOMPARE(pos(), QString("1"));
    // The fields on the screen are not changed by saving.
    QCOMPARE(text("txtDocumento"), QString("  Lettera di incarico  "));

    Card expected(Documento::layout());
    for (const auto &t : typed)
        expected.setText(t.first, t.second);
    expected.setText("DataPro", "05/02/2019");
    expected.setText("DataDes", "07/02/2019");
    expected.setText("Copia", "/home/utente/scansioni/lettera.pdf");
    expected.setText("DaCompletare", QStringLiteral("Sì"));
    expected.setText("File01", "/home/utente/preventivo.ods");
    expected.setText("Desc01", "Preventivo");
    QByteArray bytes = file();
    QCOMPARE(bytes.size(), S);
    QCOMPARE(bytes, expected.bytes());
    // The slots where the layout puts them: the name trimmed at 0, the date at 324, the copy's
    // path at 2231, the flag at 2482, the first attachment at 2485.
    QCOMPARE(bytes.mid(0, 20), QByteArray("\x13Lettera di incarico"));
    QCOMPARE(bytes.mid(324, 11), QByteArray("\x0a" "05/02/2019"));
    QCOMPARE(bytes.at(2231), char(34));
    QCOMPARE(bytes.mid(2232, 34), QByteArray("/home/utente/scansioni/lettera.pdf"));
    QCOMPARE(bytes.mid(2482, 3), QByteArray("\x02\x53\xec"));
    QCOMPARE(bytes.mid(2486, 27), QByteArray("/home/utente/preventivo.ods"));
    QCOMPARE(uchar(bytes.at(1729 + 1 + 4)), uchar(0xe0));  // "Città" in Windows-1252

    // The flag cleared and saved again: the same card is updated in place.
    click("chkDaCompletare");
    click("cmdSalva");
    QCOMPARE(messages().last().text, kUpdated);
    QCOMPARE(pos(), QString("1"));
    bytes = file();
    QCOMPARE(bytes.size(), S);
    QCOMPARE(bytes.mid(2482, 3), QByteArray("\x02\x4e\x6f"));
    expected.setText("DaCompletare", "No");
    QCOMPARE(bytes, expected.bytes());

    // A new card is appended after it.
    click("cmdNuovo");
    type("txtDocumento", "Circolare");
    type("txtProduttore", "Ufficio");
    edit("txtDataPro")->setText("01/01/2020");
    click("cmdSalva");
    QCOMPARE(messages().last().text, kInserted);
    QCOMPARE(pos(), QString("2"));
    QCOMPARE(file().size(), 2 * S);
    bytes = file();  // the view reads these bytes: they must outlive it
    const CardView second(&Documento::layout(), bytes.constData() + S);
    QCOMPARE(second.text("Documento"), QString("Circolare"));
    QCOMPARE(second.text("Copia"), QString());
    QCOMPARE(second.text("DaCompletare"), QString("No"));
}

void TestAltri::requiredFieldsInOrder_data()
{
    QTest::addColumn<QStringList>("filled");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("focus");
    QTest::newRow("nothing") << QStringList() << kNameMissing << "txtDocumento";
    QTest::newRow("blanks only") << QStringList() << kNameMissing << "txtDocumento";
    QTest::newRow("name and date, no producer") << QStringList{"txtDocumento", "txtDataPro"} << kProducerMissing
                                                << "txtProduttore";
    QTest::newRow("no date") << QStringList{"txtDocumento", "txtProduttore"} << kDateMissing << "txtDataPro";
    QTest::newRow("producer and date, no name") << QStringList{"txtProduttore", "txtDataPro"} << kNameMissing
                                                << "txtDocumento";
}

void TestAltri::requiredFieldsInOrder()
{
    QFETCH(QStringList, filled);
    QFETCH(QString, warning);
    QFETCH(QString, focus);
    if (QTest::currentDataTag() == QByteArray("blanks only"))
        type("txtDocumento", "   ");
    for (const QString &f : filled)
        edit(f)->setText(f == "txtDataPro" ? "01/02/2019" : "valore");
    // Every field that is not required may stay empty.
    get<QWidget>("txtNote")->setFocus();
    click("cmdSalva");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().first().kind, MsgKind::Warning);
    QCOMPARE(messages().first().text, warning);
    QCOMPARE(focused(), focus);
    // Saving stopped before the archive was reached; the picker did not open.
    QVERIFY(!QFile::exists(fx->path("Archivio_Documenti.pro")));
    QVERIFY(fx->rec->modalWindows.isEmpty());
    QCOMPARE(pos(), QString());
}

void TestAltri::saveFailureKeepsTheWindow()
{
    writeDocuments(*fx, {document({{"Documento", "Primo"}, {"Produttore", "P"}, {"DataPro", "01/01/2019"}})});
    click("cmdPrimo");
    type("txtNote", "modificato");
    breakArchive();
    click("cmdSalva");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().first().kind, MsgKind::Error);
    QCOMPARE(messages().first().text, kAccess);
    QCOMPARE(pos(), QString("1"));
    QCOMPARE(text("txtNote"), QString("modificato"));
    // Navigation reports the same text in an error box and leaves the fields alone.
    click("cmdUltimo");
    QCOMPARE(messages().last().kind, MsgKind::Error);
    QCOMPARE(messages().last().text, kAccess);
    QCOMPARE(text("txtDocumento"), QString("Primo"));
}

void TestAltri::navigationLoadsEveryField()
{
    Card first = document({{"Documento", " Primo "}, {"Copia", "/scansioni/primo.pdf"},
                           {"DaCompletare", QStringLiteral("Sì")}, {"File02", "/a/b.txt"}, {"Desc02", "bi"}});
    Card second = document({{"Documento", "Secondo"}, {"DataDes", "03/04/2021"}});
    Card odd = document({{"Documento", "Terzo"}, {"DaCompletare", "forse"}});
    writeDocuments(*fx, {first, second, odd});

    click("cmdPrimo");
    QCOMPARE(pos(), QString("1"));
    QCOMPARE(text("txtDocumento"), QString("Primo"));
    QCOMPARE(text("txtCopia"), QString("/scansioni/primo.pdf"));
    QVERIFY(get<QPushButton>("btnApri")->isEnabled());
    QVERIFY(get<QCheckBox>("chkDaCompletare")->isChecked());
    QCOMPARE(get<QLabel>("lblFile02")->text(), QString("/a/b.txt"));
    QCOMPARE(get<QLabel>("lblDesc02")->text(), QString("bi"));

    click("cmdAvanti");
    QCOMPARE(pos(), QString("2"));
    QCOMPARE(text("txtDataDes"), QString("03/04/2021"));
    QCOMPARE(text("txtCopia"), QString());
    QVERIFY(!get<QPushButton>("btnApri")->isEnabled());
    QVERIFY(!get<QCheckBox>("chkDaCompletare")->isChecked());
    QCOMPARE(get<QLabel>("lblFile02")->text(), QString());

    // A flag that is neither "Sì" nor "No" leaves the box as it was.
    get<QCheckBox>("chkDaCompletare")->setChecked(true);
    click("cmdUltimo");
    QCOMPARE(pos(), QString("3"));
    QVERIFY(get<QCheckBox>("chkDaCompletare")->isChecked());

    // An empty archive: the message, and every field left as it was.
    writeDocuments(*fx, {});
    click("cmdPrimo");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().first().kind, MsgKind::Information);
    QCOMPARE(messages().first().text, QString("L'archivio non contiene nessuna scheda."));
    QCOMPARE(text("txtDocumento"), QString("Terzo"));
}

void TestAltri::dateFields()
{
    // Enter in the producer's address moves to the date; a further Enter opens the picker,
    // tagged "datapro", and the focus stays in the date afterwards.
    type("txtIndirizzoPro", "Via Verdi");
    QTest::keyClick(edit("txtIndirizzoPro"), Qt::Key_Return);
    QCOMPARE(focused(), QString("txtDataPro"));
    QCOMPARE(pressInDate(edit("txtDataPro"), Qt::Key_Return, QDate(2019, 12, 31)), QString("datapro"));
    QCOMPARE(text("txtDataPro"), QString("31/12/2019"));
    QCOMPARE(focused(), QString("txtDataPro"));
    QCOMPARE(fx->rec->modalWindows, QStringList{"frmCalendario"});

    // A letter opens the picker too; a cancel leaves the date; nothing can be typed into it.
    QCOMPARE(pressInDate(edit("txtDataPro"), Qt::Key_A), QString("datapro"));
    QCOMPARE(text("txtDataPro"), QString("31/12/2019"));

    // The receipt date answers "datades"; Backspace and Delete empty it without the picker.
    edit("txtDataDes")->setFocus();
    QCOMPARE(pressInDate(edit("txtDataDes"), Qt::Key_5, QDate(2020, 1, 2)), QString("datades"));
    QCOMPARE(text("txtDataDes"), QString("02/01/2020"));
    fx->rec->modalWindows.clear();
    QCOMPARE(pressInDate(edit("txtDataDes"), Qt::Key_Backspace), QString());
    QCOMPARE(text("txtDataDes"), QString());
    edit("txtDataPro")->setFocus();
    QCOMPARE(pressInDate(edit("txtDataPro"), Qt::Key_Delete), QString());
    QCOMPARE(text("txtDataPro"), QString());
    QVERIFY(fx->rec->modalWindows.isEmpty());

    // An emptied receipt date is saved empty: it is not required.
    type("txtDocumento", "Senza ricezione");
    type("txtProduttore", "Qualcuno");
    edit("txtDataPro")->setText("10/10/2010");
    click("cmdSalva");
    QCOMPARE(messages().last().text, kInserted);
    QCOMPARE(CardView(&Documento::layout(), file().constData()).text("DataDes"), QString());
}

void TestAltri::enterChains_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    const QList<QStringList> chains = {
        {"txtDocumento", "txtProtocollo", "txtProduttore", "txtIndirizzoPro", "txtDataPro"},
        {"txtDestinatario", "txtIndirizzoDes", "txtDataDes"},
        {"txtOggetto", "txtTipo", "txtClassificazione", "txtFascicolo", "txtFormato", "txtPagine", "txtAllegati",
         "txtRiferimenti", "txtLivello", "txtSoftware", "txtLuogo", "txtSoggetti", "txtNote", "txtCopia"},
    };
    for (const QStringList &chain : chains)
        for (int i = 0; i + 1 < chain.size(); ++i)
            QTest::newRow(qPrintable(chain[i])) << chain[i] << chain[i + 1];
}

void TestAltri::enterChains()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    edit(from)->setFocus();
    QTest::keyClick(edit(from), Qt::Key_Return);
    QCOMPARE(focused(), to);
    // Moving on opens nothing: the date and the copy only open their dialogs on a key of their own.
    QVERIFY(fx->rec->modalWindows.isEmpty());
    QVERIFY(fx->rec->fileDialogs.isEmpty());
}

void TestAltri::copyBrowse()
{
    // A chosen file fills the field and enables "Apri"; the dialog is asked as the block says.
    browse("/home/utente/scansione.pdf");
    QCOMPARE(text("txtCopia"), QString("/home/utente/scansione.pdf"));
    QVERIFY(get<QPushButton>("btnApri")->isEnabled());
    QCOMPARE(fx->rec->fileDialogs.size(), 1);
    QVERIFY(!fx->rec->fileDialogs.first().save);
    QCOMPARE(fx->rec->fileDialogs.first().title, QString("Selezionare il file da allegare:"));
    QCOMPARE(fx->rec->fileDialogs.first().filter, QString("Tutti i file (*.*)"));

    // A cancel leaves the path as it was.
    browse(QString());
    QCOMPARE(text("txtCopia"), QString("/home/utente/scansione.pdf"));
    QVERIFY(get<QPushButton>("btnApri")->isEnabled());

    // A dialog that fails empties it, without a message.
    fx->rec->nextFileDialogFails = true;
    click("btnSfoglia");
    QCOMPARE(text("txtCopia"), QString());
    QVERIFY(!get<QPushButton>("btnApri")->isEnabled());
    QVERIFY(messages().isEmpty());
    // Nothing was opened or read.
    QVERIFY(fx->rec->opened.isEmpty());
}

void TestAltri::copyKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<QString>("after");
    const QString old = QStringLiteral("/vecchio.pdf");
    const QString chosen = QStringLiteral("/nuovo.pdf");
    QTest::newRow("Backspace empties") << int(Qt::Key_Backspace) << false << QString();
    QTest::newRow("Delete empties") << int(Qt::Key_Delete) << false << QString();
    QTest::newRow("Enter chooses") << int(Qt::Key_Return) << true << chosen;
    QTest::newRow("keypad Enter chooses") << int(Qt::Key_Enter) << true << chosen;
    QTest::newRow("a letter chooses") << int(Qt::Key_X) << true << chosen;
    QTest::newRow("a digit chooses") << int(Qt::Key_7) << true << chosen;
    QTest::newRow("Shift alone does nothing") << int(Qt::Key_Shift) << false << old;
}

void TestAltri::copyKeys()
{
    QFETCH(int, key);
    QFETCH(bool, dialog);
    QFETCH(QString, after);
    browse("/vecchio.pdf");
    fx->rec->fileDialogs.clear();
    QLineEdit *copy = edit("txtCopia");
    copy->setFocus();
    fx->rec->fileAnswers.enqueue("/nuovo.pdf");
    QTest::keyClick(copy, Qt::Key(key));
    fx->rec->fileAnswers.clear();
    QCOMPARE(fx->rec->fileDialogs.size(), dialog ? 1 : 0);
    QCOMPARE(copy->text(), after);
    QCOMPARE(get<QPushButton>("btnApri")->isEnabled(), !after.isEmpty());
    QCOMPARE(focused(), QString("txtCopia"));
}

void TestAltri::copyClearAndOpen()
{
    browse("/home/utente/la mia scansione.pdf");
    // "Apri" hands the path, in double quotes, to the opener, whole; the file's existence is not
    // tested and no message follows.
    click("btnApri");
    QCOMPARE(fx->rec->opened, QStringList{"/home/utente/la mia scansione.pdf"});
    fx->rec->openerFails = true;
    click("btnApri");
    QCOMPARE(fx->rec->notOpened, QStringList{"/home/utente/la mia scansione.pdf"});
    QVERIFY(messages().isEmpty());

    // The clear icon empties the path and disables "Apri".
    click("btnCancella");
    QCOMPARE(text("txtCopia"), QString());
    QVERIFY(!get<QPushButton>("btnApri")->isEnabled());
    // A path of blanks only counts as no path.
    edit("txtCopia")->setText("   ");
    QVERIFY(!get<QPushButton>("btnApri")->isEnabled());
    // A new card empties it too.
    browse("/x.pdf");
    click("cmdNuovo");
    QCOMPARE(text("txtCopia"), QString());
    QVERIFY(!get<QPushButton>("btnApri")->isEnabled());
}

void TestAltri::copyPathLongerThanItsSlot()
{
    // A path longer than the card's slot would be stored cut, naming another file: it is
    // refused with the attachments dialog's warning, and the field keeps its value.
    browse("/prima.pdf");
    const QString tooLong = pathOf(251);
    QCOMPARE(tooLong.size(), 251);
    browse(tooLong);
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().first().kind, MsgKind::Warning);
    QCOMPARE(messages().first().text, kPathTooLong);
    QCOMPARE(messages().first().text, TfrmAllegaCartella::pathTooLongText());
    QCOMPARE(text("txtCopia"), QString("/prima.pdf"));
    QVERIFY(get<QPushButton>("btnApri")->isEnabled());
    // From the keyboard too.
    edit("txtCopia")->setFocus();
    fx->rec->fileAnswers.enqueue(pathOf(300));
    QTest::keyClick(edit("txtCopia"), Qt::Key_Return);
    QCOMPARE(messages().size(), 2);
    QCOMPARE(text("txtCopia"), QString("/prima.pdf"));
}

void TestAltri::copyPathAtItsSlot()
{
    // A path of exactly 250 characters fits, and reaches the card whole.
    const QString fits = pathOf(250);
    browse(fits);
    QCOMPARE(text("txtCopia"), fits);
    type("txtDocumento", "Lungo");
    type("txtProduttore", "P");
    edit("txtDataPro")->setText("01/01/2001");
    click("cmdSalva");
    QCOMPARE(messages().last().text, kInserted);
    const QByteArray b = file();
    QCOMPARE(uchar(b.at(2231)), uchar(250));
    QCOMPARE(CardView(&Documento::layout(), b.constData()).text("Copia"), fits);
    click("cmdNuovo");
    click("cmdPrimo");
    QCOMPARE(text("txtCopia"), fits);
}

void TestAltri::boxedLook()
{
    // The 21 card edits are boxed, the dates included; the copy's path is not.
    for (const QString &name : kCardEdits)
        QVERIFY2(BoxedLook::has(edit(name)), qPrintable(name));
    QVERIFY(!BoxedLook::has(edit("txtCopia")));

    QLineEdit *name = edit("txtDocumento");
    QLineEdit *note = edit("txtNote");
    QLineEdit *date = edit("txtDataPro");
    note->setFocus();
    QCOMPARE(focused(), QString("txtNote"));
    // Unfocused: alice blue inside, a sky-blue border.
    for (QLineEdit *f : {name, date}) {
        QCOMPARE(inside(f), QColor(0xF0, 0xF8, 0xFF));
        QCOMPARE(border(f), QColor(0x87, 0xCE, 0xEB));
    }
    // Focused: yellow inside, the same border.
    QCOMPARE(inside(note), QColor(0xFF, 0xFF, 0x00));
    QCOMPARE(border(note), QColor(0x87, 0xCE, 0xEB));
    date->setFocus();
    QCOMPARE(inside(date), QColor(0xFF, 0xFF, 0x00));
    QCOMPARE(inside(note), QColor(0xF0, 0xF8, 0xFF));
    // Text typed in a boxed field still shows in the field's own colour over the box.
    type("txtDocumento", "MMMMMMMM");
    const QImage shot = name->grab().toImage();
    bool dark = false;
    for (int x = 0; x < name->width() / 2 && !dark; ++x)
        for (int y = 0; y < name->height() && !dark; ++y)
            dark = qGray(shot.pixel(x, y)) < 100;
    QVERIFY(dark);
}

void TestAltri::boxedLookKeepsNoGrowingState()
{
    // Taking and leaving the focus many times adds nothing to the field or the window, and the
    // field still looks the same.
    QLineEdit *f = edit("txtOggetto");
    QLineEdit *other = edit("txtTipo");
    other->setFocus();
    const int children = f->children().size();
    const int all = w->findChildren<QObject *>().size();
    for (int i = 0; i < 50; ++i) {
        f->setFocus();
        QCOMPARE(inside(f), QColor(0xFF, 0xFF, 0x00));
        other->setFocus();
    }
    QCOMPARE(f->children().size(), children);
    QCOMPARE(w->findChildren<QObject *>().size(), all);
    QCOMPARE(inside(f), QColor(0xF0, 0xF8, 0xFF));
    QCOMPARE(border(f), QColor(0x87, 0xCE, 0xEB));
}

void TestAltri::duplicate()
{
    writeDocuments(*fx, {document({{"Documento", "Originale"}, {"Produttore", "Ente"}, {"DataPro", "02/02/2022"},
                                   {"Note", "nota"}, {"Copia", "/scan/orig.pdf"},
                                   {"DaCompletare", QStringLiteral("Sì")}, {"File01", "/f1"}, {"Desc03", "d3"}})});
    click("cmdPrimo");
    QVERIFY(get<QPushButton>("btnApri")->isEnabled());
    edit("txtNote")->setFocus();
    click("cmdDuplica");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().first().kind, MsgKind::Information);
    QCOMPARE(messages().first().text, kDuplicated);
    // The 21 fields keep their values; the copy, the flag, the attachments and the position go.
    QCOMPARE(text("txtDocumento"), QString("Originale"));
    QCOMPARE(text("txtDataPro"), QString("02/02/2022"));
    QCOMPARE(text("txtNote"), QString("nota"));
    QCOMPARE(text("txtCopia"), QString());
    QVERIFY(!get<QPushButton>("btnApri")->isEnabled());
    QVERIFY(!get<QCheckBox>("chkDaCompletare")->isChecked());
    QCOMPARE(get<QLabel>("lblFile01")->text(), QString());
    QCOMPARE(get<QLabel>("lblDesc03")->text(), QString());
    QCOMPARE(pos(), QString());
    QCOMPARE(focused(), QString("txtDocumento"));
    // The next save appends the copy.
    click("cmdSalva");
    QCOMPARE(messages().last().text, kInserted);
    QCOMPARE(pos(), QString("2"));
    const QByteArray bytes = file();  // the view reads these bytes: they must outlive it
    const CardView copy(&Documento::layout(), bytes.constData() + S);
    QCOMPARE(copy.text("Documento"), QString("Originale"));
    QCOMPARE(copy.text("Copia"), QString());
    QCOMPARE(copy.text("DaCompletare"), QString("No"));
    QCOMPARE(copy.text("File01"), QString());
}

void TestAltri::duplicateNeedsSavedCard()
{
    type("txtDocumento", "Mai salvato");
    browse("/scan.pdf");
    click("cmdDuplica");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().first().kind, MsgKind::Warning);
    QCOMPARE(messages().first().text, kDupNeedsSaved);
    QCOMPARE(text("txtCopia"), QString("/scan.pdf"));
}

void TestAltri::attachmentsAndHelp()
{
    writeDocuments(*fx, {document({{"Documento", "Con allegati"}, {"File01", "/doc/a.pdf"}, {"Desc01", "primo"}})});
    click("cmdPrimo");
    QString tag;
    QStringList shown;
    QWidget *owner = nullptr;
    fx->rec->modalScripts.enqueue([&](QWidget *dlg) {
        owner = dlg->parentWidget();
        tag = dlg->findChild<QLabel *>("lblMemory")->text();
        for (const char *n : {"txtFile01", "txtDesc01", "txtFile02", "txtDesc02", "txtFile03", "txtDesc03"})
            shown << FieldRules::textOf(dlg->findChild<QWidget *>(n));
        dlg->findChild<QLineEdit *>("txtDesc02")->setText("secondo");
        TestSupport::click(dlg->findChild<QWidget *>("btnApplica"));
    });
    click("cmdFile");
    QCOMPARE(owner, w);
    QCOMPARE(tag, QString("altri"));
    QCOMPARE(shown, QStringList({"/doc/a.pdf", "primo", "", "", "", ""}));
    QCOMPARE(get<QLabel>("lblDesc02")->text(), QString("secondo"));
    // Nothing reaches the file before the next save.
    QCOMPARE(CardView(&Documento::layout(), file().constData()).text("Desc02"), QString());

    QString title, help;
    fx->rec->modalScripts.enqueue([&](QWidget *viewer) {
        title = FieldRules::textOf(viewer->findChild<QWidget *>("lblTitolo"));
        help = FieldRules::textOf(viewer->findChild<QWidget *>("txtGuida"));
    });
    click("cmdGuida");
    QCOMPARE(title, QString("Applicazione Archivio documenti."));
    const QStringList starts = {
        "L'applicazione Archivio documenti è un database in cui schedare documenti di qualsiasi genere,",
        "In ogni scheda si può indicare il nome del documento,",
        "Per creare la scheda di un documento, basta premere il pulsante Nuovo,",
        "Per modificare una scheda esistente,",
        "E' possibile allegare a ciascuna scheda il file contenente la copia digitale",
        "Il pulsante Duplica è utile",
        "Il pulsante Allega file permette",
        "La casella Da completare va spuntata",
        "Il pulsante Trova permette di rintracciare una scheda",
        "La scheda di ciascun documento",
    };
    const QStringList paragraphs = help.split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphs.size(), starts.size());
    for (int i = 0; i < starts.size(); ++i)
        QVERIFY2(paragraphs[i].startsWith(starts[i]), qPrintable(starts[i]));
    QCOMPARE(paragraphs.last(), QString("La scheda di ciascun documento può essere stampata su carta mentre l'intero "
                                        "archivio può essere esportato in un file di Microsoft Excel."));
    QCOMPARE(fx->rec->modalWindows, QStringList({"frmAllegaCartella", "frmGuida"}));
}

QTEST_MAIN(TestAltri)
#include "tst_altri.moc"
