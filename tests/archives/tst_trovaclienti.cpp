// The contacts search window and contact picker, driven as the user drives them.
#include "ContactsFixture.h"
#include "archives/contacts/ContactsWindows.h"
#include "archives/contacts/TrovaClienti.h"
#include "widgets/FieldRules.h"
#include "core/TextRules.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace ContactsFixture;
using TestSupport::Fixture;

namespace {

// The criteria as typed: component, text.
using Typed = QList<QPair<QString, QString>>;

// The names at the head of the listed lines.
QStringList names(QListView *v)
{
    // Each listed line starts with the name padded or cut to 26 characters (see lineAndCountLine),
    // so the first 26 give the name.
    QStringList r;
    for (const QString &l : lines(v))
        r.append(Text::trimCodes(l.left(26)));
    return r;
}

// Types the criteria, each arriving whole in its field, and clicks "Cerca".
void search(QWidget *w, const Typed &typed)
{
    // Each criterion is typed key by key, and the check confirms it arrived whole before the
    // search starts.
    for (const auto &t : typed) {
        auto *edit = w->findChild<QLineEdit *>(t.first);
        TestSupport::typeInto(edit, t.second);
        QCOMPARE(edit->text(), t.second);
    }
    TestSupport::click(w->findChild<QPushButton *>("btnCerca"));
}

// Runs the search window with `tag` as its caller does, and `script` while it is shown.
void runSearch(Fixture &fx, const QString &tag, std::function<void(QWidget *)> script)
{
    // The script is queued first because openSearch shows the window modally and returns only
    // after it has closed.
    fx.rec->modalScripts.enqueue(std::move(script));
    ContactsWindows::openSearch(nullptr, tag);
}

QList<Card> someContacts()
{
    // Four contacts stored in this order; the accented names, the euro sign and the inner blanks
    // of "x   y" test how criteria are matched.
    return {
        contact({{"Cliente", "Rossi Mario"}, {"ComuneRes", "Bologna"}, {"Recapito", "051 123456"},
                 {"Occupazione", "Impiegato"}, {"Prodotti", "Assicurazioni"}, {"Note", "cliente storico"}}),
        contact({{"Cliente", "Rossi Anna"}, {"ComuneRes", "Milano"}, {"Note", "nuova"},
                 {"Prodotti", QStringLiteral("polizza perché € vita")}}),
        contact({{"Cliente", "Bianchi Luca"}, {"ComuneRes", "Bologna"}, {"Note", "x   y"}}),
        contact({{"Cliente", QStringLiteral("perè giulia")}, {"ComuneRes", QStringLiteral("Forlì")}}),
    };
}

// A window of the events archive as the picker sees it: four fields that the tags
// "organizzatore" and "contatto" write.
class FakeRegistro : public QWidget {
public:
    FakeRegistro()
    {
        // Only these four fields exist, so any picker write elsewhere would find no target.
        for (const char *n : {"txtOrganizzatore", "txtRecapitoOrg", "txtContatto", "txtRecapitoCon"}) {
            auto *e = new QLineEdit(this);
            e->setObjectName(QString::fromLatin1(n));
        }
    }
};

}  // namespace

class TestTrovaClienti : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void windowAndNames();
    void criteria_data();
    void criteria();
    void lineAndCountLine();
    void waitingNoticeOnPress();
    void emptyArchiveIsCreated();
    void findAndPrint();
    void doubleClickLoadsCardIntoClienti();
    void identicalLinesLoadTheLater();
    void picker_data();
    void picker();
};

void TestTrovaClienti::initTestCase()
{
    // The fake events window is registered, created and given the object name "frmRegistro", so
    // that picker() can look it up with WindowRegistry::find.
    WindowRegistry::add("TfrmRegistro", "frmRegistro", []() -> QWidget * { return new FakeRegistro; });
    QWidget *reg = WindowRegistry::create(QStringLiteral("TfrmRegistro"));
    QVERIFY(reg);
    reg->setObjectName(QStringLiteral("frmRegistro"));
    QVERIFY(contactsWindow());
}

