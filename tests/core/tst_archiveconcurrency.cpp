// Several copies of the program on one archive at once (separate processes, archive_worker),
// appending and rewriting cards while another copy scans: no card is lost, none is torn, none
// is written twice at one position, and the scans never see the count go down. Several copies
// changing the password store at once (store_worker) while another reads it: every read finds
// the store, and no change drops what else the store holds.
// VELMORA_STRESS_OPERATIONS sets the operations of each writer (200 by default).
#include "archives/contacts/ContattoCard.h"
#include "core/ArchiveFile.h"
#include "support/CoreFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <memory>

using CoreSupport::Folder;

namespace {

int operations()
{
    const int n = qEnvironmentVariableIntValue("VELMORA_STRESS_OPERATIONS");
    return n > 0 ? n : 200;
}

std::unique_ptr<QProcess> start(const QStringList &args, const char *program = VELMORA_ARCHIVE_WORKER)
{
    auto p = std::make_unique<QProcess>();
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QString::fromLocal8Bit(program), args);
    return p;
}

// Waits for a worker and returns what it printed; a failure of the worker fails the test.
QString finish(QProcess &p)
{
    if (!p.waitForFinished(600000))
        return QStringLiteral("FAIL did not end");
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("FAIL exit %1: ").arg(p.exitCode()) + text;
    return text;
}

qint64 waited(const QString &text)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("waited (\\d+)")).match(text);
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

}  // namespace

class TestArchiveConcurrency : public QObject {
    Q_OBJECT
private slots:
    void copiesAtOnce_data();
    void copiesAtOnce();
    void waitingWriterIsLetThrough();
    void passwordStoreCopiesAtOnce_data();
    void passwordStoreCopiesAtOnce();
};

void TestArchiveConcurrency::copiesAtOnce_data()
{
    QTest::addColumn<int>("writers");
    QTest::newRow("2 copies") << 2;
    QTest::newRow("4 copies") << 4;
    QTest::newRow("8 copies") << 8;
}

void TestArchiveConcurrency::copiesAtOnce()
{
    QFETCH(int, writers);
    const int ops = operations();
    Folder folder;
    QElapsedTimer clock;
    clock.start();
    auto scanner = start({"scan", folder.dir.path()});
    QList<std::shared_ptr<QProcess>> workers;
    for (int w = 0; w < writers; ++w)
        workers.append(start({"write", folder.dir.path(), QString::number(w), QString::number(ops)}));

    // What each writer says it left at its positions.
    QMap<int, QString> expected;
    qint64 longest = 0;
    for (const auto &w : workers) {
        const QString text = finish(*w);
        QVERIFY2(!text.startsWith("FAIL"), qPrintable(text));
        longest = qMax(longest, waited(text));
        for (const QString &line : text.split('\n', Qt::SkipEmptyParts)) {
            const QStringList f = line.split(' ');
            if (f.at(0) != "card")
                continue;
            const int pos = f.at(1).toInt();
            QVERIFY2(!expected.contains(pos), qPrintable(QStringLiteral("position %1 given to two copies").arg(pos)));
            expected.insert(pos, f.at(2));
        }
    }
    folder.writeFile("stop", QByteArray());
    const QString scanned = finish(*scanner);
    QVERIFY2(!scanned.startsWith("FAIL"), qPrintable(scanned));
    longest = qMax(longest, waited(scanned));

    // Every card that was appended is there, once, with the last tag its writer gave it.
    ArchiveFile f(Contatto::layout(), folder.path("Contatti.pro"));
    QVERIFY(f.open(ArchiveFile::Read));
    QCOMPARE(f.count(), expected.size());
    QCOMPARE(QFileInfo(folder.path("Contatti.pro")).size(), qint64(expected.size()) * Contatto::layout().size());
    int mismatches = 0;
    QVERIFY(f.scan([&](const CardView &v, int p) {
        if (v.text(0) != expected.value(p + 1))
            ++mismatches;
        return true;
    }));
    QCOMPARE(mismatches, 0);
    qInfo("%d copies, %d operations each, %d cards: longest lock wait %lld ms, %lld ms in all (%s scans)",
          writers, ops, int(expected.size()), longest, clock.elapsed(),
          qPrintable(scanned.section(' ', 3, 3).trimmed()));
}

