// The secondary windows of the record windows, one row per command of each archive: the command
// opens its window modally, owned by the record window, with the caller tag in its hidden
// `lblMemory` where it has one; each is created afresh and destroyed when it closes, so that
// only the start-up instance is left.
#include "support/TestSupport.h"

#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>

class TestSecondaryWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void opens_data();
    void opens();
};

void TestSecondaryWindows::initTestCase()
{
    QVERIFY(WindowRegistry::create("TfrmAvvio"));
}

void TestSecondaryWindows::opens_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("tag");
    // documents
    QTest::newRow("documents: search") << "TfrmAltri" << "cmdTrova" << "frmTrovaAltri" << "altri";
    QTest::newRow("documents: to complete") << "TfrmAltri" << "cmdDaCompletare" << "frmDaCompletare" << QString();
    QTest::newRow("documents: export") << "TfrmAltri" << "cmdEsporta" << "frmExpAltri" << QString();
    QTest::newRow("documents: print") << "TfrmAltri" << "cmdStampa" << "frmStampaAltri" << QString();
    // diplomas
    QTest::newRow("diplomas: search") << "TfrmDiplomi" << "cmdTrova" << "frmTrovaDiplomi" << "diplomi";
    QTest::newRow("diplomas: undelivered") << "TfrmDiplomi" << "cmdConsegnato" << "frmNonConsegnati" << QString();
    QTest::newRow("diplomas: export") << "TfrmDiplomi" << "cmdEsporta" << "frmExpDiplomi" << QString();
    QTest::newRow("diplomas: print") << "TfrmDiplomi" << "cmdStampa" << "frmStampaDiploma" << QString();
}

void TestSecondaryWindows::opens()
{
    QFETCH(QString, record);
    QFETCH(QString, command);
    QFETCH(QString, window);
    QFETCH(QString, tag);
    TestSupport::Fixture fx;
    QWidget *w = WindowRegistry::create(record);
    QVERIFY(w);
    WindowRegistry::find(QStringLiteral("frmAvvio"))->hide();
    w->show();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));

    QWidget *owner = nullptr;
    QString memory;
    fx.rec->modalScripts.enqueue([&](QWidget *dlg) {
        owner = dlg->parentWidget();
        if (auto *m = dlg->findChild<QLabel *>("lblMemory"))
            memory = m->text();
    });
    TestSupport::click(w->findChild<QWidget *>(command));
    QCOMPARE(fx.rec->modalWindows, QStringList{window});
    QCOMPARE(owner, w);
    QCOMPARE(memory, tag);
    QCOMPARE(w->findChildren<QDialog *>().size(), 0);
    w->hide();
}

QTEST_MAIN(TestSecondaryWindows)
#include "tst_secondarywindows.moc"
