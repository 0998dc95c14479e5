#include "platform/LazyBuild.h"

#include <QList>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace LazyBuild {

namespace {

struct Waiting {
    QWidget *window;
    std::vector<std::function<void()>> steps;
};

bool g_deferring = false;
// In creation order: the idle builder takes the oldest first, as the start-up would have.
QList<Waiting> &queue()
{
    static QList<Waiting> q;
    return q;
}

qsizetype indexOf(const QWidget *window)
{
    const QList<Waiting> &q = queue();
    for (qsizetype i = 0; i < q.size(); ++i)
        if (q.at(i).window == window)
            return i;
    return -1;
}

void buildAt(qsizetype i)
{
    // Taken out first: a step that shows or looks up its own window must not run twice.
    std::vector<std::function<void()>> steps = std::move(queue()[i].steps);
    queue().removeAt(i);
    for (const auto &step : steps)
        step();
}

}  // namespace

bool deferring() { return g_deferring; }
void setDeferring(bool on) { g_deferring = on; }

void later(QWidget *window, std::function<void()> step)
{
    if (!g_deferring) {
        step();
        return;
    }
    const qsizetype i = indexOf(window);
    if (i >= 0) {
        queue()[i].steps.push_back(std::move(step));
        return;
    }
    queue().append(Waiting{window, {}});
    queue().last().steps.push_back(std::move(step));
    // A window destroyed before it was ever needed is simply forgotten.
    QObject::connect(window, &QObject::destroyed, [window] {
        const qsizetype at = indexOf(window);
        if (at >= 0)
            queue().removeAt(at);
    });
}

void now(QWidget *window)
{
    if (queue().isEmpty() || !window)
        return;
    const qsizetype i = indexOf(window);
    if (i >= 0)
        buildAt(i);
}

bool waiting(const QWidget *window) { return indexOf(window) >= 0; }

int waitingCount() { return int(queue().size()); }

bool buildNext()
{
    if (queue().isEmpty())
        return false;
    buildAt(0);
    return true;
}

void buildAllInIdleTime(int delayMs)
{
    QTimer::singleShot(delayMs, [] {
        if (buildNext())
            buildAllInIdleTime(0);
    });
}

}  // namespace LazyBuild
