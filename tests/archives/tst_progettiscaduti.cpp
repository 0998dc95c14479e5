// The list of expired unfinished projects, opened from the projects window on a fixed "today":
// a deadline before today and the flag exactly "No"; a deadline that cannot be read leaves its
// card out and the list goes on; a double click loads the listed project.
#include "ProjectsFixture.h"
#include "patterns/RecordWindow.h"
#include "widgets/FieldRules.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QTest>
#include <functional>
#include <memory>

using namespace ProjectsFixture;
using TestSupport::Fixture;

namespace {

// Every card gets the same start date, so only the name, the deadline and the finished argument
// passed to project() differ.
Card due(const QString &name, const QString &deadline, bool finished = false)
{
    return project({{"Nome", name}, {"DataScade", deadline}, {"DataInizio", "01/01/2026"}}, finished);
}

// With today 14/03/2026.
QList<Card> year()
{
    // Traced against today 14/03/2026, only "Scaduto ieri", "Scaduto dopo la rovinata" and "Anno
    // scorso" qualify. "Scade oggi" is not before today, "Finito" is finished, 31/02 is not a
    // date, and the blank and space-led deadlines cannot be read. "Futuro" is later. The seventh
    // card is the one the double-click test expects at position 7.
    return {
        due("Scaduto ieri", "13/03/2026"),
        due("Scade oggi", "14/03/2026"),
        due("Finito", "01/01/2026", true),
        due("Data rovinata", "31/02/2026"),
        due("Senza data", ""),
        due("Data con spazio", " 01/03/2026"),
        due("Scaduto dopo la rovinata", "01/03/2026"),
        due("Futuro", "01/01/2027"),
        due("Anno scorso", "31/12/2025"),
    };
}

}  // namespace

// Before each test the clock is fixed, a year is opened and the year() cards are written, so every
// test reads the same file unless it writes its own.
class TestProgettiScaduti : public QObject {
    Q_OBJECT

    std::unique_ptr<Fixture> fx;
    // The projects window is made once and kept across tests; its cmdScaduti command opens the
    // list.
    RecordWindow *referti = nullptr;

    // The first 40 characters of a list line are taken as the name, then trimmed.
    QStringList names(const QStringList &lines)
    {
        QStringList r;
        for (const QString &l : lines)
            r.append(l.left(40).trimmed());
        return r;
    }
    // The script must be queued before the click, since the list opens modally and the recorder
    // hands it to the script.
    void openList(std::function<void(QWidget *)> script)
    {
        fx->rec->modalScripts.enqueue(std::move(script));
        TestSupport::click(referti->findChild<QWidget *>("cmdScaduti"));
    }

private slots:
    void initTestCase()
    {
        referti = qobject_cast<RecordWindow *>(projectsWindow());
        QVERIFY(referti);
    }
    void init()
    {
        fx = std::make_unique<Fixture>();
        // At 18:00 on the 14th, a deadline of the 14th is still not past; the time of day does not
        // count.
        fx->rec->clock = QDateTime(QDate(2026, 3, 14), QTime(18, 0));
        openYear(*fx);
        writeYear(*fx, year());
    }
    void cleanup() { fx.reset(); }

    void window();
    void expiredAndUnfinished();
    void nextDay();
    void finishedFlagTrimmed();
    void doubleClickLoadsListed();
    void emptyYear();
};

void TestProgettiScaduti::window()
{
    openList([](QWidget *l) {
        QCOMPARE(l->objectName(), QString("frmProgettiScaduti"));
        QCOMPARE(l->windowTitle(), QString(" Riepilogo progetti scaduti non ultimati"));
        for (const char *c : {"lstRecords", "txtTrova", "btnTrova", "btnStampa", "btnChiudi"})
            QVERIFY2(l->findChild<QWidget *>(c), c);
        // This list has no label of found records.
        QVERIFY(!l->findChild<QLabel *>("lblTrovate"));
    });
    QCOMPARE(fx->rec->modalWindows, QStringList({"frmProgettiScaduti"}));
}

