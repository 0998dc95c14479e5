// The archive files that start-up itself creates: the lists built when their window is created
// (documents to complete, diplomas not delivered) open their archive while the program starts,
// so that on a first run in an empty folder those archives exist, empty, before any archive
// window has been opened; and nothing is said about it.
#include "support/TestSupport.h"

#include "app/startup/Startup.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>

class TestStartupFiles : public QObject {
    Q_OBJECT
private slots:
    void firstRunInAnEmptyFolder();
};

void TestStartupFiles::firstRunInAnEmptyFolder()
{
    TestSupport::Fixture fx;
    QCOMPARE(QDir(fx.dir.path()).entryList(QDir::Files), QStringList());

    QWidget *gate = Startup::createWindowsAndShowGate();
    QVERIFY(gate);
    QCOMPARE(gate->objectName(), QStringLiteral("frmPassword"));

    for (const char *name : {"Archivio_Documenti.pro", "Diplomi.pro"}) {
        const QFileInfo f(fx.path(QString::fromLatin1(name)));
        QVERIFY2(f.exists() && f.isFile(), name);
        QCOMPARE(f.size(), 0);
    }
    // The archive windows exist, hidden: only the gate is on screen, and nothing was said.
    for (const char *global : {"frmAltri", "frmDaCompletare", "frmDiplomi", "frmNonConsegnati"}) {
        QWidget *w = WindowRegistry::find(QString::fromLatin1(global));
        QVERIFY2(w, global);
        QVERIFY2(!w->isVisible(), global);
    }
    QVERIFY(fx.rec->messages.isEmpty());
    QVERIFY(fx.rec->modalWindows.isEmpty());
}

QTEST_MAIN(TestStartupFiles)
#include "tst_startupfiles.moc"
