// The end of every whole-file write: on a full disk the old file stays and the failure is told.
#include "core/SafeWrite.h"
#include "support/CoreFixture.h"
#include "support/FileFaults.h"

#include <QDir>
#include <QSaveFile>
#include <QTest>

using CoreSupport::Fixture;

namespace {

const QString kName = QStringLiteral("Dati.bin");

QStringList filesIn(const Fixture &fx) { return QDir(fx.dir.path()).entryList(QDir::Files | QDir::Hidden); }

}  // namespace

class TestSafeWrite : public QObject {
    Q_OBJECT
private slots:
    void writesAndReplaces();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void commitChecksTheBufferedBytes();
    void nothingToCommit();
    void unwritablePlace();
};

void TestSafeWrite::writesAndReplaces()
{
    Fixture fx;
    fx.writeFile(kName, QByteArray(20000, 'o'));
    QString error;
    QVERIFY(SafeWrite::writeFile(fx.path(kName), "nuovo", &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(fx.readFile(kName), QByteArray("nuovo"));
    QCOMPARE(filesIn(fx), QStringList{kName});
    // An empty file is a file too.
    QVERIFY(SafeWrite::writeFile(fx.path(kName), QByteArray()));
    QCOMPARE(QFileInfo(fx.path(kName)).size(), 0);
}

void TestSafeWrite::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<int>("size");  // bytes written
    QTest::addColumn<int>("room");  // bytes the disk still takes
    // Small writes stay in the file's buffer until the end: the case a plain commit misses.
    QTest::newRow("small, no room") << 3000 << 0;
    QTest::newRow("small, cut") << 3000 << 1000;
    QTest::newRow("small, one byte short") << 3000 << 2999;
    // Large writes reach the disk at once.
    QTest::newRow("large, cut") << 200000 << 70000;
}

void TestSafeWrite::fullDiskKeepsTheOldFile()
{
    QFETCH(int, size);
    QFETCH(int, room);
    Fixture fx;
    const QByteArray old = "the previous file, whole";
    fx.writeFile(kName, old);
    QString error;
    bool ok = true;
    {
        FileFaults::DiskFull full{rlim_t(room)};
        QVERIFY(full.active());
        ok = SafeWrite::writeFile(fx.path(kName), QByteArray(size, 'n'), &error);
    }
    QVERIFY(!ok);
    QVERIFY(!error.isEmpty());
    QCOMPARE(fx.readFile(kName), old);
    QCOMPARE(filesIn(fx), QStringList{kName});  // nothing left beside it
}

void TestSafeWrite::commitChecksTheBufferedBytes()
{
    Fixture fx;
    fx.writeFile(kName, "old");
    bool ok = true;
    QString error;
    {
        QSaveFile file(fx.path(kName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        FileFaults::DiskFull full(10);
        // The write is taken into the buffer: nothing has failed yet.
        QCOMPARE(file.write(QByteArray(500, 'n')), qint64(500));
        ok = SafeWrite::commit(file, &error);
    }
    QVERIFY(!ok);
    QVERIFY(!error.isEmpty());
    QCOMPARE(fx.readFile(kName), QByteArray("old"));
    QCOMPARE(filesIn(fx), QStringList{kName});
    // With room enough the same commit replaces the file.
    QSaveFile again(fx.path(kName));
    QVERIFY(again.open(QIODevice::WriteOnly));
    again.write(QByteArray(500, 'n'));
    QVERIFY(SafeWrite::commit(again));
    QCOMPARE(fx.readFile(kName), QByteArray(500, 'n'));
}

void TestSafeWrite::nothingToCommit()
{
    Fixture fx;
    QSaveFile never(fx.path(kName));
    QString error;
    QVERIFY(!SafeWrite::commit(never, &error));
    QVERIFY(!QFile::exists(fx.path(kName)));
}

void TestSafeWrite::unwritablePlace()
{
    Fixture fx;
    QVERIFY(QDir(fx.dir.path()).mkdir(kName));
    QString error;
    QVERIFY(!SafeWrite::writeFile(fx.path(kName), "x", &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(QFileInfo(fx.path(kName)).isDir());
    QVERIFY(!SafeWrite::writeFile(fx.path(QStringLiteral("manca/") + kName), "x", &error));
}

QTEST_GUILESS_MAIN(TestSafeWrite)
#include "tst_safewrite.moc"
