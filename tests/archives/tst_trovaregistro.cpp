// The events search window, opened from the events window and driven as the user drives it.
#include "EventsFixture.h"
#include "archives/events/TrovaRegistro.h"
#include "core/TextRules.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <functional>

using namespace EventsFixture;
using TestSupport::Fixture;

namespace {

using Typed = QList<QPair<QString, QString>>;

// Opens the search from the events window's command, running `script` while it is shown.
void runSearch(Fixture &fx, std::function<void(QWidget *)> script)
{
    // Queued before the click opens the search window, so the script runs once that window is
    // shown.
    fx.rec->modalScripts.enqueue(std::move(script));
    TestSupport::click(eventsWindow()->findChild<QWidget *>("cmdTrova"));
}

// Types the criteria and clicks "Cerca".
void search(QWidget *w, const Typed &typed)
{
    // Types the criteria key by key, then checks that each edit holds exactly the text typed. A
    // change made while typing fails here, not later as a wrong list.
    for (const auto &t : typed) {
        auto *edit = w->findChild<QLineEdit *>(t.first);
        TestSupport::typeInto(edit, t.second);
        QCOMPARE(edit->text(), t.second);
    }
    TestSupport::click(w->findChild<QPushButton *>("btnCerca"));
}

// Makes the shown window the active one, so that focus changes reach its fields.
void activate(QWidget *w)
{
    // Focus checks and the frames shown on focus depend on the window being active.
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// The name of the search window's focus widget, or empty when nothing has focus.
QString focused(QWidget *w) { return w->focusWidget() ? w->focusWidget()->objectName() : QString(); }

// The titles at the head of the listed lines.
QStringList titles(QListView *v)
{
    // Each line's first 44 characters are the title column (see lineAndCountLine). They are passed
    // through Text::trimCodes before comparing.
    QStringList r;
    for (const QString &l : lines(v))
        r.append(Text::trimCodes(l.left(44)));
    return r;
}

// Four event cards written in an order other than the listed one. The criteria rows expect
// "assemblea soci", "Città è cultura", "Convegno Storia" and "Fiera del libro", that is, titles in
// alphabetical order ignoring letter case.
QList<Card> someEvents()
{
    return {
        eventCard({{"Titolo", "Fiera del libro"}, {"Tipologia", "Commerciale"}, {"DataInizio", "12/05/2014"},
                   {"Organizzatore", "Comune"}, {"Sede", "Padiglione 3"}, {"Note", "ingresso libero"}}),
        eventCard({{"Titolo", "Convegno Storia"}, {"Tipologia", "Culturale"}, {"Materie", "Storia moderna"},
                   {"DataInizio", "03/03/2015"}, {"Relatori", "Prof. Neri"}, {"Collaboratori", "Studenti"}}),
        eventCard({{"Titolo", "assemblea soci"}, {"Tipologia", "Politico"}, {"DataInizio", "20/11/2014"},
                   {"Contatto", "Anna Bianchi"}, {"Note", "x   y"}}),
        eventCard({{"Titolo", QStringLiteral("Città è cultura")}, {"DataInizio", "01/03/2015"}}),
    };
}

}  // namespace

// Each test builds its own Fixture. The events window from eventsWindow() is the same across
// tests.
class TestTrovaRegistro : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void windowAndNames();
    void criteria_data();
    void criteria();
    void lineAndCountLine();
    void emptyArchiveIsCreated();
    void findAndPrint();
    void doubleClickLoadsTheEvent();
    void doubleClickLoadsOnlyListedEvents();
    void otherTagsLoadNothing();
};

// Stops the run at once if the events window is missing.
void TestTrovaRegistro::initTestCase() { QVERIFY(eventsWindow()); }

