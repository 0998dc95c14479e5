/*
 * Reads the classification table resource once into a list of lines. Each line is split into its
 * code and caption by fixed position: three characters, one blank, then the caption.
 */
#include "core/DeweyTable.h"

#include <QFile>

namespace DeweyTable {

namespace {

constexpr qsizetype CodeLength = 3;

QStringList load()
{
    QFile f(QStringLiteral(":/dewey/dewey.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList list;
    const QString text = QString::fromUtf8(f.readAll());
    // Splitting on '\n' alone leaves a '\r' at the end of CRLF lines. It is cut so that captions
    // do not end in it, and a line holding only "\r" is then dropped by the empty check.
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!line.isEmpty())
            list.append(line.toString());
    }
    return list;
}

}  // namespace

const QStringList &entries()
{
    // The static local is built on the first call only. If the resource cannot be opened, the
    // empty list is kept for the rest of the process and never read again.
    static const QStringList list = load();
    return list;
}

QString codeOf(const QString &entry)
{
    return entry.left(CodeLength);
}

QString captionOf(const QString &entry)
{
    // Skips the code and its blank: "945 STORIA" gives "STORIA". An entry of four characters or
    // fewer gives an empty caption.
    return entry.mid(CodeLength + 1);
}

}  // namespace DeweyTable
