// The program's sound player: plays the one sound file named on its command line once, through
// Qt Multimedia, and ends. The program starts it for each sound and never waits for it, so that
// nothing the sound stack does (a sound server that goes away while it plays, a file it cannot
// decode, a render thread that crashes or waits for ever) reaches the program's own process.
// Its exit code says how the sound ended (Platform::SoundEnd).
#include "platform/SoundPlayer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

using Platform::SoundEnd;

namespace {
int code(SoundEnd end) { return static_cast<int>(end); }

// Plays the file and says how the sound ended.
int play(int argc, char *argv[])
{
    Platform::chooseMediaBackend();
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2)
        return code(SoundEnd::NoFile);
    const QFileInfo file(args.at(1));
    if (!file.isFile() || !file.isReadable())
        return code(SoundEnd::NoFile);
    // Looked at in this process, started now: the outputs of the sound server as it is now.
    if (QMediaDevices::audioOutputs().isEmpty())
        return code(SoundEnd::NoOutput);

    QAudioOutput output(QMediaDevices::defaultAudioOutput());
    QMediaPlayer player;
    player.setAudioOutput(&output);
    bool started = false;
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &app, [&](QMediaPlayer::MediaStatus s) {
        switch (s) {
        case QMediaPlayer::LoadedMedia:
            // A file that is no sound at all "loads" as well, with no sound in it, and would
            // then play for ever.
            if (!player.hasAudio()) {
                QCoreApplication::exit(code(SoundEnd::NotPlayable));
            } else if (!started) {
                started = true;
                player.play();
            }
            break;
        case QMediaPlayer::EndOfMedia:
            QCoreApplication::exit(code(SoundEnd::Played));
            break;
        case QMediaPlayer::InvalidMedia:
            QCoreApplication::exit(code(SoundEnd::NotPlayable));
            break;
        default:
            break;
        }
    });
    QObject::connect(&player, &QMediaPlayer::errorOccurred, &app,
                     [] { QCoreApplication::exit(code(SoundEnd::NotPlayable)); });
    player.setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    return app.exec();
}

}  // namespace

int main(int argc, char *argv[])
{
    // The time limit, kept by the system: the player ends even when its main thread is stuck
    // waiting on the sound server.
    std::signal(SIGALRM, SIG_DFL);
    alarm((Platform::kSoundLimitMs + 999) / 1000);
    const int how = play(argc, argv);
    // Ended without the exit handlers: Qt Multimedia's connection to the sound server is torn
    // down by one of them, and on a busy machine that can crash inside the sound library after
    // the sound has played, which would turn a sound played into a crash.
    std::fflush(nullptr);
    std::_Exit(how);
}
