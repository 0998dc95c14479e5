// The sound seam: the recorder keeps every request, and the desktop's player stays silent, with
// no message, on a file that is missing or is not a sound.
#include "platform/Platform.h"
#include "support/TestSupport.h"

#include <QTest>

class TstSound : public QObject {
    Q_OBJECT
private slots:
    void recorderKeepsRequests();
    void desktopIsSilentOnBadFiles();
};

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

void TstSound::desktopIsSilentOnBadFiles()
{
    TestSupport::Fixture fx;
    Platform::DesktopServices desktop;
    // Stopping before anything played, a missing file, a folder and a file that is no sound:
    // nothing is shown and nothing fails.
    desktop.stopSound();
    desktop.playSound(fx.path("Avviso.mp3"));
    desktop.playSound(fx.dir.path());
    fx.writeFile("Avviso.mp3", QByteArray("this is not a sound"));
    desktop.playSound(fx.path("Avviso.mp3"));
    QCoreApplication::processEvents();
    desktop.stopSound();
    QVERIFY(fx.rec->messages.isEmpty());
}

QTEST_MAIN(TstSound)
#include "tst_sound.moc"
