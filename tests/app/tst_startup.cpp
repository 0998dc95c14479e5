// Start-up: the fixed creation order, one instance per class, only the gate on screen.
#include "support/TestSupport.h"

#include "app/startup/Startup.h"
#include "core/Formats.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QLineEdit>
#include <QSet>
#include <QTest>

namespace {
struct Creation {
    QString className;
    bool formatsSet;     // the process-wide formats were already in place
    bool gateExisted;
    bool menuExisted;
};
QList<Creation> fakeCreations;
QList<Creation> creations;  // every class, in the order its instance was created
}  // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void creationOrder();
    void startUp();

private:
    QStringList fakes;  // classes not built yet, stood in for by this test
    std::unique_ptr<TestSupport::Fixture> fx;
};

void TestStartup::initTestCase()
{
    fx = std::make_unique<TestSupport::Fixture>();
    // Every creation of a start-up instance, real window or stand-in, noted as it begins.
    WindowRegistry::observeCreation([](const QString &className) {
        creations.append({className, Formats::applied(),
                          WindowRegistry::find(QStringLiteral("frmPassword")) != nullptr,
                          WindowRegistry::find(QStringLiteral("frmAvvio")) != nullptr});
    });
    // Every class of the order that no source has registered yet gets a stand-in that notes
    // when it was created.
    for (const QString &c : Startup::creationOrder()) {
        if (WindowRegistry::has(c))
            continue;
        fakes.append(c);
        const QString global = c.mid(1);
        WindowRegistry::add(qPrintable(c), qPrintable(global), [c, global]() -> QWidget * {
            fakeCreations.append({c, Formats::applied(),
                                  WindowRegistry::find(QStringLiteral("frmPassword")) != nullptr,
                                  WindowRegistry::find(QStringLiteral("frmAvvio")) != nullptr});
            auto *w = new QWidget;
            w->setObjectName(global);
            return w;
        });
    }
}

void TestStartup::creationOrder()
{
    // The order written out here, not read from the program: two classes swapped in the
    // program's list are caught.
    const QStringList expected = {
        "TfrmPassword",          "TfrmAvvio",            "TfrmCambiaPassword",   "TfrmGuida",
        "TfrmInfo",              "TfrmSplash",           "TfrmClienti",          "TfrmCodFisc",
        "TfrmPartitaIva",        "TfrmCarta",            "TfrmIban",             "TfrmAllegaCartella",
        "TfrmRicontatta",        "TfrmTrovaClienti",     "TfrmExpClienti",       "TfrmMenuReferti",
        "TfrmReferti",           "TfrmCalendario",       "TfrmExpReferti",       "TfrmProgettiScaduti",
        "TfrmTrovaProgetti",     "TfrmCreaRTF",          "TfrmBibliografie",     "TfrmCodici_Dewey",
        "TfrmDVD",               "TfrmExpBibliografie",  "TfrmExpDVD",           "TfrmExpLibri",
        "TfrmLibri",             "TfrmMenuServizi",      "TfrmStampaDVD",        "TfrmStampaLibro",
        "TfrmTrovaBibliografie", "TfrmTrovaDisponibili", "TfrmTrovaDisponibiliDVD", "TfrmTrovaDVD",
        "TfrmTrovaLibri",        "TfrmDiplomi",          "TfrmExpDiplomi",       "TfrmNonConsegnati",
        "TfrmTrovaDiplomi",      "TfrmStampaDiploma",    "TfrmAltri",            "TfrmExpAltri",
        "TfrmDaCompletare",      "TfrmTrovaAltri",       "TfrmStampaAltri",      "TfrmMenuBollette",
        "TfrmBolletta",          "TfrmMenuRiepCosti",    "TfrmZoom",             "TfrmWebCam",
        "TfrmSospesi",           "TfrmScadute",          "TfrmExpBollette",      "TfrmTrovaBollette",
        "TfrmAnteprimaPrev",     "TfrmStampaBol",        "TfrmRiepCosti",        "TfrmRegistro",
        "TfrmTrovaRegistro",     "TfrmStampaRegistro",   "TfrmDaAderire",        "TfrmExpRegistro",
        "TfrmScadenzario",       "TfrmTrovaScadenzario", "TfrmExpScadenzario",   "TfrmDaConfermare",
        "TfrmConfermati",        "TfrmNonConfermati",    "TfrmExpImminenti",     "TfrmExpGiornaliere",
        "TfrmExpMensili",
    };
    QCOMPARE(expected.size(), 73);
    QCOMPARE(QSet<QString>(expected.begin(), expected.end()).size(), 73);
    QCOMPARE(Startup::creationOrder(), expected);
}

void TestStartup::startUp()
{
    QWidget *gate = Startup::createWindowsAndShowGate();
    QVERIFY(gate);
    QCOMPARE(gate->objectName(), QStringLiteral("frmPassword"));
    QVERIFY(!QApplication::quitOnLastWindowClosed());

    // Every class has its one instance, reachable by its global name.
    const QStringList &order = Startup::creationOrder();
    QSet<QWidget *> instances;
    for (const QString &c : order) {
        QWidget *w = WindowRegistry::find(c.mid(1));
        QVERIFY2(w, qPrintable(c));
        QCOMPARE(WindowRegistry::create(c), w);  // asking again creates nothing new
        instances.insert(w);
    }
    QCOMPARE(instances.size(), 73);

    // The stand-ins were created once each, in the order's sequence, after the gate and the
    // start menu, with the formats already set.
    QStringList created;
    for (const Creation &k : fakeCreations) {
        created.append(k.className);
        QVERIFY2(k.formatsSet && k.gateExisted && k.menuExisted, qPrintable(k.className));
    }
    QCOMPARE(created, fakes);

    // Every class, real or stood in for, was created once, in the order's sequence; the gate
    // first, then the start menu, and every other after both, with the formats already set.
    WindowRegistry::observeCreation({});
    QStringList all;
    for (const Creation &k : creations) {
        all.append(k.className);
        if (k.className == QLatin1String("TfrmPassword"))
            QVERIFY(!k.gateExisted && !k.menuExisted);
        else if (k.className == QLatin1String("TfrmAvvio"))
            QVERIFY(k.gateExisted && !k.menuExisted);
        else
            QVERIFY2(k.formatsSet && k.gateExisted && k.menuExisted, qPrintable(k.className));
    }
    QCOMPARE(all, order);

    // Only the gate is on screen, with the focus in its password field.
    QStringList visible;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            visible.append(w->objectName());
    QCOMPARE(visible, QStringList{QStringLiteral("frmPassword")});
    QApplication::setActiveWindow(gate);
    QVERIFY(QTest::qWaitForWindowActive(gate));
    QCOMPARE(QApplication::focusWidget(), gate->findChild<QLineEdit *>(QStringLiteral("txtPassword")));
    QVERIFY(fx->rec->messages.isEmpty());
    QCOMPARE(fx->rec->terminations, 0);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
