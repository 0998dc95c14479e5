// The projects search window, opened from the projects window with the tag "referti" on the
// open year's file: criteria matched against the fields as stored, the line, the count, and the
// double click that loads a listed project into the projects window as it stands.
#include "ProjectsFixture.h"
#include "patterns/RecordWindow.h"
#include "widgets/FieldRules.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <functional>
#include <memory>

using namespace ProjectsFixture;
using TestSupport::Fixture;

namespace {

using Criteria = QList<QPair<const char *, QString>>;

// Three project cards. The first stores blanks around Nome and Responsabile, which lets the
// criteria rows show matching against the stored text. "Edilizia" and "edilizia civile" in Ambito
// let one criterion test letter case across two cards.
QList<Card> sample()
{
    return {
        project({{"Nome", "  Alfa  "}, {"Codice", "A-1"}, {"DataInizio", "01/02/2014"}, {"DataScade", "30/06/2014"},
                 {"Responsabile", " Rossi Mario "}, {"Recapito", "051 111"}, {"Stato", "in corso"}}),
        project({{"Nome", "Beta"}, {"Ambito", "Edilizia"}, {"Descrizione", "Nuova sede "}, {"Responsabile", "Bianchi"}}),
        project({{"Nome", "Gamma"}, {"Ambito", "edilizia civile"}, {"Obiettivi", "Consegna lavori"},
                 {"Questioni", "permessi"}}),
    };
}

}  // namespace

// Every test gets a new Fixture in init, holding the open year with the sample cards, and cleanup
// drops it. The projects window found in initTestCase is the same object for every test, so values
// set in its fields by one test can still be there in the next.
class TestTrovaProgetti : public QObject {
    Q_OBJECT

    std::unique_ptr<Fixture> fx;
    RecordWindow *referti = nullptr;

    // Reads a projects window field through FieldRules::textOf, so edits and labels such as
    // lblPosizione are read the same way.
    QString shown(const char *name) { return FieldRules::textOf(referti->findChild<QWidget *>(name)); }

    // Opens the search from the projects window's command, with `script` run while it is shown.
    void search(std::function<void(QWidget *)> script)
    {
        // Queued before the click opens the search window, so the script is waiting when that
        // window is shown. It activates the window first, so focus checks and clicks reach its
        // widgets.
        fx->rec->modalScripts.enqueue([script = std::move(script)](QWidget *s) {
            QApplication::setActiveWindow(s);
            QVERIFY(QTest::qWaitForWindowActive(s));
            script(s);
        });
        TestSupport::click(referti->findChild<QWidget *>("cmdTrova"));
    }
    // Sets each criterion's text directly, without typing it key by key.
    static void fill(QWidget *s, const QList<QPair<const char *, QString>> &criteria)
    {
        for (const auto &c : criteria)
            s->findChild<QLineEdit *>(c.first)->setText(c.second);
    }
    static QListView *list(QWidget *s) { return s->findChild<QListView *>("lstRecords"); }

private slots:
    void initTestCase();
    void init();
    void cleanup() { fx.reset(); }

    void windowAndCriteria();
    void criteria_data();
    void criteria();
    void lineAndCount();
    void doubleClickLoadsAsStored();
    void doubleClickLoadsOnlyListed();
    void otherTagLoadsNothing();
    void yearWithoutFile();
};

// The cast yields null, and the whole run stops, if the projects window is not a RecordWindow.
void TestTrovaProgetti::initTestCase()
{
    referti = qobject_cast<RecordWindow *>(projectsWindow());
    QVERIFY(referti);
}

// Each test starts from the open year holding exactly the three sample cards.
void TestTrovaProgetti::init()
{
    fx = std::make_unique<Fixture>();
    openYear(*fx);
    writeYear(*fx, sample());
}

// Checks the window as it opens. There are ten criteria edits, each with a max length of 32767 and
// a frame named after it with "eff" in place of "txt" (so "txtNome" pairs with "effNome"). Focus
// starts on txtNome, and the result panel stays hidden until a search runs.
void TestTrovaProgetti::windowAndCriteria()
{
    search([](QWidget *s) {
        QCOMPARE(s->objectName(), QString("frmTrovaProgetti"));
        QCOMPARE(s->windowTitle(), QString(" Trova progetti in archivio"));
        const QStringList names = {"txtNome", "txtCodice", "txtAmbito", "txtDescrizione", "txtDataInizio",
                                   "txtDataScade", "txtStato", "txtResponsabile", "txtObiettivi", "txtQuestioni"};
        for (const QString &n : names) {
            auto *e = s->findChild<QLineEdit *>(n);
            QVERIFY2(e, qPrintable(n));
            QCOMPARE(e->maxLength(), 32767);  // no length limit
            QVERIFY(s->findChild<QWidget *>("eff" + n.mid(3)));
        }
        QCOMPARE(QApplication::focusWidget(), s->findChild<QWidget *>("txtNome"));
        QVERIFY(!s->findChild<QWidget *>("panContainer")->isVisible());
    });
    // The search is the only modal window opened.
    QCOMPARE(fx->rec->modalWindows, QStringList({"frmTrovaProgetti"}));
}