void TestTrovaClienti::windowAndNames()
{
    Fixture fx;
    runSearch(fx, QStringLiteral("clienti"), [](QWidget *w) {
        QCOMPARE(w->objectName(), QString("frmTrovaClienti"));
        QCOMPARE(w->windowTitle(), QString(" Trova contatti in archivio"));
        // On opening, the start panel shows, the results container is hidden, and the waiting
        // notice is hidden.
        QVERIFY(w->findChild<QWidget *>("panAvvio")->isVisible());
        QVERIFY(!w->findChild<QWidget *>("panContainer")->isVisible());
        QCOMPARE(w->findChild<QLabel *>("lblMemory")->text(), QString("clienti"));
        QVERIFY(w->findChild<QLabel *>("lblAttendere")->isHidden());
        const QStringList criteria = {"txtCliente", "txtComuneRes", "txtPartitaIva", "txtCodFisc",
                                      "txtDocumento", "txtOccupazione", "txtProdotti", "txtZona",
                                      "txtQuestioni", "txtNote"};
        for (const QString &c : criteria) {
            QVERIFY2(w->findChild<QLineEdit *>(c), qPrintable(c));
            // Each criterion has a companion widget whose name swaps the "txt" prefix for "eff",
            // e.g. txtCliente and effCliente.
            QVERIFY2(w->findChild<QWidget *>("eff" + c.mid(3)), qPrintable(c));
        }
        QCOMPARE(w->findChild<QPushButton *>("btnCerca")->text(), QString("Cerca"));
        QCOMPARE(w->findChild<QPushButton *>("btnAnnulla")->text(), QString("Chiudi"));
        TestSupport::click(w->findChild<QPushButton *>("btnAnnulla"));
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(fx.rec->modalWindows, QStringList({"frmTrovaClienti"}));
}

void TestTrovaClienti::criteria_data()
{
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QString>("counted");
    const QString pere = QStringLiteral("perè giulia");
    // The list is sorted by name without regard to case: "perè giulia" falls between "Bianchi
    // Luca" and "Rossi Anna", though the cards were stored in another order. The third column is
    // the number of non-blank criteria.
    QTest::newRow("no criteria") << Typed{}
                                 << QStringList({"Bianchi Luca", pere, "Rossi Anna", "Rossi Mario"}) << "0";
    QTest::newRow("surname and town")
        << Typed{{"txtCliente", "rossi"}, {"txtComuneRes", "BOLOGNA"}} << QStringList({"Rossi Mario"}) << "2";
    QTest::newRow("capitals find small letters") << Typed{{"txtCliente", "GIULIA"}} << QStringList({pere}) << "1";
    // Capitals fold to small letters for plain letters only: "PERÈ" finds nothing, while "PERè"
    // finds "perè giulia".
    QTest::newRow("accented capital does not fold")
        << Typed{{"txtCliente", QStringLiteral("PERÈ")}} << QStringList() << "1";
    QTest::newRow("accented small") << Typed{{"txtCliente", QStringLiteral("PERè")}} << QStringList({pere}) << "1";
    // Accented letters and the euro sign are matched as typed inside the products field.
    QTest::newRow("accents and euro typed") << Typed{{"txtProdotti", QStringLiteral("Perché € vita")}}
                                            << QStringList({"Rossi Anna"}) << "1";
    // The criterion keeps its trailing blank, which both names have after "Rossi"; Bianchi Luca is
    // left out.
    QTest::newRow("as typed, trailing blank")
        << Typed{{"txtCliente", "rossi "}} << QStringList({"Rossi Anna", "Rossi Mario"}) << "1";
    // A criterion of blanks counts neither in the number of criteria nor in the matches: it
    // cannot let through a card that fails the real criterion.
    QTest::newRow("blank criterion beside a real one")
        << Typed{{"txtCliente", "rossi"}, {"txtNote", "   "}} << QStringList({"Rossi Anna", "Rossi Mario"}) << "1";
    QTest::newRow("blank criterion alone")
        << Typed{{"txtNote", "   "}} << QStringList({"Bianchi Luca", pere, "Rossi Anna", "Rossi Mario"}) << "0";
    QTest::newRow("nothing found") << Typed{{"txtZona", "nord"}} << QStringList() << "1";
}

void TestTrovaClienti::criteria()
{
    QFETCH(Typed, typed);
    QFETCH(QStringList, found);
    QFETCH(QString, counted);
    Fixture fx;
    writeContacts(fx, someContacts());
    runSearch(fx, QStringLiteral("clienti"), [&](QWidget *w) {
        // After a search the results container replaces the start panel, and lblTrovate counts the
        // listed cards.
        search(w, typed);
        QVERIFY(w->findChild<QWidget *>("panContainer")->isVisible());
        QVERIFY(!w->findChild<QWidget *>("panAvvio")->isVisible());
        QCOMPARE(names(w->findChild<QListView *>("lstRecords")), found);
        QCOMPARE(w->findChild<QLabel *>("lblConta")->text(), counted);
        QCOMPARE(w->findChild<QLabel *>("lblTrovate")->text(),
                 QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(found.size()));
    });
    // No message appears, even for a search that finds nothing.
    QVERIFY(fx.rec->messages.isEmpty());
}

void TestTrovaClienti::lineAndCountLine()
{
    Fixture fx;
    // The second contact's name exceeds 26 characters and its phone exceeds 15, to check that both
    // are cut to their column width.
    writeContacts(fx, {someContacts().first(),
                       contact({{"Cliente", "Un nome molto lungo che supera le ventisei lettere"},
                                {"Recapito", "0123456789012345678"}, {"Note", "fine"}})});
    runSearch(fx, QStringLiteral("clienti"), [&](QWidget *w) {
        search(w, {});
        // The line layout: name padded to 26, "  Tel. " and phone padded to 15, "  " and
        // occupation padded to 25, "  Prod. " and products padded to 30, "  " and the notes as
        // they are; empty fields become blanks of the same width.
        const QString first = QStringLiteral("Rossi Mario               ") + "  Tel. " + "051 123456     " +
                              "  " + "Impiegato                " + "  Prod. " +
                              "Assicurazioni                 " + "  " + "cliente storico";
        const QString second = QStringLiteral("Un nome molto lungo che su") + "  Tel. " + "012345678901234" +
                               "  " + QString(25, ' ') + "  Prod. " + QString(30, ' ') + "  " + "fine";
        QCOMPARE(lines(w->findChild<QListView *>("lstRecords")), QStringList({first, second}));
        QCOMPARE(w->findChild<QLabel *>("lblTrovate")->text(), QString("Il presente riepilogo contiene 2 schede."));
    });
}

void TestTrovaClienti::waitingNoticeOnPress()
{
    Fixture fx;
    writeContacts(fx, someContacts());
    runSearch(fx, QStringLiteral("clienti"), [&](QWidget *w) {
        auto *cerca = w->findChild<QPushButton *>("btnCerca");
        auto *notice = w->findChild<QLabel *>("lblAttendere");
        // The notice shows as soon as the button is pressed and the search waits for the release;
        // after the release the notice is gone and the results are shown.
        QTest::mousePress(cerca, Qt::LeftButton, Qt::NoModifier, cerca->rect().center());
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), QString("Ricerca schede in corso. Attendere..."));
        QTest::mouseRelease(cerca, Qt::LeftButton, Qt::NoModifier, cerca->rect().center());
        QVERIFY(!notice->isVisible());
        QVERIFY(w->findChild<QWidget *>("panContainer")->isVisible());
    });
}

