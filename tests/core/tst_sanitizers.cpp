// The test build catches what it is built to catch: each case starts this program again with one
// deliberate fault and checks that the child stops with the report of its checker. A build where
// assertions are compiled out, or a sanitizer is missing or only warns, fails here instead of
// letting the other tests pass without their checks.
//
// Only the sanitized test build (tools/build.sh test, VELMORA_SANITIZE) is held to it; in any
// other build the cases are skipped.
#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

// Kept where the optimiser cannot prove what they hold, so that each fault really happens.
char *volatile heapBlock;
volatile int bigNumber = INT_MAX;
void *volatile dropped;

[[gnu::noinline]] void leak()
{
    for (int i = 0; i < 4; ++i)
        dropped = std::malloc(48);
    dropped = nullptr;
}

// The faults a child can be asked for; returns the child's exit code when it survives.
int fault(const char *name)
{
    if (std::strcmp(name, "assert") == 0) {
        Q_ASSERT(bigNumber == 0);
    } else if (std::strcmp(name, "heap") == 0) {
        heapBlock = new char[8];
        const char c = heapBlock[8];
        delete[] heapBlock;
        return c == 'x' ? 2 : 3;
    } else if (std::strcmp(name, "undefined") == 0) {
        const int n = bigNumber;
        return n + 1 > 0 ? 4 : 5;
    } else if (std::strcmp(name, "leak") == 0) {
        leak();
    }
    return 0;
}

}  // namespace

class TestSanitizers : public QObject {
    Q_OBJECT
private slots:
    void faultStopsTheProgram_data();
    void faultStopsTheProgram();
};

void TestSanitizers::faultStopsTheProgram_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("report");
    QTest::newRow("a failed assertion") << "assert" << "ASSERT: \"bigNumber == 0\"";
    QTest::newRow("a read past a heap block") << "heap" << "AddressSanitizer: heap-buffer-overflow";
    QTest::newRow("signed overflow") << "undefined" << "runtime error: signed integer overflow";
    QTest::newRow("a leak of our own") << "leak" << "LeakSanitizer: detected memory leaks";
}

void TestSanitizers::faultStopsTheProgram()
{
#ifndef VELMORA_SANITIZE
    QSKIP("not the sanitized test build");
#endif
    QFETCH(QString, fault);
    QFETCH(QString, report);
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--fault=") + fault});
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0, qPrintable(output));
    QVERIFY2(output.contains(report), qPrintable(output));
}

int main(int argc, char **argv)
{
    if (argc == 2 && std::strncmp(argv[1], "--fault=", 8) == 0)
        return fault(argv[1] + 8);
    QCoreApplication app(argc, argv);
    TestSanitizers test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sanitizers.moc"