// Each row pairs the criteria typed with the names listed, in list order. The expected lblConta is
// worked out in criteria() from the same criteria.
void TestTrovaProgetti::criteria_data()
{
    QTest::addColumn<Criteria>("typed");
    QTest::addColumn<QStringList>("names");  // the names listed, in list order
    using C = Criteria;
    QTest::newRow("none: every card") << C{} << QStringList{"  Alfa  ", "Beta", "Gamma"};
    // A criterion of blanks only is no criterion: every card is listed, and lblConta counts it as
    // 0.
    QTest::newRow("blanks only: no criterion") << C{{"txtNome", "   "}} << QStringList{"  Alfa  ", "Beta", "Gamma"};
    // "EDILIZIA" finds both "Edilizia" and "edilizia civile", so letter case is ignored.
    QTest::newRow("any letter case") << C{{"txtAmbito", "EDILIZIA"}} << QStringList{"Beta", "Gamma"};
    QTest::newRow("two criteria, both needed") << C{{"txtAmbito", "edilizia"}, {"txtNome", "gam"}}
                                               << QStringList{"Gamma"};
    QTest::newRow("two criteria, one fails") << C{{"txtAmbito", "edilizia"}, {"txtNome", "alfa"}} << QStringList{};
    // The blanks of the criterion are looked for, in the field as stored.
    QTest::newRow("trailing blank stored") << C{{"txtDescrizione", "sede "}} << QStringList{"Beta"};
    // Stored Nome is "Beta" with no trailing blank, so "Beta " finds nothing.
    QTest::newRow("trailing blank not stored") << C{{"txtNome", "Beta "}} << QStringList{};
    // "  al" finds "  Alfa  " only because the two leading blanks are kept in the stored name.
    QTest::newRow("leading blanks stored") << C{{"txtNome", "  al"}} << QStringList{"  Alfa  "};
    // "mario " matches " Rossi Mario " because the stored field has a blank after Mario.
    QTest::newRow("manager") << C{{"txtResponsabile", "mario "}} << QStringList{"  Alfa  "};
    // Dates are matched as text: "02/2014" lies inside "01/02/2014" and "/06/" inside
    // "30/06/2014".
    QTest::newRow("dates") << C{{"txtDataInizio", "02/2014"}, {"txtDataScade", "/06/"}} << QStringList{"  Alfa  "};
    QTest::newRow("state, objectives, matters")
        << C{{"txtStato", "corso"}} << QStringList{"  Alfa  "};
    QTest::newRow("objectives and matters") << C{{"txtObiettivi", "lavori"}, {"txtQuestioni", "PERMESSI"}}
                                            << QStringList{"Gamma"};
}

// A listed line starts with the trimmed name, so "  Alfa  " is checked as a line beginning with
// "Alfa". lblTrovate gives the number of lines. lblConta counts only non-blank criteria, so "two
// criteria" gives 2 and "blanks only" gives 0. No message may be raised.
void TestTrovaProgetti::criteria()
{
    QFETCH(Criteria, typed);
    QFETCH(QStringList, names);
    QStringList found;
    QString count, conta;
    search([&](QWidget *s) {
        fill(s, typed);
        TestSupport::click(s->findChild<QWidget *>("btnCerca"));
        for (const QString &l : lines(list(s)))
            found.append(l);
        count = s->findChild<QLabel *>("lblTrovate")->text();
        conta = s->findChild<QLabel *>("lblConta")->text();
    });
    QCOMPARE(found.size(), names.size());
    for (int i = 0; i < names.size(); ++i)
        QVERIFY2(found[i].startsWith(names[i].trimmed()), qPrintable(found[i]));
    QCOMPARE(count, QString("Il presente riepilogo contiene %1 schede.").arg(names.size()));
    int used = 0;
    for (const auto &t : typed)
        used += t.second.trimmed().isEmpty() ? 0 : 1;
    QCOMPARE(conta, QString::number(used));
    QVERIFY(fx->rec->messages.isEmpty());
}

