// Names in the windows' tables: every window of the start-up list is made and built whole, which
// resolves every name its own tables give (a wrong one stops the program there, naming the window
// and the name); every name that points into another window is then found there; and a wrong name
// is reported, in every build, with where it was looked up and what was missing.
#include "support/TestSupport.h"

#include "app/startup/Startup.h"
#include "core/CardLayout.h"
#include "core/Names.h"
#include "platform/LazyBuild.h"
#include "patterns/RecordWindow.h"
#include "platform/WindowRegistry.h"

#include <QTest>

#include <functional>
#include <stdexcept>

Q_DECLARE_METATYPE(std::function<void(RecordConfig &)>)

namespace {

struct Missing : std::runtime_error {
    QString where, name;
    Missing(const QString &w, const QString &n) : std::runtime_error("missing name"), where(w), name(n) {}
};

[[noreturn]] void throwMissing(const QString &where, const QString &name) { throw Missing(where, name); }

// Installs the throwing report for the life of the guard.
struct Reporting {
    Reporting() { Names::setReport(&throwMissing); }
    ~Reporting() { Names::setReport(nullptr); }
};

const CardLayout &provaCard()
{
    static const CardLayout l(QStringLiteral("TProvaNomi"), {{"txtNome", SlotKind::Text, 10}, {"txtCitta", SlotKind::Text, 10}});
    return l;
}

// Copies of the card above, each spoilt in one way.
const CardLayout &misspeltCard()
{
    static const CardLayout l(QStringLiteral("TProvaNomi"),
                              {{"txtNome", SlotKind::Text, 10}, {"txtCita", SlotKind::Text, 10}});
    return l;
}
const CardLayout &shortCard()
{
    static const CardLayout l(QStringLiteral("TProvaNomi"), {{"txtNome", SlotKind::Text, 10}});
    return l;
}
// A field that no window shows, marked so in the layout: nothing wrong.
const CardLayout &longerCard()
{
    static const CardLayout l(QStringLiteral("TProvaNomi"), {{"txtNome", SlotKind::Text, 10},
                                                            {"txtCitta", SlotKind::Text, 10},
                                                            {"txtRiserva", SlotKind::Text, 10, OnWindow::NotShown}});
    return l;
}

// A record window of two fields whose configuration is spoilt by `spoil` before it is installed.
class TfrmNomi : public RecordWindow {
public:
    explicit TfrmNomi(const std::function<void(RecordConfig &)> &spoil)
    {
        setObjectName(QStringLiteral("frmNomi"));
        RecordLayout l;
        l.sectionGlyphs = {"A"};
        l.fields = {
            {"txtNome", "Nome:", 0, 0, 1, RecordLayout::Kind::Edit},
            {"txtCitta", "Città:", 0, 1, 1, RecordLayout::Kind::Edit},
        };
        buildLayout(l);
        RecordConfig c;
        c.layout = &provaCard();
        c.firstField = QStringLiteral("txtNome");
        c.enterChains = {{"txtNome", "txtCitta"}};
        spoil(c);
        setupRecord(c);
    }
    // A look-up by a literal name, as an archive's handler makes it.
    QWidget *named(const QString &name) const { return component(name); }
};

}  // namespace

class TestNames : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyWindowBuilt();
    void tiesResolve_data();
    void tiesResolve();
    void wrongNameReported_data();
    void wrongNameReported();
    void wrongRecordName_data();
    void wrongRecordName();
    void wrongLiteralName();
    void cardFieldsResolvedAtStart();
    void wrongCardFieldOfAFilter();

private:
    std::unique_ptr<TestSupport::Fixture> fx;
};

void TestNames::initTestCase()
{
    fx = std::make_unique<TestSupport::Fixture>();
    QVERIFY(Startup::createWindowsAndShowGate());
    // Every window's contents, built now rather than in the idle time after the gate.
    while (LazyBuild::buildNext()) {
    }
}

void TestNames::everyWindowBuilt()
{
    QCOMPARE(LazyBuild::waitingCount(), 0);
    for (const QString &c : Startup::creationOrder()) {
        QWidget *w = WindowRegistry::find(c.mid(1));
        QVERIFY2(w, qPrintable(c));
        QVERIFY2(!LazyBuild::waiting(w), qPrintable(c));
    }
}

void TestNames::tiesResolve_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("component");
    const QList<Names::Tie> ties = Names::ties();
    QVERIFY(ties.size() > 20);
    for (const Names::Tie &t : ties)
        QTest::addRow("%s: %s %s", qPrintable(t.from), qPrintable(t.window), qPrintable(t.component))
            << t.window << t.component;
}

void TestNames::tiesResolve()
{
    QFETCH(QString, window);
    QFETCH(QString, component);
    QWidget *w = WindowRegistry::find(window);
    QVERIFY(w);
    if (!component.isEmpty())
        QVERIFY(w->findChild<QObject *>(component));
}

void TestNames::wrongNameReported_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("name");
    QTest::newRow("card field") << "card" << "TProva" << "Titolo";
    QTest::newRow("card component") << "card" << "TProva" << "txtTitolo";
    QTest::newRow("component of a window") << "child" << "frmLibri" << "txtTitoloo";
}

