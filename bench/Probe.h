#pragma once
// Measuring tools of the benchmark program: the process's memory high-water mark, the moment a
// widget has been painted, and medians.

#include <QList>
#include <QObject>
#include <QSet>

class QWidget;

namespace Probe {

// Resident memory of the process, in KiB, from /proc/self/status.
qint64 rssKb();
qint64 peakKb();  // VmHWM
// Gives freed memory back to the system and resets the high-water mark to the current
// resident size (echo 5 > /proc/self/clear_refs). Returns the resident size after the reset.
qint64 resetPeak();

// Sees every paint event of the application, so that a step can wait for a widget created
// inside it to have been painted.
class PaintLog : public QObject {
public:
    static PaintLog &instance();
    void clear() { m_painted.clear(); }
    bool painted(const QObject *o) const { return m_painted.contains(o); }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    PaintLog();
    QSet<const QObject *> m_painted;
};

// Processes events until `w` has been painted since the last PaintLog::clear(), or until
// `timeoutMs` passed. Returns whether it was painted.
bool waitPainted(QWidget *w, int timeoutMs = 120000);
// Processes the events already pending (untimed house-keeping between timed actions).
void settle();

double median(QList<double> v);

}  // namespace Probe
