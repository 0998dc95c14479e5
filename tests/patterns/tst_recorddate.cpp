// The read-only date field of the record windows' tables, with its date picker and its today
// button, beside a hidden field, on a record window of our own.
#include "dialogs/Calendario.h"
#include "patterns/RecordWindow.h"
#include "platform/WindowRegistry.h"
#include "widgets/ClickImage.h"
#include "widgets/FieldRules.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using Platform::MsgKind;
using TestSupport::Fixture;

namespace {

const CardLayout &prova()
{
    static const CardLayout l(QStringLiteral("TProvaDataRecord"), {
        {"txtNome", SlotKind::Text, 30},
        {"txtConvalida", SlotKind::Text, 2},
        {"txtScadenza", SlotKind::Text, 10},
        {"txtAltra", SlotKind::Text, 10},
    });
    return l;
}

using Kind = RecordLayout::Kind;

// A window whose date field has a today button, beside one that has none and whose picker tag
// names no field of ours. Its global reference is the books window's, which the picker's tag
// "libri_scadenza" writes into.
class TfrmProvaData : public RecordWindow {
public:
    TfrmProvaData()
    {
        RecordLayout l;
        l.caption = QStringLiteral(" Prova date");
        l.gradientTop = Qt::darkBlue;
        l.stripColour = Qt::darkGray;
        l.sectionGlyphs = {"A"};
        l.fields = {
            {"txtNome", "Nome:", 0, 0, 3, Kind::Edit},
            {"txtConvalida", "", 0, 0, 0, Kind::Hidden},
            {"txtScadenza", "Data prestito:", 0, 1, 0, Kind::Date, "btnScadenza", "libri_scadenza"},
            {"txtAltra", "Altra data:", 0, 1, 0, Kind::Date, nullptr, "dvd_scadenza"},
        };
        l.commands = {
            {"cmdNuovo", "Nuovo", "+", 0x2E8B57, "Nuova scheda."},
            {"cmdDuplica", "Duplica", "D", 0x4682B4, "Duplica."},
            {"cmdSalva", "Salva", "S", 0x228B22, "Salva."},
        };
        l.arrows = {
            {"cmdPrimo", "", "|<", 0x00008B, "Prima."},
            {"cmdIndietro", "", "<", 0x00008B, "Precedente."},
            {"cmdAvanti", "", ">", 0x00008B, "Successiva."},
            {"cmdUltimo", "", ">|", 0x00008B, "Ultima."},
        };
        l.fieldButtons = {{"btnScadenza", "", "T", 0x4169E1, "Inserisci la data corrente."}};
        buildLayout(l);

        RecordConfig c;
        c.layout = &prova();
        c.archive = ArchiveSource::fixed(QStringLiteral("Prova.pro"));
        c.firstField = QStringLiteral("txtNome");
        c.enterChains = {{"txtNome", "txtScadenza"}};
        c.blankValues = {{"txtConvalida", "No"}};
        c.duplicateClears = {"txtConvalida", "txtScadenza"};
        setupRecord(c);
    }
};

QWidget *window() { return WindowRegistry::create(QStringLiteral("TfrmProvaData")); }

template <typename T = QWidget>
T *get(const char *name) { return TestSupport::child<T>(window(), name); }

QLineEdit *scadenza() { return get<QLineEdit>("txtScadenza"); }

// Presses `key` in the date field; returns the picker's tag when the picker opened, and in it
// picks `pick` (an invalid date: cancels).
QString pressKey(Fixture &fx, QLineEdit *field, int key, const QDate &pick = QDate())
{
    field->setFocus();
    return TestSupport::pressInDatePicker(*fx.rec, field, key, pick);
}

QString stored(const Fixture &fx, int p, const char *field)
{
    const QByteArray b = fx.readFile("Prova.pro");
    return CardView(&prova(), b.constData() + qint64(p) * prova().size()).text(QString::fromLatin1(field));
}

}  // namespace

class TestRecordDate : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void builtReadOnly();
    void keys_data();
    void keys();
    void pickerWritesTheChosenDate();
    void pickerOfAnotherWindowWritesNothing();
    void todayButton();
    void savedLoadedAndBlanked();
};

void TestRecordDate::initTestCase()
{
    WindowRegistry::add("TfrmProvaData", "frmLibri", []() -> QWidget * { return new TfrmProvaData; });
    QVERIFY(window());
}

void TestRecordDate::init()
{
    window()->show();
    QApplication::setActiveWindow(window());
    QVERIFY(QTest::qWaitForWindowActive(window()));
}