void TestTrovaClienti::emptyArchiveIsCreated()
{
    Fixture fx;
    // The contacts archive does not exist before the search.
    QVERIFY(!QFile::exists(fx.path("Contatti.pro")));
    runSearch(fx, QStringLiteral("clienti"), [&](QWidget *w) {
        search(w, {{"txtCliente", "rossi"}});
        QCOMPARE(w->findChild<QListView *>("lstRecords")->model()->rowCount(), 0);
        QCOMPARE(w->findChild<QLabel *>("lblTrovate")->text(), QString("Il presente riepilogo contiene 0 schede."));
    });
    // Searching a missing archive lists nothing and leaves an empty Contatti.pro behind.
    QVERIFY(QFileInfo(fx.path("Contatti.pro")).isFile());
    QCOMPARE(QFileInfo(fx.path("Contatti.pro")).size(), 0);
}

void TestTrovaClienti::findAndPrint()
{
    Fixture fx;
    writeContacts(fx, someContacts());
    runSearch(fx, QStringLiteral("clienti"), [&](QWidget *w) {
        search(w, {});
        auto *lst = w->findChild<QListView *>("lstRecords");
        // "ROSSI" is found in rows 2 and 3 of the sorted list; each press moves to the next match,
        // and after the last it starts again at row 2.
        QTest::keyClicks(w->findChild<QLineEdit *>("txtTrova"), "ROSSI");
        TestSupport::click(w->findChild<QPushButton *>("btnTrova"));
        QCOMPARE(lst->selectionModel()->selectedRows().value(0).row(), 2);
        TestSupport::click(w->findChild<QPushButton *>("btnTrova"));
        QCOMPARE(lst->selectionModel()->selectedRows().value(0).row(), 3);
        TestSupport::click(w->findChild<QPushButton *>("btnTrova"));
        QCOMPARE(lst->selectionModel()->selectedRows().value(0).row(), 2);
        // Printing covers the whole list, not only the selected line, since both the first-sorted
        // and other names appear in the recorded text.
        TestSupport::click(w->findChild<QPushButton *>("btnStampa"));
    });
    QCOMPARE(fx.rec->printed.size(), 1);
    const QString printed = fx.rec->printedText.first();
    QVERIFY2(printed.contains("Riepilogo contatti"), qPrintable(printed));
    QVERIFY(printed.contains("Rossi Mario"));
    QVERIFY(printed.contains(QStringLiteral("perè giulia")));
}

