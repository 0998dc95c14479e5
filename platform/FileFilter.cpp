#include "platform/FileFilter.h"

#include <QStringList>

namespace Platform {

namespace {

// The patterns between the parentheses of one entry, with every "*.*" made "*".
QString allFilesPatterns(const QString &patterns)
{
    QStringList out;
    for (const QString &p : patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out.append(p == QLatin1String("*.*") ? QStringLiteral("*") : p);
    return out.join(QLatin1Char(' '));
}

// One entry of a filter: "Name (patterns)" or patterns alone.
QString entry(const QString &e)
{
    const int close = e.lastIndexOf(QLatin1Char(')'));
    const int open = close < 0 ? -1 : e.lastIndexOf(QLatin1Char('('), close);
    if (open < 0)
        return allFilesPatterns(e);
    return e.left(open + 1) + allFilesPatterns(e.mid(open + 1, close - open - 1)) + e.mid(close);
}

}  // namespace

QString qtFileFilter(const QString &filter)
{
    // Entries are separated by ";;" (Qt) or by a line feed.
    QStringList entries = filter.split(QStringLiteral(";;"));
    for (QString &e : entries) {
        QStringList lines = e.split(QLatin1Char('\n'));
        for (QString &l : lines)
            l = entry(l);
        e = lines.join(QLatin1Char('\n'));
    }
    return entries.join(QStringLiteral(";;"));
}

}  // namespace Platform