// The lowercase "a-1" finds code "A-1". After the search, the result panel replaces the start
// panel and focus moves to txtTrova.
void TestTrovaProgetti::lineAndCount()
{
    QStringList found;
    search([&](QWidget *s) {
        fill(s, {{"txtCodice", "a-1"}});
        TestSupport::click(s->findChild<QWidget *>("btnCerca"));
        found = lines(list(s));
        QVERIFY(s->findChild<QWidget *>("panContainer")->isVisible());
        QVERIFY(!s->findChild<QWidget *>("panAvvio")->isVisible());
        QCOMPARE(QApplication::focusWidget(), s->findChild<QWidget *>("txtTrova"));
    });
    // Each padded column is the field trimmed, followed by blanks; the last two as they are.
    const QString expected = QString("Alfa").leftJustified(40) + "  Cod. " + QString("A-1").leftJustified(26) +
                             "  Inizio: 01/02/2014  Scad. 30/06/2014  Rossi Mario  Tel. 051 111";
    QCOMPARE(found, QStringList({expected}));
}

// Adds a fourth card, so lblPosizione reads "4". txtStato is filled beforehand and comes back
// empty because the stored card has no Stato: a field missing from the card is cleared, not kept.
// Nome keeps its blanks, "\r\n" in Fasi shows as "\n", and the File01 label shows "/x.pdf"
// trimmed. The double click also closes the search.
void TestTrovaProgetti::doubleClickLoadsAsStored()
{
    Card stored = project({{"Nome", "  Delta  "}, {"Codice", "D"}, {"Fasi", "uno\r\ndue"}, {"File01", "  /x.pdf "}},
                          true);
    writeYear(*fx, sample() + QList<Card>{stored});
    FieldRules::setTextOf(referti->findChild<QWidget *>("txtStato"), "da sostituire");
    bool closed = false;
    search([&](QWidget *s) {
        fill(s, {{"txtNome", "delta"}});
        TestSupport::click(s->findChild<QWidget *>("btnCerca"));
        QCOMPARE(list(s)->model()->rowCount(), 1);
        doubleClickRow(list(s), 0);
        closed = !s->isVisible();
    });
    QVERIFY(closed);
    QCOMPARE(shown("txtNome"), QString("  Delta  "));
    QCOMPARE(shown("txtFasi"), QString("uno\ndue"));
    QCOMPARE(shown("txtStato"), QString());
    QCOMPARE(shown("lblFile01"), QString("/x.pdf"));
    QCOMPARE(shown("lblPosizione"), QString("4"));
    QVERIFY(referti->findChild<QAbstractButton *>("chkTerminato")->isChecked());
}

void TestTrovaProgetti::doubleClickLoadsOnlyListed()
{
    // Two cards with the same line: only the first matches the state searched. The later one,
    // not listed, is never loaded.
    Card listed = project({{"Nome", "Omega"}, {"Stato", "aperto"}});
    // Same name, so both cards give the same line; the state tells them apart.
    Card hidden = project({{"Nome", "Omega"}, {"Stato", "chiuso"}});
    writeYear(*fx, {listed, hidden});
    search([&](QWidget *s) {
        fill(s, {{"txtStato", "aperto"}});
        TestSupport::click(s->findChild<QWidget *>("btnCerca"));
        QCOMPARE(list(s)->model()->rowCount(), 1);
        doubleClickRow(list(s), 0);
    });
    QCOMPARE(shown("txtStato"), QString("aperto"));
    // Position 1 confirms the first card was loaded.
    QCOMPARE(shown("lblPosizione"), QString("1"));
}

// The tag in lblMemory is changed before the search. The double click on the first row still
// closes the window, but nothing is loaded: txtNome keeps "resta" and lblPosizione stays empty.
void TestTrovaProgetti::otherTagLoadsNothing()
{
    FieldRules::setTextOf(referti->findChild<QWidget *>("txtNome"), "resta");
    FieldRules::setTextOf(referti->findChild<QWidget *>("lblPosizione"), "");
    bool closed = false;
    search([&](QWidget *s) {
        s->findChild<QLabel *>("lblMemory")->setText("bibliografie");
        TestSupport::click(s->findChild<QWidget *>("btnCerca"));
        doubleClickRow(list(s), 0);
        closed = !s->isVisible();
    });
    QVERIFY(closed);
    QCOMPARE(shown("txtNome"), QString("resta"));
    QCOMPARE(shown("lblPosizione"), QString());
}

// Switches to year 2030, which has no file, after init wrote the sample to the open year. The
// search lists zero rows and leaves "2030.prg" on disk.
void TestTrovaProgetti::yearWithoutFile()
{
    // A year with no file yet: the search creates it empty and lists nothing.
    openYear(*fx, "2030");
    int rows = -1;
    search([&](QWidget *s) {
        TestSupport::click(s->findChild<QWidget *>("btnCerca"));
        rows = list(s)->model()->rowCount();
    });
    QCOMPARE(rows, 0);
    QVERIFY(QFile::exists(fx->path("2030.prg")));
}

QTEST_MAIN(TestTrovaProgetti)
#include "tst_trovaprogetti.moc"