void TestProgettiScaduti::expiredAndUnfinished()
{
    QStringList lines;
    openList([&](QWidget *l) { lines = ProjectsFixture::lines(l->findChild<QListView *>("lstRecords")); });
    // Sorted by line; the damaged, blank and padded deadlines are passed over, not the end.
    QCOMPARE(names(lines), QStringList({"Anno scorso", "Scaduto dopo la rovinata", "Scaduto ieri"}));
    // Unreadable deadlines are skipped without any message.
    QVERIFY(fx->rec->messages.isEmpty());
}

void TestProgettiScaduti::nextDay()
{
    // One minute into the 15th is enough to make 14/03 a past deadline, so "Scade oggi" joins the
    // list.
    fx->rec->clock = QDateTime(QDate(2026, 3, 15), QTime(0, 1));
    QStringList lines;
    openList([&](QWidget *l) { lines = ProjectsFixture::lines(l->findChild<QListView *>("lstRecords")); });
    QCOMPARE(names(lines), QStringList({"Anno scorso", "Scade oggi", "Scaduto dopo la rovinata", "Scaduto ieri"}));
}

void TestProgettiScaduti::finishedFlagTrimmed()
{
    // The flag is read trimmed and must be exactly "No": "Sì", an empty flag or any other text
    // leaves the project out.
    QList<Card> cards = {due("Flag No", "01/01/2026"), due("Flag Si", "01/01/2026", true),
                         due("Flag vuoto", "01/01/2026"), due("Flag spazio", "01/01/2026"),
                         due("Flag minuscolo", "01/01/2026")};
    // The column of the finished flag in the card layout; cards 2 to 4 get their flag overwritten.
    const int flag = layout().at("Terminato");
    cards[2].setText(flag, "");
    // Trimmed, " N" is "N", which is not "No".
    cards[3].setText(flag, " N");
    // The comparison is case-sensitive, so "no" is left out.
    cards[4].setText(flag, "no");
    writeYear(*fx, cards);
    QStringList lines;
    openList([&](QWidget *l) { lines = ProjectsFixture::lines(l->findChild<QListView *>("lstRecords")); });
    QCOMPARE(names(lines), QStringList({"Flag No"}));
}

void TestProgettiScaduti::doubleClickLoadsListed()
{
    // The state field is filled first, to show that loading the project replaces it with the
    // card's empty state.
    FieldRules::setTextOf(referti->findChild<QWidget *>("txtStato"), "da sostituire");
    bool closed = false;
    openList([&](QWidget *l) {
        auto *list = l->findChild<QListView *>("lstRecords");
        QCOMPARE(names(ProjectsFixture::lines(list)).at(1), QString("Scaduto dopo la rovinata"));
        // Row 1 of the sorted list is the second name, which the line above checks.
        doubleClickRow(list, 1);
        closed = !l->isVisible();
    });
    QVERIFY(closed);
    QCOMPARE(FieldRules::textOf(referti->findChild<QWidget *>("txtNome")), QString("Scaduto dopo la rovinata"));
    QCOMPARE(FieldRules::textOf(referti->findChild<QWidget *>("txtStato")), QString());
    // The position is the card's place in the file (seventh in year()), not its row in the list.
    QCOMPARE(FieldRules::textOf(referti->findChild<QWidget *>("lblPosizione")), QString("7"));
    QVERIFY(!referti->findChild<QAbstractButton *>("chkTerminato")->isChecked());
}

void TestProgettiScaduti::emptyYear()
{
    // A year with no cards gives an empty list without a message, and the year's file exists
    // afterwards.
    openYear(*fx, "2031");
    int rows = -1;
    openList([&](QWidget *l) { rows = l->findChild<QListView *>("lstRecords")->model()->rowCount(); });
    QCOMPARE(rows, 0);
    QVERIFY(QFile::exists(fx->path("2031.prg")));
    QVERIFY(fx->rec->messages.isEmpty());
}

QTEST_MAIN(TestProgettiScaduti)
#include "tst_progettiscaduti.moc"