void TestArchiveConcurrency::waitingWriterIsLetThrough()
{
    // A scan of a large archive for reading does not keep a writer out for its whole length:
    // a writer that comes while it runs gets its turn between two chunks, and the scan goes on
    // after it and reads the card the writer rewrote as it now is.
    Folder folder;
    const CardLayout &l = Contatto::layout();
    const int cards = 2000;
    {
        QByteArray bytes;
        Card c(l);
        for (int i = 0; i < cards; ++i) {
            c.setText("Cliente", QStringLiteral("vecchio %1").arg(i));
            bytes += c.bytes();
        }
        folder.writeFile("Contatti.pro", bytes);
    }
    ArchiveFile reader(l, folder.path("Contatti.pro"));
    QVERIFY(reader.open(ArchiveFile::Read));
    std::unique_ptr<QProcess> writer;
    QString seen;
    QVERIFY(reader.scan([&](const CardView &v, int p) {
        if (p == 10) {
            // Another copy rewrites the last card and must not wait for the end of this scan.
            writer = start({"write", folder.dir.path(), "5", "1"});
            if (!writer->waitForStarted())
                return false;
            // Until the writer waits at the turnstile, this chunk is read on.
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < 10000) {
                ArchiveFile probe(l, folder.path("Contatti.pro"));
                const int old = ArchiveFile::setLockWaitMs(0);
                const bool free = probe.open(ArchiveFile::Read);
                ArchiveFile::setLockWaitMs(old);
                if (!free)
                    break;  // a writer waits: readers that come now queue behind it
                probe.close();
                QTest::qSleep(5);
            }
        }
        if (p == cards - 1)
            seen = v.text("Cliente");
        return true;
    }));
    // The writer's card is there as soon as the scan has ended: it went in during the scan,
    // after the 2000 cards the scan counted at its start.
    QCOMPARE(reader.count(), cards + 1);
    QCOMPARE(seen, QStringLiteral("vecchio %1").arg(cards - 1));
    QVERIFY(writer);
    const QString text = finish(*writer);
    QVERIFY2(!text.startsWith("FAIL"), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("card %1 5-0-0").arg(cards + 1)));
}

void TestArchiveConcurrency::passwordStoreCopiesAtOnce_data()
{
    QTest::addColumn<int>("writers");
    QTest::newRow("2 copies") << 2;
    QTest::newRow("4 copies") << 4;
}

void TestArchiveConcurrency::passwordStoreCopiesAtOnce()
{
    QFETCH(int, writers);
    const int changes = qMax(20, operations() / 2);
    Folder folder;
    const QString store = QStringLiteral("; installazione\r\n[Altro]\r\nchiave=1\r\n[Accesso]\r\nValore=%1\r\n"
                                         "Lingua=IT\r\n[Dopo]\r\nx = 2\r\n");
    folder.writeFile("unins000.dll", store.arg("INIZIO").toLatin1());
    auto reader = start({"read", folder.dir.path()}, VELMORA_STORE_WORKER);
    QList<std::shared_ptr<QProcess>> workers;
    for (int w = 0; w < writers; ++w)
        workers.append(start({"change", folder.dir.path(), QString::number(w), QString::number(changes)},
                             VELMORA_STORE_WORKER));
    for (const auto &w : workers) {
        const QString text = finish(*w);
        QVERIFY2(!text.startsWith("FAIL"), qPrintable(text));
    }
    folder.writeFile("stop", QByteArray());
    const QString read = finish(*reader);
    QVERIFY2(!read.startsWith("FAIL"), qPrintable(read));

    // The store holds the last change of one of the copies, and all it held besides, as it was.
    QStringList last;
    for (int w = 0; w < writers; ++w)
        last.append(store.arg(QStringLiteral("W%1-%2").arg(w).arg(changes - 1)));
    const QString now = QString::fromLatin1(folder.readFile("unins000.dll"));
    QVERIFY2(last.contains(now), qPrintable(now));
    QCOMPARE(QDir(folder.dir.path()).entryList(QDir::Files), QStringList({"stop", "unins000.dll"}));
}

QTEST_GUILESS_MAIN(TestArchiveConcurrency)
#include "tst_archiveconcurrency.moc"