void TestTrovaClienti::doubleClickLoadsCardIntoClienti()
{
    Fixture fx;
    Card wanted = contact({{"Cliente", "Varani Ottavio"}, {"DataNasc", "14/03/1952"},
                           {"ComuneNasc", "Busseto"}, {"ProvNasc", "PR"}, {"Email", "ov@example.it"},
                           {"Note", "  nota  "}, {"File01", "/home/varani/atto.pdf"}, {"Desc03", "Ricevuta"}});
    // The recall flag is set on the stored card to check that flags load into the check box too.
    wanted.setFlag(Contatto::layout().at("Ricontatta"), true);
    writeContacts(fx, {someContacts().first(), wanted, someContacts().at(1)});

    QWidget *clienti = contactsWindow();
    clienti->show();
    auto *cliente = clienti->findChild<QLineEdit *>("txtCliente");
    // Text typed by hand must be replaced by the loaded card.
    QTest::keyClicks(cliente, "scritto a mano");
    fx.rec->modalScripts.enqueue([&](QWidget *w) {
        // Opened from the contacts window, the search carries the "clienti" tag.
        QCOMPARE(w->findChild<QLabel *>("lblMemory")->text(), QString("clienti"));
        search(w, {{"txtCliente", "varani"}});
        auto *lst = w->findChild<QListView *>("lstRecords");
        QCOMPARE(lst->model()->rowCount(), 1);
        doubleClickRow(lst, 0);
        QVERIFY(!w->isVisible());
    });
    TestSupport::click(clienti->findChild<QWidget *>("cmdTrova"));
    QCOMPARE(fx.rec->modalWindows, QStringList({"frmTrovaClienti"}));
    // The double click loads every field of the wanted card, shows the note without its
    // surrounding blanks, ticks the flag, fills the attachment labels, and sets lblPosizione to 2,
    // its place in the file.
    QCOMPARE(cliente->text(), QString("Varani Ottavio"));
    QCOMPARE(clienti->findChild<QLineEdit *>("txtComuneNasc")->text(), QString("Busseto"));
    QCOMPARE(clienti->findChild<QLineEdit *>("txtEmail")->text(), QString("ov@example.it"));
    QCOMPARE(FieldRules::textOf(clienti->findChild<QWidget *>("txtNote")), QString("nota"));
    QVERIFY(clienti->findChild<QCheckBox *>("chkRicontatta")->isChecked());
    QCOMPARE(clienti->findChild<QLabel *>("lblFile01")->text(), QString("/home/varani/atto.pdf"));
    QCOMPARE(clienti->findChild<QLabel *>("lblDesc03")->text(), QString("Ricevuta"));
    QCOMPARE(clienti->findChild<QLabel *>("lblPosizione")->text(), QString("2"));
    clienti->hide();
}

