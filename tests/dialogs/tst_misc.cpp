// TMisc::Open: what reaches the opener, through the recorder and through the real opener.
#include "support/TestSupport.h"

#include "platform/Misc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Target checks go through the recorder; realOpener and realOpenerMissing run the desktop's own
// opener with PATH changed.
class TestMisc : public QObject {
    Q_OBJECT
private slots:
    void target_data();
    void target();
    void realOpener_data();
    void realOpener();
    void openerThatCannotStart();
    void realOpenerMissing();
};

// Only one outer pair of double quotes is removed: inner quotes stay, a lone leading quote stays,
// and two quotes alone give an empty target.
void TestMisc::target_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("opened");
    const QStringList paths = {
        QStringLiteral("/home/utente/Documenti/Contratto affitto.pdf"),
        QStringLiteral("/home/utente/L'anno scorso/dell'Acqua.doc"),
        QString::fromUtf8("/home/utente/Perché/Città più bella.odt"),
        QStringLiteral("/tmp/$HOME/${PATH}/prezzo $5.txt"),
        QStringLiteral("/tmp/`rm -rf ~`/$(whoami).txt"),
        QStringLiteral("/tmp/a\\b\\n; echo x && ls | cat > y.txt"),
        QStringLiteral("/tmp/\"virgolette\" dentro.txt"),
    };
    for (const QString &p : paths)
        QTest::newRow(qPrintable(QStringLiteral("quoted ") + p)) << (QLatin1Char('"') + p + QLatin1Char('"')) << p;
    QTest::newRow("web address, bare") << "http://www.velmorapro.it" << "http://www.velmorapro.it";
    QTest::newRow("mail link with blanks")
        << "\"mailto:a@b.it?subject=Software Velmora Pro 3.0&body=Salve, buongiorno:\""
        << "mailto:a@b.it?subject=Software Velmora Pro 3.0&body=Salve, buongiorno:";
    QTest::newRow("web search") << "\"https://www.google.com/search?q=ISBN:978-88 06\""
                                << "https://www.google.com/search?q=ISBN:978-88 06";
    QTest::newRow("one quote only") << "\"/tmp/a b" << "\"/tmp/a b";
    QTest::newRow("just two quotes") << "\"\"" << "";
}

void TestMisc::target()
{
    QFETCH(QString, argument);
    QFETCH(QString, opened);
    TestSupport::Fixture fx;
    QVERIFY(TMisc::Open(argument));
    // Each call hands the opener exactly one target, with the outer quotes removed.
    QCOMPARE(fx.rec->opened, QStringList{opened});
    QVERIFY(fx.rec->notOpened.isEmpty());
    QVERIFY(fx.rec->messages.isEmpty());
}

// The opener says when it could not start; TMisc::Open shows nothing itself (the callers that
// warn do so), and the next call tries again.
void TestMisc::openerThatCannotStart()
{
    TestSupport::Fixture fx;
    // With openerFails set, each call returns false and its target is listed in notOpened instead
    // of opened.
    fx.rec->openerFails = true;
    QVERIFY(!TMisc::Open("\"/tmp/a b.pdf\""));
    QVERIFY(!TMisc::Open("http://www.velmorapro.it"));
    QCOMPARE(fx.rec->notOpened, QStringList({"/tmp/a b.pdf", "http://www.velmorapro.it"}));
    QVERIFY(fx.rec->opened.isEmpty());
    QVERIFY(fx.rec->messages.isEmpty());
    // After the flag is cleared the next call succeeds, so one failure leaves nothing behind.
    fx.rec->openerFails = false;
    QVERIFY(TMisc::Open("\"/tmp/a b.pdf\""));
    QCOMPARE(fx.rec->opened, QStringList{"/tmp/a b.pdf"});
}

// The desktop's opener with no "xdg-open" to start: false, and nothing else happens.
void TestMisc::realOpenerMissing()
{
#ifdef Q_OS_MACOS
    QSKIP("the opener here is always there");
#endif
    QTemporaryDir empty;
    const QByteArray oldPath = qgetenv("PATH");
    // An empty directory as the whole PATH means no opener can be found.
    qputenv("PATH", empty.path().toLocal8Bit());
    Platform::setServices(nullptr);  // the desktop's own opener
    const bool started = TMisc::Open("\"/tmp/nessuno.pdf\"");
    // PATH is restored before QVERIFY, because a failed check returns at once and would leave PATH
    // changed for the rest of the run.
    qputenv("PATH", oldPath);
    QVERIFY(!started);
}

// The real opener with a stand-in "xdg-open" first on PATH that writes down the arguments it
// received, one per line after their count: whatever the text holds, it arrives whole, as
// one argument, and no shell interprets it.
void TestMisc::realOpener_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("received");
    QTest::newRow("blanks and apostrophes") << "\"/tmp/L'ufficio di Mario/nota spese.pdf\""
                                            << "/tmp/L'ufficio di Mario/nota spese.pdf";
    QTest::newRow("dollars and back quotes") << "\"/tmp/$HOME `id` $(id)/x.txt\""
                                             << "/tmp/$HOME `id` $(id)/x.txt";
    QTest::newRow("accents") << QString::fromUtf8("\"/tmp/Città/perché.odt\"")
                             << QString::fromUtf8("/tmp/Città/perché.odt");
    QTest::newRow("mail link") << "\"mailto:a@b.it?subject=Ciao a tutti&body=Salve, x\""
                               << "mailto:a@b.it?subject=Ciao a tutti&body=Salve, x";
}

void TestMisc::realOpener()
{
#ifdef Q_OS_MACOS
    QSKIP("the stand-in opener is for xdg-open");
#endif
    QFETCH(QString, argument);
    QFETCH(QString, received);
    QTemporaryDir bin;
    const QString out = bin.filePath(QStringLiteral("received.txt"));
    const QString script = bin.filePath(QStringLiteral("xdg-open"));
    {
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The script writes the argument count, then one argument per line, to a .tmp file and
        // renames it at the end, so the test never reads a half-written file.
        f.write("#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"" +
                out.toUtf8() + ".tmp\"\nmv \"" + out.toUtf8() + ".tmp\" \"" + out.toUtf8() + "\"\n");
    }
    // Owner execute permission is needed for PATH lookup to run the script.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray oldPath = qgetenv("PATH");
    // Prepended, so this script is found before any system opener.
    qputenv("PATH", bin.path().toLocal8Bit() + ":" + oldPath);
    Platform::setServices(nullptr);  // the desktop's own opener
    const bool started = TMisc::Open(argument);
    qputenv("PATH", oldPath);
    QVERIFY(started);
    // Open only reports that the opener started, so the test polls up to ten seconds for the
    // renamed file.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(out), 10000);
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString got = QString::fromUtf8(f.readAll());
    // A count of 1 shows the text arrived as a single argument; splitting on blanks would give a
    // larger count.
    QCOMPARE(got, QStringLiteral("1\n") + received + QLatin1Char('\n'));
}

QTEST_MAIN(TestMisc)
#include "tst_misc.moc"
