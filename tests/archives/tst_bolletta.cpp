// The bills record window driven as a user would, checked against the bytes of Bollette.pro and
// the photograph files beside it.
#include "BillsFixture.h"
#include "support/LargeJpeg.h"
#include "archives/bills/Bolletta.h"
#include "archives/bills/BollettaFoto.h"
#include "archives/bills/BollettaPictures.h"
#include "archives/bills/BolletteGuida.h"
#include "core/ImageFile.h"
#include "widgets/ClickImage.h"
#include "widgets/FieldRules.h"
#include "widgets/PhotoBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

using namespace BillsFixture;
using Platform::MsgKind;
using TestSupport::Fixture;

namespace {

const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kUpdated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i "
    "privilegi di scrittura nella cartella di installazione del programma.");
// Warning when Duplica is pressed on a card that has no position yet.
const QString kDupNeedsSaved = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");
// Information after Duplica: the copy is on screen and becomes a card only when saved.
const QString kDuplicated = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine premere Salva per "
    "inserire la scheda in archivio.");
// Warning given after the card is saved, when its photograph file cannot be written.
const QString kPhotoNotSaved = QStringLiteral(
    "Attenzione: la scheda è stata salvata, ma il sistema non permette di salvare la foto della ricevuta.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

// Every edit field of the window with the text it gets in a full card.
const QList<QPair<const char *, QString>> kFullCard = {
    {"txtConto", "000012345678"},
    {"txtImporto", "123,45"},
    {"txtIntestatario", "Vela Energia S.p.A."},
    {"txtCausale", "Fornitura energia elettrica"},
    {"txtCodContratto", "CTR-998877"},
    {"txtCodPod", "IT001E12345678"},
    {"txtEsecutore", "Maria Rossi"},
    {"txtCodCliente", "CL-4455"},
    {"txtCodMigrazione", "MIG-01"},
    {"txtTipoBolletta", "Luce"},
    {"txtFattura", "F-2026/17"},
    {"txtDataFat", "01/02/2026"},
    {"txtUfficio", "Poste Centrali, sportello 3"},
    {"txtNote", "Più una nota à la carte"},
    {"txtDataSca", "20/03/2026"},
    {"txtPreavviso", "10"},
    {"txtDataPag", "05/03/2026"},
    {"txtTimbro", "Timbro n. 77"},
};

}  // namespace

// Drives the single bills window shared by all tests, each with a fresh Fixture folder. The folder
// holds Bollette.pro and the photograph files, named by card position (1.jpg for position 1). The
// recorder takes the place of message boxes, modal windows and file dialogs, answering from its
// queues.
class TestBolletta : public QObject {
    Q_OBJECT

    std::unique_ptr<Fixture> fx;
    // Typed as TfrmBolletta so the tests can reach its photograph boxes imgFoto and imgBianco.
    TfrmBolletta *w = nullptr;
    QWidget *menu = nullptr;

