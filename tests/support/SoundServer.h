#pragma once
// A real sound server for the sound tests: a PulseAudio daemon of the test's own, with a null
// sink as its one output (it plays into nothing, as fast as a sound card would), in a folder of
// its own. While it runs, every process the test starts (the sound player) talks to it and to
// no other server of the machine.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace TestSupport {

class SoundServer {
public:
    SoundServer();
    ~SoundServer();  // stops the server, and points sound back where it pointed before

    // Starts the server and returns when it answers; false (with the reason in `error()`) when
    // it could not be started.
    bool start();
    // Stops it as a user's `pactl exit` does, and returns when it has gone.
    bool stop();
    bool isRunning() const;
    // How many sounds are playing into it now (its sink inputs); -1 when it does not answer.
    int playing() const;
    QString error() const { return m_error; }

private:
    QString pactl(const QStringList &args, bool *ok) const;

    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_error;
    QByteArray m_oldServer;
    bool m_hadServer = false;
};

}  // namespace TestSupport
