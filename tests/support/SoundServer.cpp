#include "support/SoundServer.h"

#include <QDeadlineTimer>
#include <QTest>

namespace TestSupport {

namespace {
// What the daemon may take to start, or to go, on a machine busy with other tests.
constexpr int kWaitMs = 20000;
}  // namespace

SoundServer::SoundServer()
{
    m_hadServer = qEnvironmentVariableIsSet("PULSE_SERVER");
    m_oldServer = qgetenv("PULSE_SERVER");
    // Every client of this process and of its children reaches this server alone.
    qputenv("PULSE_SERVER", QByteArray("unix:") + m_dir.filePath(QStringLiteral("native")).toLocal8Bit());
}

SoundServer::~SoundServer()
{
    if (isRunning()) {
        m_daemon.kill();
        m_daemon.waitForFinished(kWaitMs);
    }
    if (m_hadServer)
        qputenv("PULSE_SERVER", m_oldServer);
    else
        qunsetenv("PULSE_SERVER");
}

bool SoundServer::start()
{
    m_error.clear();
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    if (isRunning())
        return true;
    // Its own runtime and configuration folders, so that it meets no server of the machine; no
    // D-Bus, no shared memory, no idle exit; anonymous clients (no cookie to share).
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_dir.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dir.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("PULSE_STATE_PATH"), m_dir.filePath(QStringLiteral("state")));
    env.remove(QStringLiteral("PULSE_SERVER"));
    m_daemon.setProcessEnvironment(env);
    m_daemon.setProcessChannelMode(QProcess::MergedChannels);
    m_daemon.setStandardOutputFile(m_dir.filePath(QStringLiteral("daemon.log")), QIODevice::Append);
    m_daemon.start(QStringLiteral("pulseaudio"),
                   {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                    QStringLiteral("--disable-shm=yes"), QStringLiteral("--use-pid-file=no"),
                    QStringLiteral("--system=no"), QStringLiteral("-L"), QStringLiteral("module-null-sink"),
                    QStringLiteral("-L"),
                    QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=")
                        + m_dir.filePath(QStringLiteral("native"))});
    if (!m_daemon.waitForStarted(kWaitMs)) {
        m_error = QStringLiteral("pulseaudio did not start: ") + m_daemon.errorString();
        return false;
    }
    QDeadlineTimer deadline(kWaitMs);
    while (!deadline.hasExpired() && isRunning()) {
        if (playing() >= 0)
            return true;
        QTest::qWait(50);
    }
    QFile log(m_dir.filePath(QStringLiteral("daemon.log")));
    log.open(QIODevice::ReadOnly);
    m_error = QStringLiteral("pulseaudio does not answer: ") + QString::fromLocal8Bit(log.readAll());
    return false;
}

bool SoundServer::stop()
{
    if (!isRunning())
        return true;
    bool ok = false;
    pactl({QStringLiteral("exit")}, &ok);
    // The event loop turns while it goes: the program under test is still running.
    QDeadlineTimer deadline(kWaitMs);
    while (!deadline.hasExpired() && isRunning())
        QTest::qWait(20);
    if (isRunning()) {
        m_error = QStringLiteral("pulseaudio did not end on \"pactl exit\"");
        m_daemon.kill();
        m_daemon.waitForFinished(kWaitMs);
        return false;
    }
    return ok;
}

bool SoundServer::isRunning() const { return m_daemon.state() != QProcess::NotRunning; }

int SoundServer::playing() const
{
    bool ok = false;
    const QString out = pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")}, &ok);
    return ok ? int(out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size()) : -1;
}

QString SoundServer::pactl(const QStringList &args, bool *ok) const
{
    QProcess p;
    p.start(QStringLiteral("pactl"), args);
    *ok = p.waitForFinished(kWaitMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

}  // namespace TestSupport
