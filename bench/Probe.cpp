/*
 * Reads the process's memory figures from Linux's /proc files and records, through one
 * application-wide event filter, which objects have received a paint event. waitPainted() spins
 * the event loop until a widget appears in that record. Callers clear the PaintLog, act, then
 * wait, so only paints after the clear count.
 */
#include "bench/Probe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QWidget>

#include <algorithm>
#include <malloc.h>

namespace Probe {

namespace {
// Returns the number after `key` on its line of /proc/self/status, without the kB unit: 'VmRSS:
// 51200 kB' gives 51200. Returns -1 when the file cannot be opened or no line starts with the key.
qint64 statusKb(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray k(key);
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(k)) {
            QByteArray v = line.mid(k.size()).trimmed();
            if (v.endsWith("kB"))
                v.chop(2);
            return v.trimmed().toLongLong();
        }
    return -1;
}
}  // namespace

qint64 rssKb() { return statusKb("VmRSS:"); }
qint64 peakKb() { return statusKb("VmHWM:"); }

qint64 resetPeak()
{
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
    return rssKb();
}

PaintLog::PaintLog() { QCoreApplication::instance()->installEventFilter(this); }

PaintLog &PaintLog::instance()
{
    static PaintLog *log = new PaintLog;  // lives as long as the application
    return *log;
}

bool PaintLog::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::Paint)
        m_painted.insert(o);
    // Returning false lets every event go on to its target; the filter only observes.
    return false;
}

bool waitPainted(QWidget *w, int timeoutMs)
{
    PaintLog &log = PaintLog::instance();
    QElapsedTimer t;
    t.start();
    while (!log.painted(w)) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

double median(QList<double> v)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    // With an even count the two middle values are averaged: {4, 1, 3, 2} sorts to 1 2 3 4 and
    // gives 2.5.
    return n % 2 ? v.at(n / 2) : (v.at(n / 2 - 1) + v.at(n / 2)) / 2;
}

}  // namespace Probe