    template <typename T = QWidget>
    T *get(const char *name) { return TestSupport::child<T>(w, name); }
    QLineEdit *edit(const char *name) { return get<QLineEdit>(name); }
    QString text(const char *name) { return FieldRules::textOf(get(name)); }
    void set(const char *name, const QString &t) { FieldRules::setTextOf(get(name), t); }
    // Empty for a card not yet in the file, otherwise the card's 1-based position.
    QString pos() { return get<QLabel>("lblPosizione")->text(); }
    void click(const char *name) { TestSupport::click(get<ClickImage>(name)); }
    QString focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
    QCheckBox *paid() { return get<QCheckBox>("chkPagato"); }
    // The picture in the photograph box, compared with the blank photograph or, through looksLike,
    // with a coloured test picture.
    QImage photo() { return w->imgFoto->image(); }
    QImage blank() { return BollettaPictures::blankPhoto(); }
    QList<Platform::Recorder::Message> &messages() { return fx->rec->messages; }
    // Fills every field of a full, paid card.
    void fillFull()
    {
        // Every row of kFullCard is written, then the tick, giving a card that passes every save
        // check.
        for (const auto &f : kFullCard)
            set(f.first, f.second);
        paid()->setChecked(true);
    }
    // The required fields of a valid unpaid card, the rest left as a new card has them.
    void fillRequired()
    {
        set("txtConto", "1234567");
        set("txtIntestatario", "Idra");
        set("txtCausale", "Acqua");
        set("txtEsecutore", "Paolo Verdi");
        set("txtTipoBolletta", "Acqua");
        set("txtDataSca", "30/04/2026");
    }
    // A picture file written in the fixture's folder, chosen in the next file dialog.
    void offerPicture(const QString &name, const QImage &img, const char *format = "JPG")
    {
        // The picture is saved in the folder first, so the path queued for the next file dialog
        // names a real file.
        QVERIFY(img.save(fx->path(name), format));
        fx->rec->fileAnswers.enqueue(fx->path(name));
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void creation();
    void typingLimits_data();
    void typingLimits();
    void hints();
    void showingStartsBlank();
    void saveChecks_data();
    void saveChecks();
    void saveWritesTheCardAndItsPhotograph();
    void saveTwiceAppendsThenUpdates();
    void updateKeepsTheOtherCards();
    void amountRuleAtSave_data();
    void amountRuleAtSave();
    void paidWithoutDateThenUnpaid();
    void navigationLoadsThePhotograph();
    void missingOrUnreadablePhotograph_data();
    void missingOrUnreadablePhotograph();
    void appendReplacesAStalePhotograph();
    void unchangedPhotographIsLeftAsItIs();
    void largePhotograph_data();
    void largePhotograph();
    void failedPhotographFileKeepsThePicture();
    void failedSaveWritesNoPhotograph();
    void duplicate();
    void duplicateOfANewCard();
    void dateFields();
    void enterChain();
    void noticeDaysDigitsOnly();
    void attachmentsAndHelp();
    void secondaryWindows();
    void exitShowsStartMenu();
};

void TestBolletta::initTestCase()
{
    TestSupport::standInStartMenu();
    menu = WindowRegistry::create("TfrmAvvio");
    QVERIFY(menu);
    w = qobject_cast<TfrmBolletta *>(WindowRegistry::create("TfrmBolletta"));
    QVERIFY(w);
    QCOMPARE(w, WindowRegistry::find("frmBolletta"));
    // The hint strip holds its ready text from creation, before the window is ever shown.
    QCOMPARE(get<QLabel>("panInfo")->text(), QString("Pronto per archiviare una nuova scheda..."));
}

void TestBolletta::init()
{
    fx = std::make_unique<Fixture>();
    menu->hide();
    w->show();
    QApplication::setActiveWindow(w);
    // Key clicks and focus checks need the window active, so the test waits for it.
    QVERIFY(QTest::qWaitForWindowActive(w));
}

void TestBolletta::cleanup()
{
    w->hide();
    fx.reset();
}

void TestBolletta::creation()
{
    QCOMPARE(w->windowTitle(), QString(" Velmora Pro 3.0 - Registrazione ricevute bollette"));
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    // The toolbar is named "btn", only the arrows "cmd".
    for (const char *name : {"btnNuovo", "btnDuplica", "btnSalva", "btnTrova", "btnAllegati", "btnAnteprima",
                             "btnStampa", "btnScadenze", "btnScadute", "btnEsporta", "btnGuida", "btnEsci",
                             "cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo", "btnCaricaFoto",
                             "btnAcquisisciFoto", "btnSalvaFoto", "btnZoomFoto", "btnCancFoto", "delDataSca",
                             "delDataPag"})
        QVERIFY2(get<ClickImage>(name), name);
    for (const char *name : {"cmdNuovo", "cmdSalva", "cmdDuplica", "cmdGuida", "cmdEsci", "cmdFile"})
        QVERIFY2(!w->findChild<QWidget *>(name), name);
    // The arrows stand above the toolbar.
    QVERIFY(get("cmdPrimo")->mapTo(w, QPoint()).y() < get("btnNuovo")->mapTo(w, QPoint()).y());
    QCOMPARE(get<QCheckBox>("chkPagato")->text(), QString("Pagato"));
    for (const char *name : {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
        QVERIFY2(get<QLabel>(name)->isHidden(), name);
    // The photograph box is 366 by 274 pixels, the size the scaling in
    // navigationLoadsThePhotograph works from.
    QCOMPARE(w->imgFoto->size(), QSize(366, 274));
    // imgBianco stays hidden and holds the same picture as the blank photograph.
    QVERIFY(w->imgBianco->isHidden());
    QCOMPARE(w->imgBianco->image(), blank());
    // The dates cannot be typed: they change only through the calendar, Backspace or their clear
    // icons, as dateFields shows.
    QVERIFY(edit("txtDataSca")->isReadOnly());
    QVERIFY(edit("txtDataPag")->isReadOnly());
    QCOMPARE(edit("txtImporto")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(edit("txtPreavviso")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(edit("txtDataFat")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // The focus rectangles of the edit fields.
    for (const char *name : {"effConto", "effImporto", "effNote", "effDataSca", "effPreavviso", "effTimbro"})
        QVERIFY2(w->findChild<QWidget *>(name), name);
    // Tab order: the table's, the check box before the due date.
    const QStringList order = {"txtConto", "txtImporto", "txtIntestatario", "txtCausale", "txtCodContratto",
                               "txtCodPod", "txtEsecutore", "txtCodCliente", "txtCodMigrazione", "txtTipoBolletta",
                               "txtFattura", "txtDataFat", "txtUfficio", "txtNote", "chkPagato", "txtDataSca",
                               "txtPreavviso", "txtDataPag", "txtTimbro"};
    // Walks the focus chain from each field, skipping widgets with no focus policy, and expects
    // the next field in the list.
    for (int i = 0; i + 1 < order.size(); ++i) {
        QWidget *next = get(qPrintable(order.at(i)))->nextInFocusChain();
        while (next && next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        QCOMPARE(next->objectName(), order.at(i + 1));
    }
}

void TestBolletta::typingLimits_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("limit");
    const QList<QPair<const char *, int>> limits = {
        {"txtConto", 30},       {"txtIntestatario", 120}, {"txtCausale", 250},       {"txtCodContratto", 50},
        {"txtCodPod", 30},      {"txtEsecutore", 120},    {"txtCodCliente", 30},     {"txtCodMigrazione", 30},
        {"txtTipoBolletta", 50}, {"txtFattura", 30},       {"txtDataFat", 10},        {"txtUfficio", 50},
        {"txtNote", 250},       {"txtTimbro", 50}};
    // Importo, Preavviso and the two dates are left out because they follow their own input rules.
    for (const auto &l : limits)
        QTest::newRow(l.first) << QString(l.first) << l.second;
}

void TestBolletta::typingLimits()
{
    QFETCH(QString, field);
    QFETCH(int, limit);
    QLineEdit *e = edit(qPrintable(field));
    e->clear();
    e->setFocus();
    // Three characters more than the limit are typed, and exactly the limit must remain: 13 typed
    // into txtDataFat leave 10.
    QTest::keyClicks(e, QString(limit + 3, QLatin1Char('x')));
    QCOMPARE(e->text().size(), limit);
}

void TestBolletta::hints()
{
    auto *strip = get<QLabel>("panInfo");
    // A mouse move at the widget's centre, sent straight to it, is enough to change the strip.
    const auto hover = [](QWidget *c) {
        QMouseEvent move(QEvent::MouseMove, QPointF(c->rect().center()), c->mapToGlobal(QPointF(c->rect().center())),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(c, &move);
    };
    const QList<QPair<const char *, QString>> expected = {
        {"btnNuovo", "Predispone la schermata per l'inserimento di una nuova scheda."},
        {"btnTrova", "Trova schede in archivio."},
        {"btnScadenze", "Visualizza il riepilogo delle bollette in scadenza o scadute e non pagate."},
        {"btnEsporta", "Esporta l'archivio in un foglio di Microsoft Excel."},
        {"btnEsci", "Esci da questa schermata di lavoro."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"btnCaricaFoto", "Carica una foto esistente."},
        {"btnAcquisisciFoto", "Acquisisci la foto da WebCam."},
        {"btnSalvaFoto", "Salva la foto su disco."},
        {"btnZoomFoto", "Visualizza la foto nelle sue dimensioni reali."},
        {"btnCancFoto", "Cancella la foto."},
        {"delDataPag", "Cancella la data."},
        {"chkPagato", "Contrassegna questa casella per indicare che il pagamento è stato effettuato."},
        {"txtDataSca", "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario."},
    };
    for (const auto &h : expected) {
        hover(get(h.first));
        QCOMPARE(strip->text(), h.second);
    }
    // The container has no hint, so the strip is cleared.
    hover(get("panContainer"));
    QCOMPARE(strip->text(), QString());
}

void TestBolletta::showingStartsBlank()
{
    // A stored paid card with an attachment and a photograph, loaded first so that showing has
    // something to clear.
    writeBills(*fx, {bill({{"File01", "/tmp/a.pdf"}, {"Pagato", "Sì"}, {"DataPag", "01/03/2026"}})});
    QVERIFY(ImageFile::writeJpeg(picture(QSize(80, 60), Qt::red), fx->path("1.jpg")));
    click("cmdPrimo");
    QCOMPARE(pos(), QString("1"));
    QVERIFY(paid()->isChecked());
    QVERIFY(looksLike(photo(), QSize(80, 60), Qt::red));
    w->hide();
    w->show();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    for (const auto &f : kFullCard) {
        // A blank card shows 0,00 as the amount and 0 as the notice days, with every other field
        // empty.
        const QString expected = QString(f.first) == "txtImporto" ? "0,00" : QString(f.first) == "txtPreavviso" ? "0" : "";
        QCOMPARE(text(f.first), expected);
    }
    QVERIFY(!paid()->isChecked());
    QVERIFY(text("lblFile01").isEmpty());
    QVERIFY(pos().isEmpty());
    QCOMPARE(photo(), blank());
    QCOMPARE(focused(), QString("txtConto"));
    // "Nuovo" does the same.
    click("cmdPrimo");
    set("txtNote", "x");
    // Nuovo after editing a stored card resets it the same way, without asking.
    click("btnNuovo");
    QVERIFY(pos().isEmpty());
    QVERIFY(text("txtNote").isEmpty());
    QCOMPARE(text("txtImporto"), QString("0,00"));
    QCOMPARE(photo(), blank());
    QCOMPARE(focused(), QString("txtConto"));
    QVERIFY(messages().isEmpty());
}

void TestBolletta::saveChecks_data()
{
    QTest::addColumn<QStringList>("changes");  // "field=text" (dates and flag included) in order
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    const int warning = int(MsgKind::Warning);
    // Rows are numbered in the order the save checks run, and each one breaks one rule of the
    // valid card fillRequired makes.
    QTest::newRow("1 account") << QStringList{"txtConto= "} << warning
        << "Attenzione: per salvare la scheda è necessario indicare il numero di conto corrente." << "txtConto";
    QTest::newRow("2 amount") << QStringList{"txtImporto="} << warning
        << "Attenzione: per salvare la scheda è necessario indicare l'importo della bolletta." << "txtImporto";
    QTest::newRow("3 payee") << QStringList{"txtIntestatario="} << warning
        << "Attenzione: per salvare la scheda è necessario indicare l'Intestatario." << "txtIntestatario";
    QTest::newRow("4 reason") << QStringList{"txtCausale=  "} << warning
        << "Attenzione: per salvare la scheda è necessario indicare la causale della bolletta." << "txtCausale";
    QTest::newRow("5 payer") << QStringList{"txtEsecutore="} << warning
        << "Attenzione: per salvare la scheda è necessario indicare l'Esecutore." << "txtEsecutore";
    QTest::newRow("6 kind") << QStringList{"txtTipoBolletta="} << warning
        << "Attenzione: per salvare la scheda è necessario indicare il tipo di bolletta." << "txtTipoBolletta";
    // The notice is emptied too, to show that the due date is checked first.
    QTest::newRow("7 due date, before the notice") << QStringList{"txtDataSca=", "txtPreavviso="} << warning
        << "Attenzione: per salvare la scheda è necessario indicare la data di scadenza della bolletta."
        << "txtDataSca";
    // April has 30 days, and a date that does not exist gets a plain box, not a warning.
    QTest::newRow("8 due date that does not exist") << QStringList{"txtDataSca=31/04/2026"} << int(MsgKind::Plain)
        << "Attenzione: la data di scadenza 31/04/2026 non esiste.\n\r\n\rPer poter salvare la scheda è necessario "
           "indicare una data valida nel formato gg/mm/aaaa."
        << "txtDataSca";
    QTest::newRow("9 notice") << QStringList{"txtPreavviso="} << warning
        << "Attenzione: per salvare la scheda è necessario indicare i giorni di preavviso." << "txtPreavviso";
    // The tick and the payment date must go together, both ways round, as this row and the next
    // show.
    QTest::newRow("10 paid without a date") << QStringList{"chkPagato=1"} << warning
        << "Attenzione: è necessario indicare la data dell'avvenuto pagamento poiché è stata spuntata la casella "
           "Pagato." << "txtDataPag";
    QTest::newRow("11 a date without the tick") << QStringList{"txtDataPag=05/03/2026"} << warning
        << "Attenzione: è necessario spuntare la casella Pagato poiché è stata indicata la data dell'avvenuto "
           "pagamento." << "chkPagato";
    // Both the reason and the account are empty, but only the account, checked first, is reported.
    QTest::newRow("first failure wins") << QStringList{"txtCausale=", "txtConto="} << warning
        << "Attenzione: per salvare la scheda è necessario indicare il numero di conto corrente." << "txtConto";
}

void TestBolletta::saveChecks()
{
    QFETCH(QStringList, changes);
    QFETCH(int, kind);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    // One stored card comes first, so a save that wrongly went through would show as a second card
    // and a 2.jpg.
    writeBills(*fx, {bill()});
    fillRequired();
    for (const QString &c : changes) {
        const QString name = c.section('=', 0, 0);
        // section(1) keeps all the text after the first '=', so "txtConto=" clears the field.
        const QString value = c.section('=', 1);
        if (name == "chkPagato")
            paid()->setChecked(value == "1");
        else
            set(qPrintable(name), value);
    }
    // The focus is moved off the field the check returns to, so focused() proves the save moved
    // it.
    edit("txtNote")->setFocus();
    click("btnSalva");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(int(messages().first().kind), kind);
    QCOMPARE(messages().first().text, message);
    QCOMPARE(focused(), focus);
    QCOMPARE(storedCount(*fx), 1);  // nothing written
    QVERIFY(!QFile::exists(fx->path("2.jpg")));
    // The refused card gets no position.
    QVERIFY(pos().isEmpty());
}

void TestBolletta::saveWritesTheCardAndItsPhotograph()
{
    // There is no archive yet, so the first save creates Bollette.pro.
    QVERIFY(!QFile::exists(fx->path("Bollette.pro")));
    fillFull();
    set("lblFile01", "/home/ricevute/a.pdf");
    set("lblDesc03", " contratto ");
    set("txtConto", "  000012345678 ");  // saved trimmed
    click("btnSalva");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().first().kind, MsgKind::Information);
    QCOMPARE(messages().first().text, kInserted);
    QCOMPARE(pos(), QString("1"));
    // The card, byte for byte.
    Card expected(Bolletta::layout());
    // The expected card is built from the same texts, so the file must equal its bytes; Desc03 is
    // set trimmed, as the window saves it.
    for (const auto &f : kFullCard)
        expected.setText(QString(f.first), f.second);
    expected.setFlag(expected.layout().at("Pagato"), true);
    expected.setText("File01", "/home/ricevute/a.pdf");
    expected.setText("Desc03", "contratto");
    // A bills card is 2662 bytes, and the file holds exactly one.
    QCOMPARE(expected.bytes().size(), 2662);
    QCOMPARE(fx->readFile("Bollette.pro"), expected.bytes());
    // Pagato sits at offset 1153 as a two-character text with length byte 2.
    QCOMPARE(fx->readFile("Bollette.pro").mid(1153, 3), QByteArray("\x02S\xec"));
    // The photograph file of position 1: the blank photograph, as a JPEG file.
    QVERIFY(fx->readFile("1.jpg").startsWith("\xFF\xD8\xFF"));
    // No picture was loaded, so the new card's photograph file holds the blank photograph, read
    // back at its size.
    const QImage written = ImageFile::read(fx->path("1.jpg"));
    QCOMPARE(written.size(), blank().size());
    // JPEG is lossy, so two sample pixels are compared within a tolerance.
    QVERIFY(near(written.pixelColor(5, 5), blank().pixelColor(5, 5)));
    QVERIFY(near(written.pixelColor(183, 250), blank().pixelColor(183, 250)));
}

void TestBolletta::saveTwiceAppendsThenUpdates()
{
    // With two stored cards, the new one lands at position 3.
    writeBills(*fx, {bill(), bill()});
    fillRequired();
    click("btnSalva");
    QCOMPARE(pos(), QString("3"));
    set("txtNote", "seconda volta");
    click("btnSalva");
    // After the first save the window holds position 3, so the second save rewrites that card
    // instead of appending.
    QCOMPARE(pos(), QString("3"));
    QCOMPARE(messages().size(), 2);
    QCOMPARE(messages().at(0).text, kInserted);
    QCOMPARE(messages().at(1).text, kUpdated);
    QCOMPARE(storedCount(*fx), 3);
    // storedBill takes a 0-based index, so 2 is position 3.
    QCOMPARE(storedBill(*fx, 2).text("Note"), QString("seconda volta"));
    QVERIFY(QFile::exists(fx->path("3.jpg")));
}

void TestBolletta::updateKeepsTheOtherCards()
{
    const Card a = bill({{"Causale", "uno"}}), b = bill({{"Causale", "due"}}), c = bill({{"Causale", "tre"}});
    writeBills(*fx, {a, b, c});
    // From a new card, the first Avanti goes to position 1 and the second to position 2.
    click("cmdAvanti");
    click("cmdAvanti");
    QCOMPARE(pos(), QString("2"));
    QCOMPARE(text("txtCausale"), QString("due"));
    offerPicture("scansione.jpg", picture(QSize(100, 50), Qt::green));
    click("btnCaricaFoto");
    set("txtCausale", "due bis");
    click("btnSalva");
    QCOMPARE(messages().last().text, kUpdated);
    QCOMPARE(storedCount(*fx), 3);
    // The cards before and after keep their exact bytes.
    QCOMPARE(storedBill(*fx, 0).bytes(), a.bytes());
    QCOMPARE(storedBill(*fx, 2).bytes(), c.bytes());
    QCOMPARE(storedBill(*fx, 1).text("Causale"), QString("due bis"));
    QVERIFY(looksLike(ImageFile::read(fx->path("2.jpg")), QSize(100, 50), Qt::green));
    // Only the current card's photograph file is written; its neighbours get none.
    QVERIFY(!QFile::exists(fx->path("1.jpg")));
    QVERIFY(!QFile::exists(fx->path("3.jpg")));
}

void TestBolletta::amountRuleAtSave_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    // The amount uses a comma as the decimal sign and keeps at least two decimals.
    QTest::newRow("one decimal") << "12,5" << "12,50";
    QTest::newRow("no decimals") << "7" << "7,00";
    QTest::newRow("trailing comma") << "12," << "12,00";
    QTest::newRow("leading comma") << ",5" << "0,50";
    // Five decimals are rounded half up to four: 1,23455 becomes 1,2346.
    QTest::newRow("five decimals, half up") << "1,23455" << "1,2346";
    // Leading zeros are dropped: 0012,10 is saved as 12,10.
    QTest::newRow("leading zeros") << "0012,10" << "12,10";
}

void TestBolletta::amountRuleAtSave()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    fillRequired();
    QLineEdit *amount = edit("txtImporto");
    amount->setFocus();
    amount->selectAll();
    TestSupport::typeInto(amount, typed);
    QCOMPARE(amount->text(), typed);
    // "Salva" is a picture: clicking it does not take the focus from the field.
    click("btnSalva");
    // The amount still has the focus, so the save itself applies the rule, and the field then
    // shows the saved form.
    QCOMPARE(focused(), QString("txtImporto"));
    QCOMPARE(amount->text(), saved);
    QCOMPARE(storedBill(*fx, 0).text("Importo"), saved);
}

void TestBolletta::paidWithoutDateThenUnpaid()
{
    fillRequired();
    set("txtDataPag", "05/03/2026");
    paid()->setChecked(true);
    click("btnSalva");
    // Pagato is stored as Sì, and the date as typed.
    QCOMPARE(storedBill(*fx, 0).text("DataPag"), QString("05/03/2026"));
    QCOMPARE(storedBill(*fx, 0).text("Pagato"), QString("Sì"));
    // Clearing the date with its icon and unticking the box makes the card unpaid again.
    click("delDataPag");
    QVERIFY(text("txtDataPag").isEmpty());
    paid()->setChecked(false);
    click("btnSalva");
    QCOMPARE(storedBill(*fx, 0).text("DataPag"), QString());
    // With both cleared, the same card stores the flag as No and an empty date.
    QCOMPARE(storedBill(*fx, 0).text("Pagato"), QString("No"));
    QCOMPARE(messages().last().text, kUpdated);
}

void TestBolletta::navigationLoadsThePhotograph()
{
    // Before any file exists, navigation reports an empty archive.
    click("cmdPrimo");
    QCOMPARE(messages().last().text, QString("L'archivio non contiene nessuna scheda."));
    writeBills(*fx, {bill({{"Causale", "uno"}}), bill({{"Causale", "due"}, {"Pagato", "Sì"}, {"DataPag", "01/03/2026"}})});
    QVERIFY(ImageFile::writeJpeg(picture(QSize(120, 90), Qt::red), fx->path("1.jpg")));
    // The second picture is 90 by 120. In the 366 by 274 box its height limits it, so it is drawn
    // 274 high and 90 × 274 / 120 = 205.5, so 205, wide.
    QVERIFY(ImageFile::writeJpeg(picture(QSize(90, 120), Qt::blue), fx->path("2.jpg")));
    click("cmdUltimo");
    QCOMPARE(pos(), QString("2"));
    QVERIFY(paid()->isChecked());
    // Each card shows the photograph file of its own position.
    QVERIFY(looksLike(photo(), QSize(90, 120), Qt::blue));
    click("cmdIndietro");
    QCOMPARE(text("txtCausale"), QString("uno"));
    QVERIFY(!paid()->isChecked());
    QVERIFY(looksLike(photo(), QSize(120, 90), Qt::red));
    click("cmdAvanti");
    QVERIFY(looksLike(photo(), QSize(90, 120), Qt::blue));
    // The box fits the picture keeping its proportions.
    QCOMPARE(w->imgFoto->pictureRect().size(), QSize(205, 274));
}

void TestBolletta::missingOrUnreadablePhotograph_data()
{
    QTest::addColumn<QByteArray>("file");  // empty: no file
    // An empty value in this row means the card has no photograph file at all.
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a picture") << QByteArray("ricevuta smarrita");
}

void TestBolletta::missingOrUnreadablePhotograph()
{
    QFETCH(QByteArray, file);
    writeBills(*fx, {bill()});
    if (!file.isEmpty())
        fx->writeFile("1.jpg", file);
    offerPicture("altra.jpg", picture(QSize(40, 40), Qt::green));
    // A picture is loaded first, so the blank photograph seen next cannot be the box's leftover.
    click("btnCaricaFoto");
    QVERIFY(looksLike(photo(), QSize(40, 40), Qt::green));
    click("cmdPrimo");
    // A missing or unreadable file shows the blank photograph, with no message.
    QCOMPARE(photo(), blank());
    QVERIFY(messages().isEmpty());
    click("btnSalva");
    if (file.isEmpty()) {
        // A card without a photograph file gets the blank photograph as its file.
        const QImage written = ImageFile::read(fx->path("1.jpg"));
        QCOMPARE(written.size(), blank().size());
    } else {
        // A file that holds no picture the program can read stays as it is: the blank
        // photograph takes its place only when the user puts it there.
        QCOMPARE(fx->readFile("1.jpg"), file);
        click("btnCancFoto");
        click("btnSalva");
        // The blank photograph replaces the unreadable file only after Cancella foto and a save.
        QCOMPARE(ImageFile::read(fx->path("1.jpg")).size(), blank().size());
    }
}

void TestBolletta::appendReplacesAStalePhotograph()
{
    writeBills(*fx, {bill(), bill()});
    // 3.jpg belongs to no stored card, but it has the position the new card will take.
    QVERIFY(ImageFile::writeJpeg(picture(QSize(64, 64), Qt::blue), fx->path("3.jpg")));
    fillRequired();
    // The picture comes from a BMP file and must still end up in 3.jpg, over the stale one.
    offerPicture("nuova.bmp", picture(QSize(150, 100), Qt::red), "BMP");
    click("btnCaricaFoto");
    click("btnSalva");
    QCOMPARE(pos(), QString("3"));
    QVERIFY(looksLike(ImageFile::read(fx->path("3.jpg")), QSize(150, 100), Qt::red));
}

// Saving a card whose photograph the user did not change leaves its file byte for byte (it is
// not encoded again at every save); any change of the photograph is written.
void TestBolletta::unchangedPhotographIsLeftAsItIs()
{
    writeBills(*fx, {bill({{"Causale", "uno"}}), bill({{"Causale", "due"}})});
    QVERIFY(ImageFile::writeJpeg(picture(QSize(120, 90), QColor(200, 30, 40)), fx->path("1.jpg")));
    const QByteArray original = fx->readFile("1.jpg");
    click("cmdPrimo");
    QVERIFY(looksLike(photo(), QSize(120, 90), QColor(200, 30, 40)));
    QLineEdit *causale = edit("txtCausale");
    causale->setFocus();
    // End moves the cursor first, so " bis" goes after the stored text.
    QTest::keyClick(causale, Qt::Key_End);
    TestSupport::typeInto(causale, " bis");
    click("btnSalva");
    QCOMPARE(messages().last().text, kUpdated);
    QCOMPARE(storedBill(*fx, 0).text("Causale"), QString("uno bis"));
    QCOMPARE(fx->readFile("1.jpg"), original);
    // Away and back again: still the same file.
    click("cmdAvanti");
    // Leaving the card and coming back reloads the photograph, and a save must still leave its
    // file untouched.
    click("cmdPrimo");
    click("btnSalva");
    QCOMPARE(fx->readFile("1.jpg"), original);
    // A photograph loaded in its place is written.
    offerPicture("nuova.jpg", picture(QSize(60, 80), Qt::green));
    click("btnCaricaFoto");
    click("btnSalva");
    // A JPEG chosen with Carica foto is copied as it is: the card's file equals the chosen file
    // byte for byte.
    QCOMPARE(fx->readFile("1.jpg"), fx->readFile("nuova.jpg"));
    QVERIFY(looksLike(ImageFile::read(fx->path("1.jpg")), QSize(60, 80), Qt::green));
}

// Photographs beyond Qt's own limit of 128 MB a picture (a 48-megapixel phone photograph, an A4
// page scanned at 600 dpi): "Carica foto" shows them, read no larger than the screen needs, the
// card's file holds them at their own size, byte for byte, and they come back on the card.
void TestBolletta::largePhotograph_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("48 megapixels") << QSize(8000, 6000);
    QTest::newRow("A4 at 600 dpi") << QSize(4960, 7016);
}

void TestBolletta::largePhotograph()
{
    QFETCH(QSize, size);
    const QByteArray big = LargeJpeg::make(size);
    fx->writeFile("grande.jpg", big);
    const QSize bound = BollettaFoto::shownBound();
    // The shown picture must fit in a square whose side is the larger side of shownBound.
    const int side = qMax(bound.width(), bound.height());
    const auto showsIt = [&] {
        const QImage shown = photo();
        // Proportions are compared by cross multiplication in 64 bits, allowing a difference up to
        // the file's larger side, about one pixel of the shown size. The centre pixel must also be
        // close to mid grey.
        return !shown.isNull() && shown.width() <= side && shown.height() <= side &&
               qAbs(qint64(shown.width()) * size.height() - qint64(shown.height()) * size.width()) <=
                   qMax(size.width(), size.height()) &&
               near(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(128, 128, 128));
    };
    fillRequired();
    fx->rec->fileAnswers.enqueue(fx->path("grande.jpg"));
    click("btnCaricaFoto");
    QVERIFY(showsIt());
    click("btnSalva");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().first().text, kInserted);
    // The card's file is the chosen file byte for byte, not a reduced copy of what is shown.
    QCOMPARE(fx->readFile("1.jpg"), big);

    // Back on the card: the photograph, and saving the card's text leaves its file whole.
    click("btnNuovo");
    // Nuovo shows the blank photograph, so the one seen after Primo is read again from 1.jpg.
    QCOMPARE(photo(), blank());
    click("cmdPrimo");
    QVERIFY(showsIt());
    set("txtNote", "solo il testo");
    click("btnSalva");
    QCOMPARE(messages().last().text, kUpdated);
    QCOMPARE(fx->readFile("1.jpg"), big);
    // Saving the text alone adds only its own message.
    QCOMPARE(messages().size(), 2);

    // "Salva foto su disco" writes it at its own size too.
    fx->rec->fileAnswers.enqueue(fx->path("copia.jpg"));
    click("btnSalvaFoto");
    QCOMPARE(fx->readFile("copia.jpg"), big);
    // Writing the copy adds no message.
    QCOMPARE(messages().size(), 2);
}

void TestBolletta::failedPhotographFileKeepsThePicture()
{
    QVERIFY(QDir(fx->dir.path()).mkdir("1.jpg"));  // the photograph file cannot be written
    fillRequired();
    offerPicture("scansione.jpg", picture(QSize(100, 80), Qt::red));
    click("btnCaricaFoto");
    click("btnSalva");
    // The card is saved and said so; then the photograph's failure is told.
    QCOMPARE(messages().size(), 2);
    QCOMPARE(messages().at(0).kind, MsgKind::Information);
    QCOMPARE(messages().at(0).text, kInserted);
    QCOMPARE(messages().at(1).kind, MsgKind::Warning);
    QCOMPARE(messages().at(1).text, kPhotoNotSaved);
    // The card is in the file and has its position even though the photograph failed.
    QCOMPARE(storedCount(*fx), 1);
    QCOMPARE(pos(), QString("1"));
    // The picture stays in the box, to be saved again.
    QVERIFY(looksLike(photo(), QSize(100, 80), Qt::red));
    // With the folder gone, the photograph still in the box is written on the next save, which now
    // updates position 1.
    QVERIFY(QDir(fx->dir.path()).rmdir("1.jpg"));
    click("btnSalva");
    QCOMPARE(messages().size(), 3);
    QCOMPARE(messages().last().text, kUpdated);
    QVERIFY(looksLike(ImageFile::read(fx->path("1.jpg")), QSize(100, 80), Qt::red));
}

void TestBolletta::failedSaveWritesNoPhotograph()
{
    // A folder in place of Bollette.pro makes the archive impossible to open.
    QVERIFY(QDir(fx->dir.path()).mkdir("Bollette.pro"));
    fillRequired();
    click("btnSalva");
    QCOMPARE(messages().size(), 1);
    // In this window the save failure is an error box.
    QCOMPARE(messages().first().kind, MsgKind::Error);
    QCOMPARE(messages().first().text, kAccess);
    QVERIFY(pos().isEmpty());
    // No photograph file is written when the card itself is not saved.
    QVERIFY(!QFile::exists(fx->path("1.jpg")));
    // The typed fields stay as they were.
    QCOMPARE(text("txtConto"), QString("1234567"));
}

void TestBolletta::duplicate()
{
    writeBills(*fx, {bill()});
    QVERIFY(ImageFile::writeJpeg(picture(QSize(70, 70), Qt::red), fx->path("1.jpg")));
    const QByteArray original = fx->readFile("1.jpg");
    click("cmdPrimo");
    // The stored card is loaded and every field then overwritten, so the copy carries the screen's
    // texts, not the file's.
    fillFull();
    set("lblFile02", "/tmp/b.pdf");
    set("lblDesc02", "fattura");
    QVERIFY(looksLike(photo(), QSize(70, 70), Qt::red));
    // The archive is not opened: a duplicate works even with an archive that cannot be read.
    QFile::remove(fx->path("Bollette.pro"));
    QVERIFY(QDir(fx->dir.path()).mkdir("Bollette.pro"));
    edit("txtNote")->setFocus();
    click("btnDuplica");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().first().kind, MsgKind::Information);
    QCOMPARE(messages().first().text, kDuplicated);
    QVERIFY(pos().isEmpty());
    // Attachments, position and photograph are not copied; the other fields and the tick are.
    QVERIFY(text("lblFile02").isEmpty());
    QVERIFY(text("lblDesc02").isEmpty());
    QCOMPARE(photo(), blank());
    QCOMPARE(focused(), QString("txtConto"));
    for (const auto &f : kFullCard)
        QCOMPARE(text(f.first), f.second);
    QVERIFY(paid()->isChecked());
    // Saved, the copy is appended with the blank photograph; the original's file is unchanged.
    QVERIFY(QDir(fx->dir.path()).rmdir("Bollette.pro"));
    // writeBills puts back one stored card, so the copy is appended after it.
    writeBills(*fx, {bill()});
    click("btnSalva");
    QCOMPARE(pos(), QString("2"));
    QCOMPARE(storedCount(*fx), 2);
    // The payment date comes from kFullCard, carried over by the copy.
    QCOMPARE(storedBill(*fx, 1).text("DataPag"), QString("05/03/2026"));
    QCOMPARE(storedBill(*fx, 1).text("Pagato"), QString("Sì"));
    QCOMPARE(storedBill(*fx, 1).text("File02"), QString());
    QCOMPARE(ImageFile::read(fx->path("2.jpg")).size(), blank().size());
    // The first card's photograph file keeps its bytes.
    QCOMPARE(fx->readFile("1.jpg"), original);
}

void TestBolletta::duplicateOfANewCard()
{
    fillRequired();
    offerPicture("scansione.jpg", picture(QSize(30, 30), Qt::red));
    click("btnCaricaFoto");
    // The new card has no position, so duplicating is refused.
    click("btnDuplica");
    QCOMPARE(messages().size(), 1);
    QCOMPARE(messages().first().kind, MsgKind::Warning);
    QCOMPARE(messages().first().text, kDupNeedsSaved);
    QCOMPARE(text("txtConto"), QString("1234567"));
    QVERIFY(looksLike(photo(), QSize(30, 30), Qt::red));
    // The refusal touches no file.
    QVERIFY(!QFile::exists(fx->path("Bollette.pro")));
}

void TestBolletta::dateFields()
{
    QLineEdit *due = edit("txtDataSca");
    set("txtDataSca", "20/03/2026");
    due->setFocus();
    // Any key opens the date picker tagged "datasca", Enter included; typing changes nothing.
    QTest::keyClick(due, Qt::Key_A);
    // Return opens the picker too instead of moving on, and the recorder lists one calendar per
    // key.
    QTest::keyClick(due, Qt::Key_Return);
    QCOMPARE(fx->rec->modalWindows, (QStringList{"frmCalendario", "frmCalendario"}));
    QCOMPARE(due->text(), QString("20/03/2026"));
    QCOMPARE(focused(), QString("txtDataSca"));
    // Backspace empties it.
    QTest::keyClick(due, Qt::Key_Backspace);
    QVERIFY(due->text().isEmpty());
    // The picker writes the chosen date.
    fx->rec->modalScripts.enqueue([](QWidget *picker) {
        // The payment date's picker carries the tag datapag.
        QCOMPARE(picker->findChild<QLabel *>("lblMemory")->text(), QString("datapag"));
    });
    edit("txtDataPag")->setFocus();
    QTest::keyClick(edit("txtDataPag"), Qt::Key_Space);
    // Space opened a third picker, the one the script checks.
    QCOMPARE(fx->rec->modalWindows.size(), 3);
    set("txtDataPag", "01/03/2026");
    click("delDataPag");
    QVERIFY(text("txtDataPag").isEmpty());
    set("txtDataSca", "01/03/2026");
    // Each date has its own clear icon.
    click("delDataSca");
    QVERIFY(text("txtDataSca").isEmpty());
}

void TestBolletta::enterChain()
{
    const QStringList chain = {"txtConto", "txtImporto", "txtIntestatario", "txtCausale", "txtCodContratto",
                               "txtCodPod", "txtEsecutore", "txtCodCliente", "txtCodMigrazione", "txtTipoBolletta",
                               "txtFattura", "txtDataFat", "txtUfficio", "txtNote", "txtDataSca"};
    get(qPrintable(chain.first()))->setFocus();
    for (int i = 1; i < chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Return follows the table's order but skips the Pagato box, going from Note to the due
        // date.
        QCOMPARE(focused(), chain.at(i));
    }
    // Leaving the amount wrote its rule.
    QCOMPARE(text("txtImporto"), QString("0,00"));
    // No picker yet: reaching the due date by Enter opens nothing.
    QVERIFY(fx->rec->modalWindows.isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Return on the due date opens the calendar instead of moving.
    QCOMPARE(fx->rec->modalWindows, QStringList{"frmCalendario"});
    edit("txtPreavviso")->setFocus();
    QTest::keyClick(edit("txtPreavviso"), Qt::Key_Return);
    // From the notice days, Return goes to the payment date.
    QCOMPARE(focused(), QString("txtDataPag"));
    edit("txtTimbro")->setFocus();
    QTest::keyClick(edit("txtTimbro"), Qt::Key_Return);
    // The last field wraps to the first.
    QCOMPARE(focused(), QString("txtConto"));
}

void TestBolletta::noticeDaysDigitsOnly()
{
    QLineEdit *notice = edit("txtPreavviso");
    notice->setFocus();
    notice->selectAll();
    TestSupport::typeInto(notice, "1a-2 3,4");
    // Only digits are kept, three at most: from 1a-2 3,4 the 1, 2 and 3 remain and the 4 is
    // refused.
    QCOMPARE(notice->text(), QString("123"));  // three digits at most
    QTest::keyClick(notice, Qt::Key_Backspace);
    QCOMPARE(notice->text(), QString("12"));
    QLineEdit *amount = edit("txtImporto");
    amount->setFocus();
    amount->selectAll();
    TestSupport::typeInto(amount, "1.5x,2,3");
    // The amount takes digits and a single comma. The dot, the letter and the second comma are
    // dropped, so 1.5x,2,3 gives 15,23.
    QCOMPARE(amount->text(), QString("15,23"));
}

void TestBolletta::attachmentsAndHelp()
{
    set("lblFile01", " /tmp/a.pdf ");
    set("lblDesc01", "ricevuta");
    // The attachments dialog gets the bills tag and the texts trimmed.
    fx->rec->modalScripts.enqueue([](QWidget *d) {
        QCOMPARE(d->findChild<QLabel *>("lblMemory")->text(), QString("bolletta"));
        QCOMPARE(FieldRules::textOf(d->findChild<QWidget *>("txtFile01")), QString("/tmp/a.pdf"));
        QCOMPARE(FieldRules::textOf(d->findChild<QWidget *>("txtDesc01")), QString("ricevuta"));
    });
    click("btnAllegati");
    fx->rec->modalScripts.enqueue([](QWidget *viewer) {
        QCOMPARE(viewer->findChild<QLabel *>("lblTitolo")->text(),
                 QString("Applicazione Registrazione ricevute bollette."));
        const QString help = viewer->findChild<QPlainTextEdit *>("txtGuida")->toPlainText();
        // Nine paragraphs separated by blank lines.
        QCOMPARE(help.split("\n\n").size(), 9);
        QVERIFY(help.startsWith("L'applicazione Registrazione ricevute bollette è l'ambiente di lavoro in cui "
                                "archiviare tutti i dati relativi alle bollette pagate o da pagare."));
    });
    click("btnGuida");
    QCOMPARE(fx->rec->modalWindows, (QStringList{"frmAllegaCartella", "frmGuida"}));
    QCOMPARE(BolletteGuida::windowParagraphs().size(), 9);
    const QStringList begins = {"Per inserire una scheda in archivio, bisogna fare clic sul pulsante Nuovo",
                                "Per allegare una foto della ricevuta della bolletta, si può acquisirne l'immagine "
                                "con la propria WebCam",
                                "La foto abbinata alla scheda viene ridotta in scala automaticamente",
                                "A ciascuna scheda è possibile allegare non solo una foto",
                                "Il pulsante Duplica serve a registrare più velocemente una nuova bolletta",
                                "Il software può gestire utenze domestiche intestate a persone diverse.",
                                "Quando si compila la scheda di una bolletta bisogna indicare con quanti giorni di "
                                "anticipo si desidera essere avvisati",
                                "La scheda di ciascuna bolletta può essere visualizzata in anteprima o stampata su "
                                "carta con o senza foto."};
    // Paragraph 0 is the opening one checked in the viewer, and begins[i] must start paragraph i +
    // 1.
    for (int i = 0; i < begins.size(); ++i)
        QVERIFY2(BolletteGuida::windowParagraphs().at(i + 1).startsWith(begins.at(i)), qPrintable(begins.at(i)));
}

void TestBolletta::secondaryWindows()
{
    // Only the search window gets a script; the next three windows open with none queued.
    fx->rec->modalScripts.enqueue([](QWidget *s) {
        QCOMPARE(s->findChild<QLabel *>("lblMemory")->text(), QString("bolletta"));
    });
    click("btnTrova");
    click("btnScadenze");
    click("btnScadute");
    click("btnEsporta");
    offerPicture("foto.jpg", picture(QSize(50, 40), Qt::red));
    click("btnCaricaFoto");
    // The two scripts are queued after the first windows have opened, so they reach the preview
    // and the print window, each showing the loaded photograph in imgLogo.
    for (int i = 0; i < 2; ++i)  // the preview, then the print window
        fx->rec->modalScripts.enqueue([](QWidget *s) {
            auto *logo = s->findChild<PhotoBox *>("imgLogo");
            QVERIFY(looksLike(logo->image(), QSize(50, 40), Qt::red));
        });
    click("btnAnteprima");
    click("btnStampa");
    // Every command opened its window, in click order.
    QCOMPARE(fx->rec->modalWindows, (QStringList{"frmTrovaBollette", "frmSospesi", "frmScadute", "frmExpBollette",
                                                 "frmAnteprimaPrev", "frmStampaBol"}));
}

void TestBolletta::exitShowsStartMenu()
{
    set("txtNote", "non salvata");
    click("btnEsci");
    QVERIFY(!w->isVisible());
    QVERIFY(menu->isVisible());
    // Exit asks nothing about the unsaved note and writes no archive.
    QVERIFY(messages().isEmpty());
    QVERIFY(!QFile::exists(fx->path("Bollette.pro")));
}

QTEST_MAIN(TestBolletta)
#include "tst_bolletta.moc"
