#include "platform/Platform.h"
#include "platform/SoundPlayer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTimer>

// The desktop's sound. Each sound plays in a process of its own, the sound player beside the
// executable (app/sound), started and never waited for: Qt's media stack crashes or blocks its
// caller for good when the sound server goes away under it (as it does on a desktop when the
// server restarts), and inside a separate process that costs a sound, never the program. A player
// still running at its time limit is ended; a new sound, or the window closing, ends the one
// playing. Whatever becomes of a player, the program only notes how its sound ended.
namespace Platform {

namespace {

struct PlayerCommand {
    QString program;          // empty: the player beside the executable
    QStringList arguments;    // before the sound file
    int limitMs = kSoundLimitMs;
};

PlayerCommand &command()
{
    static PlayerCommand c;
    return c;
}

SoundEnd endOf(int exitCode)
{
    switch (exitCode) {
    case int(SoundEnd::Played): return SoundEnd::Played;
    case int(SoundEnd::NoFile): return SoundEnd::NoFile;
    case int(SoundEnd::NoOutput): return SoundEnd::NoOutput;
    case int(SoundEnd::NotPlayable): return SoundEnd::NotPlayable;
    default: return SoundEnd::Failed;
    }
}

// The players of the program, owned by the application: the one playing now, and those ended
// but not yet reaped (a process ends a little after it is told to).
class Players : public QObject {
public:
    Players() : QObject(QCoreApplication::instance()) {}

    ~Players() override
    {
        // The program ends: so do its players, at once (a killed process is gone in a moment).
        for (QProcess *p : findChildren<QProcess *>(Qt::FindDirectChildrenOnly)) {
            p->kill();
            p->waitForFinished(1000);
        }
    }

    void play(const QString &path)
    {
        stop();
        m_last = SoundEnd::None;
        const PlayerCommand &c = command();
        auto *p = new QProcess(this);
        p->setProgram(c.program.isEmpty()
                          ? QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kSoundPlayerName)
                          : c.program);
        p->setArguments(QStringList(c.arguments) << path);
        // The player talks to no one: no input, and its output, the media stack's chatter (a
        // line every few milliseconds while a server that went away is missed), dropped.
        p->setStandardInputFile(QProcess::nullDevice());
        p->setStandardOutputFile(QProcess::nullDevice());
        p->setStandardErrorFile(QProcess::nullDevice());
        auto *limit = new QTimer(p);
        limit->setSingleShot(true);
        connect(limit, &QTimer::timeout, p, [this, p] { end(p, SoundEnd::TimedOut); });
        connect(p, &QProcess::finished, this, [this, p](int exitCode, QProcess::ExitStatus status) {
            finished(p, status == QProcess::CrashExit ? SoundEnd::Crashed : endOf(exitCode));
        });
        connect(p, &QProcess::errorOccurred, this, [this, p](QProcess::ProcessError e) {
            // A player that never started sends no "finished".
            if (e == QProcess::FailedToStart)
                finished(p, SoundEnd::NotStarted);
        });
        m_current = p;
        p->start(QIODevice::ReadOnly);
        if (m_current == p)
            limit->start(c.limitMs);
    }

    void stop()
    {
        if (m_current)
            end(m_current, SoundEnd::Stopped);
    }

    // A sound that ended before any player was started for it.
    void endWithoutPlayer(SoundEnd why)
    {
        stop();
        m_last = why;
    }

    bool playing() const { return m_current; }
    SoundEnd last() const { return m_last; }

private:
    // Ends a player; it is reaped when the system says it has gone.
    void end(QProcess *p, SoundEnd why)
    {
        if (p != m_current)
            return;
        m_current = nullptr;
        m_last = why;
        p->kill();
    }

    void finished(QProcess *p, SoundEnd how)
    {
        if (p == m_current) {
            m_current = nullptr;
            m_last = how;
        }
        p->deleteLater();
    }

    QPointer<QProcess> m_current;  // the player of the sound playing now
    SoundEnd m_last = SoundEnd::None;
};

Players *players(bool create)
{
    static QPointer<Players> p;
    if (!p && create && QCoreApplication::instance())
        p = new Players;
    return p;
}

}  // namespace

void DesktopServices::playSound(const QString &path)
{
    // A file that is not there plays nothing: no player is even started for it.
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) {
        if (Players *p = players(true))
            p->endWithoutPlayer(SoundEnd::NoFile);
        return;
    }
    if (Players *p = players(true))
        p->play(file.absoluteFilePath());
}

void DesktopServices::stopSound()
{
    // Nothing to stop when no sound was ever asked for.
    if (Players *p = players(false))
        p->stop();
}

SoundState DesktopServices::soundState()
{
    const Players *p = players(false);
    return p && p->playing() ? SoundState::Playing : SoundState::Silent;
}

SoundEnd DesktopServices::lastSoundEnd()
{
    const Players *p = players(false);
    return p ? p->last() : SoundEnd::None;
}

void DesktopServices::setSoundPlayer(const QString &program, const QStringList &arguments, int limitMs)
{
    command() = PlayerCommand{program, arguments, limitMs > 0 ? limitMs : kSoundLimitMs};
}

void playSound(const QString &path) { services().playSound(path); }
void stopSound() { services().stopSound(); }

}  // namespace Platform