void TestRecordDate::builtReadOnly()
{
    Fixture fx;
    QVERIFY(scadenza()->isReadOnly());
    QVERIFY(get<QLineEdit>("txtAltra")->isReadOnly());
    QCOMPARE(scadenza()->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    // Highlighted as any field; the hidden field is a label out of sight.
    QVERIFY(window()->findChild<QFrame *>("effScadenza"));
    QVERIFY(get<QLabel>("txtConvalida")->isHidden());
    QVERIFY(!window()->findChild<QFrame *>("effConvalida"));
    QVERIFY(get<ClickImage>("btnScadenza"));
    // A key typed into it opens the picker (closed at once here) and writes nothing.
    QTest::keyClicks(scadenza(), "x");
    QCOMPARE(fx.rec->modalWindows, QStringList{"frmCalendario"});
    QCOMPARE(scadenza()->text(), QString());
}

void TestRecordDate::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("empties");
    QTest::newRow("a letter") << int(Qt::Key_A) << true << false;
    QTest::newRow("a digit") << int(Qt::Key_5) << true << false;
    QTest::newRow("Enter") << int(Qt::Key_Return) << true << false;
    QTest::newRow("blank") << int(Qt::Key_Space) << true << false;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << false << true;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << false << true;
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << false << false;
}

void TestRecordDate::keys()
{
    QFETCH(int, key);
    QFETCH(bool, opens);
    QFETCH(bool, empties);
    Fixture fx;
    scadenza()->setText("01/01/2026");
    const QString tag = pressKey(fx, scadenza(), key);
    QCOMPARE(fx.rec->modalWindows, opens ? QStringList{"frmCalendario"} : QStringList());
    if (opens)
        QCOMPARE(tag, QString("libri_scadenza"));
    // A cancelled picker leaves the date as it was.
    QCOMPARE(scadenza()->text(), empties ? QString() : QString("01/01/2026"));
}

void TestRecordDate::pickerWritesTheChosenDate()
{
    Fixture fx;
    get<QLineEdit>("txtNome")->setFocus();
    // Enter in the field before it moves into the date field; Enter there opens the picker.
    QTest::keyClick(get<QLineEdit>("txtNome"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), scadenza());
    QCOMPARE(pressKey(fx, scadenza(), Qt::Key_Return, QDate(2026, 2, 7)), QString("libri_scadenza"));
    QCOMPARE(scadenza()->text(), QString("07/02/2026"));
}

void TestRecordDate::pickerOfAnotherWindowWritesNothing()
{
    Fixture fx;
    auto *altra = get<QLineEdit>("txtAltra");
    altra->clear();
    bool stayedOpen = false;
    fx.rec->modalScripts.enqueue([&](QWidget *w) {
        auto *picker = qobject_cast<TfrmCalendario *>(w);
        QCOMPARE(picker->lblMemory->text(), QString("dvd_scadenza"));
        TestSupport::click(picker->btnImportaData);
        stayedOpen = picker->isVisible();
    });
    altra->setFocus();
    QTest::keyClick(altra, Qt::Key_X);
    QVERIFY(stayedOpen);
    QCOMPARE(altra->text(), QString());
}

void TestRecordDate::todayButton()
{
    Fixture fx;
    scadenza()->setText("31/12/1999");
    TestSupport::click(get<ClickImage>("btnScadenza"));
    QCOMPARE(scadenza()->text(), QString("14/03/2026"));
    fx.rec->clock = QDateTime(QDate(2027, 1, 2), QTime(0, 0, 1));
    TestSupport::click(get<ClickImage>("btnScadenza"));
    QCOMPARE(scadenza()->text(), QString("02/01/2027"));
    QVERIFY(fx.rec->modalWindows.isEmpty());
    QVERIFY(fx.rec->messages.isEmpty());
}

void TestRecordDate::savedLoadedAndBlanked()
{
    Fixture fx;
    TestSupport::click(get<ClickImage>("cmdNuovo"));
    QCOMPARE(scadenza()->text(), QString());
    QCOMPARE(get<QLabel>("txtConvalida")->text(), QString("No"));
    get<QLineEdit>("txtNome")->setText("Rossi");
    TestSupport::click(get<ClickImage>("btnScadenza"));
    TestSupport::click(get<ClickImage>("cmdSalva"));
    QCOMPARE(stored(fx, 0, "Scadenza"), QString("14/03/2026"));
    QCOMPARE(stored(fx, 0, "Convalida"), QString("No"));

    // A card stored with another validation value keeps it through loading and saving.
    Card c(prova());
    c.setText("Nome", "Bianchi");
    c.setText("Convalida", QStringLiteral("Sì"));
    c.setText("Scadenza", "05/05/2025");
    fx.writeFile("Prova.pro", fx.readFile("Prova.pro") + c.bytes());
    TestSupport::click(get<ClickImage>("cmdUltimo"));
    QCOMPARE(scadenza()->text(), QString("05/05/2025"));
    QCOMPARE(get<QLabel>("txtConvalida")->text(), QStringLiteral("Sì"));
    TestSupport::click(get<ClickImage>("cmdSalva"));
    QCOMPARE(stored(fx, 1, "Convalida"), QStringLiteral("Sì"));

    // Duplicating empties the date and sets the hidden field back to its blank value.
    TestSupport::click(get<ClickImage>("cmdDuplica"));
    QCOMPARE(scadenza()->text(), QString());
    QCOMPARE(get<QLabel>("txtConvalida")->text(), QString("No"));
    QCOMPARE(get<QLineEdit>("txtNome")->text(), QString("Bianchi"));
    QVERIFY(get<QLabel>("txtConvalida")->isHidden());
}

QTEST_MAIN(TestRecordDate)
#include "tst_recorddate.moc"
