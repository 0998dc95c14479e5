// The sound seam: the recorder keeps every request; the desktop plays each sound in a player
// process of its own (the player beside the executable), started and never waited for. On a
// real sound server the warning sound plays to its end; a file that is missing or is not a
// sound, a machine without any sound output, a sound server that goes away before or while a
// sound plays, a player that crashes or hangs: silence, no message, and the program goes on.
#include "platform/Platform.h"
#include "support/SoundServer.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

using Platform::DesktopServices;
using Platform::SoundEnd;
using Platform::SoundState;

Q_DECLARE_METATYPE(Platform::SoundEnd)

class TstSound : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void recorderKeepsRequests();
    void silentOnBadFiles_data();
    void silentOnBadFiles();
    void playsTheWarningSound();
    void soundServerGoesAway_data();
    void soundServerGoesAway();
    void silentWithoutOutput();
    void brokenPlayers_data();
    void brokenPlayers();
    void recorderPlaysThroughTheDesktop();

private:
    std::unique_ptr<TestSupport::SoundServer> server;
};

namespace {

// The warning sound that the installation puts beside the executable.
QByteArray warningSound()
{
    QFile f(QStringLiteral(VELMORA_WARNING_SOUND));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// A long sound: the warning sound forty times over (MP3 frames follow each other in a file).
QByteArray longSound() { return warningSound().repeated(40); }

// Waits, with the event loop turning, until the player has ended; returns how.
SoundEnd ended()
{
    // The player's own time limit is the longest any sound can take.
    [[maybe_unused]] const bool done = QTest::qWaitFor(
        [] { return DesktopServices::soundState() == SoundState::Silent; }, Platform::kSoundLimitMs + 5000);
    return DesktopServices::lastSoundEnd();
}

}  // namespace

void TstSound::init()
{
    // A real sound server, as on a desktop; a machine where it cannot start fails the test.
    server = std::make_unique<TestSupport::SoundServer>();
    QVERIFY2(server->start(), qPrintable(server->error()));
}

void TstSound::cleanup()
{
    DesktopServices::setSoundPlayer(QString());
    DesktopServices().stopSound();
    [[maybe_unused]] const bool gone = QTest::qWaitFor([] { return DesktopServices::soundState() == SoundState::Silent; });
    server.reset();
}

void TstSound::recorderKeepsRequests()
{
    TestSupport::Fixture fx;
    Platform::playSound(fx.path("Avviso.mp3"));
    Platform::stopSound();
    Platform::playSound(fx.path("Altro.mp3"));
    QCOMPARE(fx.rec->sounds, QStringList({fx.path("Avviso.mp3"), fx.path("Altro.mp3")}));
    QCOMPARE(fx.rec->soundStops, 1);
    fx.rec->clear();
    QVERIFY(fx.rec->sounds.isEmpty());
    QCOMPARE(fx.rec->soundStops, 0);
    // The recorder alone plays nothing.
    QCOMPARE(DesktopServices::soundState(), SoundState::Silent);
}

void TstSound::silentOnBadFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");  // a null content: nothing is written
    QTest::addColumn<SoundEnd>("end");
    QTest::newRow("missing file") << "Avviso.mp3" << QByteArray() << SoundEnd::NoFile;
    QTest::newRow("folder") << "." << QByteArray() << SoundEnd::NoFile;
    QTest::newRow("empty file") << "Avviso.mp3" << QByteArray("") << SoundEnd::NotPlayable;
    QTest::newRow("not a sound") << "Avviso.mp3" << QByteArray("this is not a sound") << SoundEnd::NotPlayable;
    QTest::newRow("cut short") << "Avviso.mp3" << warningSound().left(40) << SoundEnd::NotPlayable;
}

void TstSound::silentOnBadFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(SoundEnd, end);
    TestSupport::Fixture fx;
    if (!content.isNull())
        fx.writeFile(name, content);
    DesktopServices desktop;
    // Stopping before anything played: nothing happens.
    desktop.stopSound();
    QCOMPARE(DesktopServices::soundState(), SoundState::Silent);
    desktop.playSound(QDir(fx.dir.path()).filePath(name));
    QCOMPARE(ended(), end);
    QCOMPARE(server->playing(), 0);
    QVERIFY(fx.rec->messages.isEmpty());
}

void TstSound::playsTheWarningSound()
{
    TestSupport::Fixture fx;
    fx.writeFile("Avviso.mp3", warningSound());
    fx.writeFile("Lungo.mp3", longSound());
    DesktopServices desktop;
    desktop.playSound(fx.path("Avviso.mp3"));
    QCOMPARE(DesktopServices::soundState(), SoundState::Playing);
    QCOMPARE(ended(), SoundEnd::Played);
    // Asked again while one plays, the sound starts over: the one playing is ended.
    desktop.playSound(fx.path("Lungo.mp3"));
    QVERIFY(QTest::qWaitFor([&] { return server->playing() == 1; }, 20000));
    desktop.playSound(fx.path("Avviso.mp3"));
    QCOMPARE(ended(), SoundEnd::Played);
    QCOMPARE(server->playing(), 0);
    // Stopped while it plays: it goes silent at once.
    desktop.playSound(fx.path("Lungo.mp3"));
    QVERIFY(QTest::qWaitFor([&] { return server->playing() == 1; }, 20000));
    desktop.stopSound();
    QCOMPARE(DesktopServices::soundState(), SoundState::Silent);
    QCOMPARE(DesktopServices::lastSoundEnd(), SoundEnd::Stopped);
    QVERIFY(QTest::qWaitFor([&] { return server->playing() == 0; }, 20000));
    QVERIFY(fx.rec->messages.isEmpty());
}

