#include "platform/Platform.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>

// The desktop's sound, over Qt Multimedia: one player for the program, created when a sound is
// first asked for. The player loads a file in the background; the sound starts once it has
// loaded, and a file that does not load is dropped without a word.
//
// A machine without a sound output (a desktop whose sound server is down, a remote session, a
// virtual machine) plays nothing, without a word, exactly like a missing file: Qt's FFmpeg
// backend would otherwise render the sound into a device that is not there and bring the whole
// program down. The outputs are looked at on every request, since they come and go while the
// program runs; the player is not even created while there is none.
namespace Platform {

namespace {

class SoundPlayer : public QObject {
public:
    SoundPlayer() : QObject(QCoreApplication::instance())
    {
        m_output = new QAudioOutput(this);
        m_player = new QMediaPlayer(this);
        m_player->setAudioOutput(m_output);
        connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
            if (!m_pending)
                return;
            if (s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::BufferedMedia) {
                m_pending = false;
                m_player->play();
            } else if (s == QMediaPlayer::InvalidMedia) {
                m_pending = false;
            }
        });
        connect(m_player, &QMediaPlayer::errorOccurred, this, [this] {
            m_pending = false;
            m_player->stop();
        });
    }

    void play(const QString &path, const QAudioDevice &device)
    {
        stop();
        const QFileInfo file(path);
        if (!file.isFile() || !file.isReadable())
            return;
        // The output in use now, which may not be the one of the last sound.
        m_output->setDevice(device);
        m_pending = true;
        // The same file given again would not load again: the player forgets it first.
        m_player->setSource(QUrl());
        m_player->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    }

    void stop()
    {
        m_pending = false;
        m_player->stop();
    }

    SoundState state() const
    {
        if (m_pending)
            return SoundState::Loading;
        return m_player->playbackState() == QMediaPlayer::PlayingState ? SoundState::Playing
                                                                        : SoundState::Silent;
    }

private:
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
    bool m_pending = false;  // a file is loading and plays once loaded
};

}  // namespace

// Qt's GStreamer media backend, its default on Linux, fails inside the player's constructor when
// GStreamer's own plugins are not installed, which nothing in Qt's packages requires; its FFmpeg
// backend needs only libraries that the package does require. It is chosen unless the user chose
// a backend, before Qt's media layer starts (it reads the choice once).
void chooseMediaBackend()
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

namespace {

// The output a sound would go to now; a null device when the machine has none.
QAudioDevice soundOutput()
{
    if (QMediaDevices::audioOutputs().isEmpty())
        return QAudioDevice();
    return QMediaDevices::defaultAudioOutput();
}

SoundPlayer *player(bool create)
{
    static QPointer<SoundPlayer> p;
    if (!p && create && QCoreApplication::instance()) {
        chooseMediaBackend();
        p = new SoundPlayer;
    }
    return p;
}

}  // namespace

void DesktopServices::playSound(const QString &path)
{
    // A file that is not there plays nothing: no player is even started for it.
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) {
        stopSound();
        return;
    }
    chooseMediaBackend();
    const QAudioDevice output = soundOutput();
    if (output.isNull()) {
        stopSound();
        return;
    }
    if (SoundPlayer *p = player(true))
        p->play(path, output);
}

SoundState DesktopServices::soundState()
{
    if (SoundPlayer *p = player(false))
        return p->state();
    return SoundState::Silent;
}

void DesktopServices::stopSound()
{
    // Nothing to stop when no sound was ever asked for.
    if (SoundPlayer *p = player(false))
        p->stop();
}

bool hasSoundOutput()
{
    chooseMediaBackend();
    return !soundOutput().isNull();
}

void playSound(const QString &path) { services().playSound(path); }
void stopSound() { services().stopSound(); }

}  // namespace Platform