// Checks the window as it opens: start panel shown, result panel hidden, tag "registro". Focusing
// each edit shows its frame 4 pixels larger on each side, so an edit at (10,10) sized 100×20 gives
// a frame at (6,6) sized 108×28. Annulla closes the window.
void TestTrovaRegistro::windowAndNames()
{
    Fixture fx;
    runSearch(fx, [](QWidget *w) {
        QCOMPARE(w->objectName(), QString("frmTrovaRegistro"));
        QCOMPARE(w->windowTitle(), QString(" Trova eventi in archivio"));
        QVERIFY(w->findChild<QWidget *>("panAvvio")->isVisible());
        QVERIFY(!w->findChild<QWidget *>("panContainer")->isVisible());
        QCOMPARE(w->findChild<QLabel *>("lblMemory")->text(), QString("registro"));
        activate(w);
        // The rectangles are numbered after the labels of the panel, not after the criteria.
        const QList<QPair<const char *, const char *>> rectangles = {
            {"txtTitolo", "effCampo01"},     {"txtTipologia", "effCampo02"},  {"txtMaterie", "effCampo09"},
            {"txtRelatori", "effCampo10"},   {"txtDataInizio", "effCampo05"}, {"txtOrganizzatore", "effCampo06"},
            {"txtContatto", "effCampo07"},   {"txtSede", "effCampo08"},       {"txtCollaboratori", "effCampo03"},
            {"txtNote", "effCampo04"}};
        for (const auto &r : rectangles) {
            auto *edit = w->findChild<QLineEdit *>(r.first);
            QVERIFY2(edit, r.first);
            auto *eff = w->findChild<QFrame *>(r.second);
            QVERIFY2(eff, r.second);
            edit->setFocus();
            QVERIFY2(eff->isVisible(), r.second);
            QCOMPARE(eff->geometry(), edit->geometry().adjusted(-4, -4, 4, 4));
        }
        // Counting every "eff" frame shows there are exactly the ten checked above.
        QCOMPARE(w->findChildren<QFrame *>(QRegularExpression("^eff")).size(), 10);
        TestSupport::click(w->findChild<QPushButton *>("btnAnnulla"));
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(fx.rec->modalWindows, QStringList({"frmTrovaRegistro"}));
}

// The expected titles are in list order, alphabetical ignoring case, whatever order the cards were
// written in.
void TestTrovaRegistro::criteria_data()
{
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QStringList>("found");
    const QString citta = QStringLiteral("Città è cultura");
    QTest::newRow("no criteria") << Typed{}
                                 << QStringList({"assemblea soci", citta, "Convegno Storia", "Fiera del libro"});
    // "2014" matches start dates 12/05/2014 and 20/11/2014, and no others.
    QTest::newRow("start date by year") << Typed{{"txtDataInizio", "2014"}}
                                        << QStringList({"assemblea soci", "Fiera del libro"});
    QTest::newRow("start date by month") << Typed{{"txtDataInizio", "03/2015"}}
                                         << QStringList({citta, "Convegno Storia"});
    QTest::newRow("capitals find small letters") << Typed{{"txtTitolo", "ASSEMBLEA"}} << QStringList({"assemblea soci"});
    // "ASSEMBLEA" finds "assemblea soci", but "CITTÀ" does not find "Città": case folding does not
    // reach the accented letter.
    QTest::newRow("accented capital is another letter") << Typed{{"txtTitolo", QStringLiteral("CITTÀ")}}
                                                         << QStringList();
    QTest::newRow("two criteria") << Typed{{"txtDataInizio", "2015"}, {"txtMaterie", "storia"}}
                                  << QStringList({"Convegno Storia"});
    // "x " matches "x   y" because a blank follows x. "libero " fails because "ingresso libero"
    // ends with no blank.
    QTest::newRow("trailing blank") << Typed{{"txtNote", "x "}} << QStringList({"assemblea soci"});
    QTest::newRow("trailing blank, no match") << Typed{{"txtNote", "libero "}} << QStringList();
    QTest::newRow("every criterion") << Typed{{"txtTitolo", "fiera"}, {"txtTipologia", "comm"},
                                              {"txtOrganizzatore", "comune"}, {"txtSede", "3"},
                                              {"txtNote", "libero"}}
                                     << QStringList({"Fiera del libro"});
    QTest::newRow("people") << Typed{{"txtRelatori", "neri"}, {"txtCollaboratori", "stud"}}
                            << QStringList({"Convegno Storia"});
    QTest::newRow("contact") << Typed{{"txtContatto", "bianchi"}} << QStringList({"assemblea soci"});
}

// Each row runs on its own Fixture holding the four events. No message may be raised.
void TestTrovaRegistro::criteria()
{
    QFETCH(Typed, typed);
    QFETCH(QStringList, found);
    Fixture fx;
    writeEvents(fx, someEvents());
    runSearch(fx, [&](QWidget *w) {
        search(w, typed);
        QVERIFY(w->findChild<QWidget *>("panContainer")->isVisible());
        QCOMPARE(titles(w->findChild<QListView *>("lstRecords")), found);
    });
    QVERIFY(fx.rec->messages.isEmpty());
}

// The title column is 44 wide: "Cena" is padded with 40 blanks, while the long title is cut after
// its 44th character, dropping "antica". Dates take 10 columns. Info (the contact) takes 28,
// "Carla Verdi" being 11 plus 17 blanks. Tel takes 15, 11 plus 4. The last column, Quota, is
// trimmed and not padded. "Cena" comes first alphabetically. lblConta is "0" with no criteria.
void TestTrovaRegistro::lineAndCountLine()
{
    Fixture fx;
    const QString longTitle = QString("Rassegna internazionale di musica da camera ") + "antica";
    writeEvents(fx, {eventCard({{"Titolo", longTitle}, {"DataInizio", "01/06/2026"}, {"DataFine", "03/06/2026"},
                                {"Contatto", "Carla Verdi"}, {"RecapitoCon", "340 1234567"}, {"Quota", " 15,00 "}}),
                     eventCard({{"Titolo", "Cena"}})});
    runSearch(fx, [&](QWidget *w) {
        search(w, {});
        auto *lst = w->findChild<QListView *>("lstRecords");
        QCOMPARE(lines(lst), QStringList({
            QString("Cena") + QString(40, ' ') + "  Da: " + QString(10, ' ') + "  A: " + QString(10, ' ') +
                "  Info: " + QString(28, ' ') + "  Tel. " + QString(15, ' ') + QStringLiteral("  Quota: € "),
            longTitle.left(44) + "  Da: 01/06/2026  A: 03/06/2026  Info: Carla Verdi" + QString(17, ' ') +
                "  Tel. 340 1234567    " + QStringLiteral("  Quota: € 15,00"),
        }));
        QCOMPARE(w->findChild<QLabel *>("lblTrovate")->text(), QString("Il presente riepilogo contiene 2 schede."));
        QCOMPARE(w->findChild<QLabel *>("lblConta")->text(), QString("0"));
        QCOMPARE(focused(w), QString("txtTrova"));
    });
}

// With no events written, the search leaves an empty Eventi.pro and shows 0 cards without a
// message.
void TestTrovaRegistro::emptyArchiveIsCreated()
{
    Fixture fx;
    runSearch(fx, [&](QWidget *w) {
        search(w, {{"txtTitolo", "nulla"}});
        QCOMPARE(w->findChild<QLabel *>("lblTrovate")->text(), QString("Il presente riepilogo contiene 0 schede."));
    });
    QCOMPARE(QFileInfo(fx.path("Eventi.pro")).size(), 0);
    QVERIFY(fx.rec->messages.isEmpty());
}

// In list order, "STORIA" first lands on row 2, "Convegno Storia", after "assemblea soci" and
// "Città è cultura". Stampa then prints once, with the heading and the listed lines.
void TestTrovaRegistro::findAndPrint()
{
    Fixture fx;
    writeEvents(fx, someEvents());
    runSearch(fx, [&](QWidget *w) {
        search(w, {});
        auto *lst = w->findChild<QListView *>("lstRecords");
        TestSupport::typeInto(w->findChild<QLineEdit *>("txtTrova"), "STORIA");
        TestSupport::click(w->findChild<QPushButton *>("btnTrova"));
        QCOMPARE(lst->currentIndex().row(), 2);
        TestSupport::click(w->findChild<QPushButton *>("btnStampa"));
    });
    QCOMPARE(fx.rec->printed.size(), 1);
    QVERIFY(fx.rec->printedText.first().contains("Riepilogo eventi programmati"));
    QVERIFY(fx.rec->printedText.first().contains("Convegno Storia"));
}

// The listed card is the second one written, so lblPosizione is "2". Note, typed beforehand, comes
// back empty because the card has none. chkCompleto is set from the stored "Sì", and the file
// label and its description are loaded too.
void TestTrovaRegistro::doubleClickLoadsTheEvent()
{
    Fixture fx;
    Card full = eventCard({{"Titolo", "Fiera del libro"}, {"Quota", "5,00"}, {"Posti", "300"},
                           {"Completo", QStringLiteral("Sì")}, {"File02", "/doc/pianta.pdf"},
                           {"Desc02", "pianta"}, {"Iban", "IT60X"}});
    writeEvents(fx, {eventCard({{"Titolo", "Altro"}}), full});
    QWidget *registro = eventsWindow();
    registro->findChild<QLineEdit *>("txtNote")->setText("scritto prima");
    registro->findChild<QCheckBox *>("chkCompleto")->setChecked(false);
    runSearch(fx, [&](QWidget *w) {
        search(w, {{"txtTitolo", "fiera"}});
        auto *lst = w->findChild<QListView *>("lstRecords");
        QCOMPARE(lst->model()->rowCount(), 1);
        doubleClickRow(lst, 0);
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(registro->findChild<QLineEdit *>("txtTitolo")->text(), QString("Fiera del libro"));
    QCOMPARE(registro->findChild<QLineEdit *>("txtNote")->text(), QString());
    QCOMPARE(registro->findChild<QLineEdit *>("txtQuota")->text(), QString("5,00"));
    QCOMPARE(registro->findChild<QLineEdit *>("txtPosti")->text(), QString("300"));
    QCOMPARE(registro->findChild<QLineEdit *>("txtIban")->text(), QString("IT60X"));
    QVERIFY(registro->findChild<QCheckBox *>("chkCompleto")->isChecked());
    QCOMPARE(registro->findChild<QLabel *>("lblFile02")->text(), QString("/doc/pianta.pdf"));
    QCOMPARE(registro->findChild<QLabel *>("lblDesc02")->text(), QString("pianta"));
    QCOMPARE(registro->findChild<QLabel *>("lblPosizione")->text(), QString("2"));
    QVERIFY(fx.rec->messages.isEmpty());
}

// The first search lists only the card with "mattina", and loading it gives position 1.
void TestTrovaRegistro::doubleClickLoadsOnlyListedEvents()
{
    Fixture fx;
    // Two events with the same line; only the first has the note searched for. The listed line
    // stands for the first, and the second, which the search left out, is never loaded.
    const Fields same = {{"Titolo", "Corso base"}, {"DataInizio", "01/02/2026"}, {"Contatto", "Ugo"},
                         {"RecapitoCon", "051"}, {"Quota", "10,00"}};
    Card listed = eventCard(same), left = eventCard(same);
    listed.setText("Note", "mattina");
    left.setText("Note", "sera");
    writeEvents(fx, {listed, left});
    QWidget *registro = eventsWindow();
    runSearch(fx, [&](QWidget *w) {
        search(w, {{"txtNote", "mattina"}});
        auto *lst = w->findChild<QListView *>("lstRecords");
        QCOMPARE(lst->model()->rowCount(), 1);
        doubleClickRow(lst, 0);
    });
    QCOMPARE(registro->findChild<QLineEdit *>("txtNote")->text(), QString("mattina"));
    QCOMPARE(registro->findChild<QLabel *>("lblPosizione")->text(), QString("1"));

    // With both listed, the identical lines stand for the later card.
    runSearch(fx, [&](QWidget *w) {
        search(w, {});
        auto *lst = w->findChild<QListView *>("lstRecords");
        QCOMPARE(lst->model()->rowCount(), 2);
        // Row 0 holds the first of the two identical lines.
        doubleClickRow(lst, 0);
    });
    QCOMPARE(registro->findChild<QLineEdit *>("txtNote")->text(), QString("sera"));
    // Position 2 and note "sera" show that the second card was loaded.
    QCOMPARE(registro->findChild<QLabel *>("lblPosizione")->text(), QString("2"));
}

// The events window's title is set first, so any load would show as a change. Each tag is set on
// the window that runSecondary opens.
void TestTrovaRegistro::otherTagsLoadNothing()
{
    Fixture fx;
    writeEvents(fx, someEvents());
    QWidget *registro = eventsWindow();
    registro->findChild<QLineEdit *>("txtTitolo")->setText("immutato");
    // "Registro" differs from "registro" only in case, so the tag comparison is case-sensitive.
    // "clienti" and the empty tag also load nothing.
    for (const QString &tag : {QString("Registro"), QString("clienti"), QString()}) {
        // Queued before runSecondary, so the search window runs the search and double click once
        // it is shown. It must close even when nothing loads.
        fx.rec->modalScripts.enqueue([&](QWidget *w) {
            search(w, {});
            doubleClickRow(w->findChild<QListView *>("lstRecords"), 0);
            QVERIFY(!w->isVisible());
        });
        Platform::runSecondary<TfrmTrovaRegistro>(registro, [&](TfrmTrovaRegistro &w) {
            w.findChild<QLabel *>("lblMemory")->setText(tag);
        });
        QCOMPARE(registro->findChild<QLineEdit *>("txtTitolo")->text(), QString("immutato"));
    }
    // The tag is compared trimmed.
    fx.rec->modalScripts.enqueue([&](QWidget *w) {
        search(w, {});
        doubleClickRow(w->findChild<QListView *>("lstRecords"), 0);
    });
    Platform::runSecondary<TfrmTrovaRegistro>(registro, [](TfrmTrovaRegistro &w) {
        w.findChild<QLabel *>("lblMemory")->setText(" registro\t");
    });
    QCOMPARE(registro->findChild<QLineEdit *>("txtTitolo")->text(), QString("assemblea soci"));
}

QTEST_MAIN(TestTrovaRegistro)
#include "tst_trovaregistro.moc"
