/*
 * Holds the report installed for missing names and the de-duplicated list of ties, shared by every
 * caller.
 */
#include "core/Names.h"

#include <QtGlobal>

namespace {
Names::Report g_report = nullptr;

// A function-local static is built on first use, so tie works even when called during static
// initialisation.
QList<Names::Tie> &tieList()
{
    static QList<Names::Tie> list;
    return list;
}
}  // namespace

namespace Names {

void missing(const QString &where, const QString &name)
{
    if (g_report)
        g_report(where, name);
    // This runs even when a report returns, so missing never returns.
    qFatal("%s: nothing is named \"%s\"", qPrintable(where.isEmpty() ? QStringLiteral("?") : where),
           qPrintable(name));
}

void setReport(Report report) { g_report = report; }

bool tie(const QString &from, const QString &window, const QString &component)
{
    const Tie t{from, window, component};
    if (!tieList().contains(t))
        tieList().append(t);
    return true;
}

QList<Tie> ties() { return tieList(); }

}  // namespace Names
