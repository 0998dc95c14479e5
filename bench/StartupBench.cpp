// Start-up: the program until the gate has been painted, beside a bare Qt window and a bare
// window with one label, each in a fresh child process of this program.

#include "bench/Bench.h"
#include "bench/Probe.h"
#include "app/startup/Startup.h"
#include "platform/LazyBuild.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>

#include <cstdio>
#include <unistd.h>

namespace BenchTools {

// Runs in a fresh process: the application object, then either every window of the program
// and the gate, or one bare window; stops when the shown window has been painted. Prints the
// times from the start of main() and the memory high-water mark, then ends at once.
int startupChild(const QElapsedTimer &sinceMain, int argc, char **argv, StartupKind kind)
{
    QApplication app(argc, argv);
    const double tApp = msSince(sinceMain);
    QTemporaryDir dir;  // the program folder: start-up creates two archives there
    Platform::Recorder rec(dir.path());
    Probe::PaintLog::instance();
    QWidget *shown = nullptr;
    if (kind == StartupKind::Bare) {
        shown = new QWidget;
        shown->setWindowTitle(QStringLiteral("bare"));
        shown->resize(480, 320);
        shown->show();
    } else if (kind == StartupKind::Label) {
        // The same bare window with one line of text: what the font system costs any window
        // that shows text.
        auto *label = new QLabel(QStringLiteral("Velmora Pro 3.0 - inserire la password"));
        label->setWindowTitle(QStringLiteral("label"));
        label->resize(480, 320);
        label->show();
        shown = label;
    } else {
        QApplication::setApplicationName(QStringLiteral("Velmora Pro"));
        QApplication::setApplicationVersion(QStringLiteral("3.0"));
        shown = Startup::createWindowsAndShowGate();
    }
    const double tCreated = msSince(sinceMain);
    const bool painted = shown && Probe::waitPainted(shown, 30000);
    const double tPainted = msSince(sinceMain);
    // What the program does next, while the user types the password: the windows whose
    // building was put off, one after another.
    const int windows = int(QApplication::topLevelWidgets().size());
    const int waiting = LazyBuild::waitingCount();
    QElapsedTimer tBuild;
    tBuild.start();
    while (LazyBuild::buildNext()) {
    }
    const double built = msSince(tBuild);
    std::printf("app=%.3f created=%.3f painted=%.3f ok=%d hwm=%lld windows=%d waiting=%d built=%.3f\n", tApp,
                tCreated, tPainted, painted ? 1 : 0, Probe::peakKb(),
                windows, waiting, built);
    std::fflush(stdout);
    ::_exit(painted ? 0 : 1);
}

StartupKind childKind(const char *arg)
{
    if (qstrcmp(arg, "--child-bare") == 0)
        return StartupKind::Bare;
    if (qstrcmp(arg, "--child-label") == 0)
        return StartupKind::Label;
    return StartupKind::Program;
}

}  // namespace BenchTools

using namespace BenchTools;

// --- start-up ------------------------------------------------------------------------------

void Bench::startup()
{
    progress(QStringLiteral("start-up: %1 runs each of the program, a bare window and a window with a label")
                 .arg(m_opt.startupRuns));
    struct Child {
        QString arg;
        QList<double> painted, created, app, wall, built;
        qint64 hwm = 0;
        int windows = 0, waiting = 0;
        bool failed = false;
    } prog, bare, label;
    prog.arg = QStringLiteral("--child-startup");
    bare.arg = QStringLiteral("--child-bare");
    label.arg = QStringLiteral("--child-label");
    for (int i = 0; i < m_opt.startupRuns; ++i)
        for (Child *c : {&bare, &label, &prog}) {
            QProcess p;
            p.setProcessChannelMode(QProcess::SeparateChannels);
            QElapsedTimer wall;
            wall.start();
            p.start(QCoreApplication::applicationFilePath(), {c->arg});
            if (!p.waitForFinished(120000) || p.exitCode() != 0) {
                c->failed = true;
                std::fprintf(stderr, "%s", p.readAllStandardError().constData());
                continue;
            }
            c->wall.append(msSince(wall));
            const QString out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
            for (const QString &kv : out.split(QLatin1Char(' '))) {
                const QString k = kv.section(QLatin1Char('='), 0, 0);
                const QString v = kv.section(QLatin1Char('='), 1);
                if (k == QLatin1String("app")) c->app.append(v.toDouble());
                else if (k == QLatin1String("created")) c->created.append(v.toDouble());
                else if (k == QLatin1String("painted")) c->painted.append(v.toDouble());
                else if (k == QLatin1String("hwm")) c->hwm = qMax(c->hwm, v.toLongLong());
                else if (k == QLatin1String("windows")) c->windows = v.toInt();
                else if (k == QLatin1String("waiting")) c->waiting = v.toInt();
                else if (k == QLatin1String("built")) c->built.append(v.toDouble());
            }
        }

    const auto row = [this](const Child &c, const QString &step, const Child *ref) {
        Row r;
        r.step = step;
        r.ms = Probe::median(c.painted);
        r.peakMb = mb(c.hwm);
        r.wholeMs = Probe::median(c.wall);
        if (ref) {
            const double base = Probe::median(ref->painted);
            r.ratio = base > 0 ? r.ms / base : NAN;
            r.ratioOf = QStringLiteral("bare");
            r.deltaMb = mb(c.hwm - ref->hwm);
        }
        r.note = QStringLiteral("QApplication %1 ms").arg(Probe::median(c.app), 0, 'f', 1);
        if (c.failed)
            r.note += QStringLiteral(" (some runs failed)");
        m_rows.append(r);
        return r;
    };
    row(bare, QStringLiteral("bare Qt window shown"), nullptr);
    const Row l = row(label, QStringLiteral("Qt window with a label"), &bare);
    row(prog, QStringLiteral("start-up to the gate"), &bare);
    m_rows.last().note += QStringLiteral(", %1 windows created by %2 ms; %3x the label window")
                              .arg(prog.windows)
                              .arg(Probe::median(prog.created), 0, 'f', 1)
                              .arg(m_rows.last().ms / l.ms, 0, 'f', 2);
    m_rows.last().note += QStringLiteral("; the %1 windows built on first need take %2 ms more, after the gate")
                              .arg(prog.waiting)
                              .arg(Probe::median(prog.built), 0, 'f', 1);
    m_rows.last().note += QStringLiteral("; modal ms = whole child process");
}