void TstSound::soundServerGoesAway_data()
{
    QTest::addColumn<bool>("whilePlaying");  // else just after the sound was asked for
    QTest::newRow("while the sound starts") << false;
    QTest::newRow("while the sound plays") << true;
}

// The sound server stops (a desktop's server restarting, as after an update) while a sound
// starts or plays: that sound ends without a word; the next one, with no server, is silent; once
// the server is back, sounds play again. The program's event loop turns all along.
void TstSound::soundServerGoesAway()
{
    QFETCH(bool, whilePlaying);
    TestSupport::Fixture fx;
    fx.writeFile("Lungo.mp3", longSound());
    fx.writeFile("Avviso.mp3", warningSound());
    // A player stuck on the server that went away is ended well before the test's own limit.
    DesktopServices::setSoundPlayer(QString(), {}, 8000);
    DesktopServices desktop;
    desktop.playSound(fx.path("Lungo.mp3"));
    if (whilePlaying)
        QVERIFY(QTest::qWaitFor([&] { return server->playing() == 1; }, 20000));
    QVERIFY2(server->stop(), qPrintable(server->error()));
    const SoundEnd first = ended();
    QVERIFY2(first != SoundEnd::Played && first != SoundEnd::None, qPrintable(QString::number(int(first))));
    desktop.playSound(fx.path("Avviso.mp3"));
    QCOMPARE(ended(), SoundEnd::NoOutput);
    QVERIFY2(server->start(), qPrintable(server->error()));
    desktop.playSound(fx.path("Avviso.mp3"));
    QCOMPARE(ended(), SoundEnd::Played);
    QVERIFY(fx.rec->messages.isEmpty());
}

void TstSound::silentWithoutOutput()
{
    TestSupport::Fixture fx;
    fx.writeFile("Avviso.mp3", warningSound());
    QVERIFY2(server->stop(), qPrintable(server->error()));
    DesktopServices desktop;
    desktop.playSound(fx.path("Avviso.mp3"));
    QCOMPARE(ended(), SoundEnd::NoOutput);
    QVERIFY(fx.rec->messages.isEmpty());
}

void TstSound::brokenPlayers_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<SoundEnd>("end");
    // The sound file comes after the arguments: the shell sees it as $1 and does not use it.
    QTest::newRow("crashes") << "/bin/sh" << QStringList{"-c", "kill -SEGV $$", "player"} << SoundEnd::Crashed;
    QTest::newRow("aborts") << "/bin/sh" << QStringList{"-c", "kill -ABRT $$", "player"} << SoundEnd::Crashed;
    QTest::newRow("hangs") << "/bin/sh" << QStringList{"-c", "exec sleep 600", "player"} << SoundEnd::TimedOut;
    QTest::newRow("fails") << "/bin/sh" << QStringList{"-c", "exit 1", "player"} << SoundEnd::Failed;
    QTest::newRow("not installed") << "/nonexistent/velmora-sound" << QStringList() << SoundEnd::NotStarted;
}

void TstSound::brokenPlayers()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(SoundEnd, end);
    TestSupport::Fixture fx;
    fx.writeFile("Avviso.mp3", warningSound());
    DesktopServices::setSoundPlayer(program, arguments, 500);
    DesktopServices desktop;
    // Twice: the second sound finds the program as the first one left it.
    for (int i = 0; i < 2; ++i) {
        desktop.playSound(fx.path("Avviso.mp3"));
        QCOMPARE(ended(), end);
    }
    QVERIFY(fx.rec->messages.isEmpty());
}

void TstSound::recorderPlaysThroughTheDesktop()
{
    TestSupport::Fixture fx;
    fx.writeFile("Avviso.mp3", warningSound());
    fx.rec->realSound = true;
    Platform::playSound(fx.path("Avviso.mp3"));
    QCOMPARE(fx.rec->sounds, QStringList{fx.path("Avviso.mp3")});
    QCOMPARE(ended(), SoundEnd::Played);
    fx.writeFile("Lungo.mp3", longSound());
    Platform::playSound(fx.path("Lungo.mp3"));
    QVERIFY(QTest::qWaitFor([&] { return server->playing() == 1; }, 20000));
    Platform::stopSound();
    QCOMPARE(fx.rec->soundStops, 1);
    QCOMPARE(DesktopServices::soundState(), SoundState::Silent);
    QCOMPARE(DesktopServices::lastSoundEnd(), SoundEnd::Stopped);
}

QTEST_MAIN(TstSound)
#include "tst_sound.moc"