void TestNames::wrongNameReported()
{
    QFETCH(QString, what);
    QFETCH(QString, where);
    QFETCH(QString, name);
    static const CardLayout prova(QStringLiteral("TProva"), {{"txtNome", SlotKind::Text, 10}});
    Reporting reporting;
    try {
        if (what == QLatin1String("card"))
            prova.at(name);
        else
            Names::child<QWidget>(WindowRegistry::find(where), name);
        QFAIL("the wrong name went unreported");
    } catch (const Missing &m) {
        QCOMPARE(m.where, where);
        QCOMPARE(m.name, name);
    }
    // A right name still answers.
    QCOMPARE(prova.at(QStringLiteral("Nome")), 0);
    QVERIFY(Names::child<QWidget>(WindowRegistry::find(QStringLiteral("frmLibri")), QStringLiteral("txtTitolo")));
}

void TestNames::wrongRecordName_data()
{
    using Spoil = std::function<void(RecordConfig &)>;
    QTest::addColumn<Spoil>("spoil");
    QTest::addColumn<QString>("name");
    QTest::newRow("nothing wrong") << Spoil([](RecordConfig &) {}) << QString();
    QTest::newRow("first field") << Spoil([](RecordConfig &c) { c.firstField = "txtNom"; }) << "txtNom";
    QTest::newRow("Enter chain") << Spoil([](RecordConfig &c) { c.enterChains = {{"txtNome", "txtCita"}}; })
                                 << "txtCita";
    QTest::newRow("required") << Spoil([](RecordConfig &c) { c.required = {{"txtNomi", "Manca."}}; }) << "txtNomi";
    QTest::newRow("input rule") << Spoil([](RecordConfig &c) { c.inputRules = {{"txtCap", InputRule::DigitsCode}}; })
                                << "txtCap";
    QTest::newRow("digits of both kinds")
        << Spoil([](RecordConfig &c) {
               c.inputRules = {{"txtNome", InputRule::DigitsQuantity | InputRule::DigitsCode}};
           })
        << "txtNome (a quantity or a code, not both)";
    QTest::newRow("typing limit") << Spoil([](RecordConfig &c) { c.typingLimits = {{"txtCap", 5}}; }) << "txtCap";
    QTest::newRow("blank value") << Spoil([](RecordConfig &c) { c.blankValues = {{"lblStato", "No"}}; })
                                 << "lblStato";
    QTest::newRow("hint") << Spoil([](RecordConfig &c) { c.hints = {{"cmdStampa", "Stampa."}}; }) << "cmdStampa";
    QTest::newRow("duplicate clears") << Spoil([](RecordConfig &c) { c.duplicateClears = {"txtCap"}; }) << "txtCap";
    QTest::newRow("duplicate focus") << Spoil([](RecordConfig &c) { c.duplicateFocus = "txtCap"; }) << "txtCap";
    QTest::newRow("command named by the archive")
        << Spoil([](RecordConfig &c) { c.commands.save = "btnSalva"; }) << "btnSalva";
    QTest::newRow("card layout") << Spoil([](RecordConfig &c) { c.layout = nullptr; }) << "the card layout";
    // The card layout against the window: a card field without its component (it would never
    // load, and every save would blank it), and a field of the window without its card field.
    QTest::newRow("card field without its component")
        << Spoil([](RecordConfig &c) { c.layout = &misspeltCard(); }) << "txtCita";
    QTest::newRow("window field without its card field")
        << Spoil([](RecordConfig &c) { c.layout = &shortCard(); }) << "txtCitta";
    QTest::newRow("card field marked as not shown")
        << Spoil([](RecordConfig &c) { c.layout = &longerCard(); }) << QString();
}

void TestNames::wrongRecordName()
{
    using Spoil = std::function<void(RecordConfig &)>;
    QFETCH(Spoil, spoil);
    QFETCH(QString, name);
    Reporting reporting;
    try {
        TfrmNomi w(spoil);
        QVERIFY2(name.isEmpty(), "the wrong name went unreported");
    } catch (const Missing &m) {
        // A field of the window that the card lacks is reported with the card type.
        QCOMPARE(m.where, name == QLatin1String("txtCitta") ? QStringLiteral("frmNomi: TProvaNomi")
                                                            : QStringLiteral("frmNomi"));
        QCOMPARE(m.name, name);
    }
}

void TestNames::wrongLiteralName()
{
    // A component that a handler names by a literal, misspelt: reported with the window.
    Reporting reporting;
    TfrmNomi w([](RecordConfig &) {});
    QCOMPARE(w.named(QStringLiteral("txtCitta"))->objectName(), QStringLiteral("txtCitta"));
    try {
        w.named(QStringLiteral("txtCita"));
        QFAIL("the wrong name went unreported");
    } catch (const Missing &m) {
        QCOMPARE(m.where, QStringLiteral("frmNomi"));
        QCOMPARE(m.name, QStringLiteral("txtCita"));
    }
}

void TestNames::cardFieldsResolvedAtStart()
{
    // Every field that a filter, a sort key or a view reads on every card was looked up by the
    // start-up, before any archive was searched.
    const QList<const FieldRef *> refs = FieldRef::all();
    QVERIFY(refs.size() >= 30);
    for (const FieldRef *f : refs)
        QVERIFY2(f->resolved(), f->name());
}

void TestNames::wrongCardFieldOfAFilter()
{
    // A filter's field misspelt: the look-up of every such field, as the start-up makes it,
    // reports the card type and the name.
    Reporting reporting;
    const FieldRef misspelt(&provaCard, "Cita");
    try {
        FieldRef::resolveAll();
        QFAIL("the wrong name went unreported");
    } catch (const Missing &m) {
        QCOMPARE(m.where, QStringLiteral("TProvaNomi"));
        QCOMPARE(m.name, QStringLiteral("Cita"));
    }
    const FieldRef right(&provaCard, "Citta");
    QCOMPARE(right.index(), 1);
}

QTEST_MAIN(TestNames)
#include "tst_names.moc"