void TestTrovaClienti::identicalLinesLoadTheLater()
{
    Fixture fx;
    const Fields same = {{"Cliente", "Neri Carlo"}, {"Recapito", "333"}, {"Note", "doppio"}};
    // Two cards identical in every listed column differ only in e-mail, and another card is stored
    // between them, at positions 1 and 3.
    Card first = contact(same), later = contact(same);
    first.setText("Email", "prima@example.it");
    later.setText("Email", "dopo@example.it");
    writeContacts(fx, {first, someContacts().first(), later});
    QWidget *clienti = contactsWindow();
    for (int row : {0, 1}) {
        // Clearing the e-mail before each run makes the check below see the fresh load and not the
        // previous one.
        clienti->findChild<QLineEdit *>("txtEmail")->clear();
        runSearch(fx, QStringLiteral("clienti"), [&](QWidget *w) {
            search(w, {{"txtCliente", "neri"}});
            auto *lst = w->findChild<QListView *>("lstRecords");
            QCOMPARE(lst->model()->rowCount(), 2);
            QCOMPARE(lines(lst).at(0), lines(lst).at(1));
            doubleClickRow(lst, row);
        });
        // Whichever of the two identical lines is double-clicked, the later card, at position 3,
        // is loaded.
        QCOMPARE(clienti->findChild<QLineEdit *>("txtEmail")->text(), QString("dopo@example.it"));
        QCOMPARE(clienti->findChild<QLabel *>("lblPosizione")->text(), QString("3"));
    }
}

void TestTrovaClienti::picker_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QStringList>("written");
    // The tag picks which pair of event fields receives name and phone; it is trimmed but its case
    // counts, and any other tag writes nothing.
    QTest::newRow("organizzatore") << "organizzatore" << QStringList({"txtOrganizzatore", "txtRecapitoOrg"});
    QTest::newRow("contatto") << "contatto" << QStringList({"txtContatto", "txtRecapitoCon"});
    QTest::newRow("tag trimmed") << "  contatto " << QStringList({"txtContatto", "txtRecapitoCon"});
    QTest::newRow("case counts") << "Contatto" << QStringList();
    QTest::newRow("unknown tag") << "ignoto" << QStringList();
    QTest::newRow("another archive's tag") << "referti" << QStringList();
}

void TestTrovaClienti::picker()
{
    QFETCH(QString, tag);
    QFETCH(QStringList, written);
    Fixture fx;
    // The name is stored with blanks and is written to the event field trimmed.
    writeContacts(fx, {contact({{"Cliente", " Gialli Rita "}, {"Recapito", "0543 11"}, {"Zona", "Nord"}})});
    QWidget *registro = WindowRegistry::find(QStringLiteral("frmRegistro"));
    QVERIFY(registro);
    const QStringList all = {"txtOrganizzatore", "txtRecapitoOrg", "txtContatto", "txtRecapitoCon"};
    // Every event field starts as "prima", so any field still reading it was not written.
    for (const QString &n : all)
        registro->findChild<QLineEdit *>(n)->setText("prima");
    auto *clientiName = contactsWindow()->findChild<QLineEdit *>("txtCliente");
    clientiName->setText("invariato");

    bool closed = false;
    // The window closes after the double click for every tag, including those that write nothing.
    runSearch(fx, tag, [&](QWidget *w) {
        search(w, {});
        doubleClickRow(w->findChild<QListView *>("lstRecords"), 0);
        closed = !w->isVisible();
    });
    QVERIFY(closed);
    for (const QString &n : all) {
        // Unwritten fields keep "prima"; written phone fields get the stored phone and written
        // name fields the trimmed name.
        const QString expected = !written.contains(n) ? QString("prima")
                                 : n.startsWith("txtRecapito") ? QString("0543 11")
                                                               : QString("Gialli Rita");
        QCOMPARE(registro->findChild<QLineEdit *>(n)->text(), expected);
    }
    // A picker never loads the card into the contacts window.
    QCOMPARE(clientiName->text(), QString("invariato"));
}

QTEST_MAIN(TestTrovaClienti)
#include "tst_trovaclienti.moc"
