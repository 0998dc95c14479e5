// The sound seam: the recorder keeps every request; the desktop's player plays the warning sound
// where the machine has a sound output, and stays silent, with no message, on a file that is
// missing or is not a sound, and on a machine without any sound output (the program lives on).
#include "platform/Platform.h"
#include "support/TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>

using Platform::DesktopServices;
using Platform::SoundState;

class TstSound : public QObject {
    Q_OBJECT
private slots:
    void recorderKeepsRequests();
    void desktopIsSilentOnBadFiles_data();
    void desktopIsSilentOnBadFiles();
    void desktopPlaysTheWarningSound();
    void recorderPlaysThroughTheDesktop();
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

// Waits until the player has settled on a file (loaded and playing, or dropped).
SoundState settled()
{
    QDeadlineTimer deadline(10000);
    while (DesktopServices::soundState() == SoundState::Loading && !deadline.hasExpired())
        QTest::qWait(20);
    return DesktopServices::soundState();
}

}  // namespace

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
}

void TstSound::desktopIsSilentOnBadFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");  // a null content: nothing is written
    QTest::newRow("missing file") << "Avviso.mp3" << QByteArray();
    QTest::newRow("folder") << "." << QByteArray();
    QTest::newRow("empty file") << "Avviso.mp3" << QByteArray("");
    QTest::newRow("not a sound") << "Avviso.mp3" << QByteArray("this is not a sound");
}

void TstSound::desktopIsSilentOnBadFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    TestSupport::Fixture fx;
    if (!content.isNull())
        fx.writeFile(name, content);
    DesktopServices desktop;
    // Stopping before anything played: nothing happens.
    desktop.stopSound();
    QCOMPARE(DesktopServices::soundState(), SoundState::Silent);
    desktop.playSound(QDir(fx.dir.path()).filePath(name));
    QCOMPARE(settled(), SoundState::Silent);
    desktop.stopSound();
    QCOMPARE(DesktopServices::soundState(), SoundState::Silent);
    QVERIFY(fx.rec->messages.isEmpty());
}

void TstSound::desktopPlaysTheWarningSound()
{
    TestSupport::Fixture fx;
    const QByteArray sound = warningSound();
    QVERIFY(!sound.isEmpty());
    fx.writeFile("Avviso.mp3", sound);
    DesktopServices desktop;
    desktop.playSound(fx.path("Avviso.mp3"));
    if (Platform::hasSoundOutput()) {
        // It loads and plays; stopping it ends it.
        QTRY_COMPARE_WITH_TIMEOUT(DesktopServices::soundState(), SoundState::Playing, 10000);
    } else {
        // Nothing plays, and the program goes on while the sound would have played.
        QCOMPARE(DesktopServices::soundState(), SoundState::Silent);
        QTest::qWait(1500);
        QCOMPARE(DesktopServices::soundState(), SoundState::Silent);
    }
    // Asked again at once, the sound starts over (or stays silent, as before).
    desktop.playSound(fx.path("Avviso.mp3"));
    QCOMPARE(settled(), Platform::hasSoundOutput() ? SoundState::Playing : SoundState::Silent);
    desktop.stopSound();
    QCOMPARE(DesktopServices::soundState(), SoundState::Silent);
    QVERIFY(fx.rec->messages.isEmpty());
}

void TstSound::recorderPlaysThroughTheDesktop()
{
    TestSupport::Fixture fx;
    fx.writeFile("Avviso.mp3", warningSound());
    fx.rec->realSound = true;
    Platform::playSound(fx.path("Avviso.mp3"));
    QCOMPARE(fx.rec->sounds, QStringList{fx.path("Avviso.mp3")});
    QCOMPARE(settled(), Platform::hasSoundOutput() ? SoundState::Playing : SoundState::Silent);
    Platform::stopSound();
    QCOMPARE(fx.rec->soundStops, 1);
    QCOMPARE(DesktopServices::soundState(), SoundState::Silent);
}

QTEST_MAIN(TstSound)
#include "tst_sound.moc"
