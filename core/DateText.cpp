#include "core/DateText.h"

#include "core/Environment.h"
#include "core/TextRules.h"

namespace DateText {

namespace {

// The value of `count` digits of `s` from `at`, or -1 when one of them is not a digit.
int digitsAt(QByteArrayView s, int at, int count)
{
    int v = 0;
    for (int i = at; i < at + count; ++i) {
        const char c = s.at(i);
        if (c < '0' || c > '9')
            return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

}  // namespace

QDate parse(const QString &text)
{
    // A date is ASCII: any other character, which Latin-1 turns into itself or into "?", is
    // neither a digit nor a slash in the byte reading, one byte per character as in the text.
    if (text.size() != 10)
        return {};
    const QByteArray latin1 = text.toLatin1();
    return parseBytes(QByteArrayView(latin1));
}

QDate parseBytes(QByteArrayView text)
{
    if (text.size() != 10 || text.at(2) != '/' || text.at(5) != '/')
        return {};
    const int day = digitsAt(text, 0, 2);
    const int month = digitsAt(text, 3, 2);
    const int year = digitsAt(text, 6, 4);
    if (day < 0 || month < 0 || year < 1)
        return {};
    return QDate(year, month, day);  // invalid unless the day exists
}

QString format(const QDate &date)
{
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return {};
    return QStringLiteral("%1/%2/%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QDate today() { return Environment::now().date(); }

const QStringList &monthNames()
{
    static const QStringList names = {
        QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),
        QStringLiteral("Aprile"),  QStringLiteral("Maggio"),   QStringLiteral("Giugno"),
        QStringLiteral("Luglio"),  QStringLiteral("Agosto"),   QStringLiteral("Settembre"),
        QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre"),
    };
    return names;
}

int monthNumber(const QString &name)
{
    // The names are ASCII: any other character, which Latin-1 turns into itself or into "?",
    // matches none of them in either reading.
    const QByteArray latin1 = name.toLatin1();
    return monthNumber(QByteArrayView(latin1));
}

int monthNumber(QByteArrayView stored)
{
    static const QList<QByteArray> names = [] {
        QList<QByteArray> n;
        for (const QString &name : monthNames())
            n.append(Text::lowerAZ(name).toLatin1());
        return n;
    }();
    const QByteArrayView t = Text::trimBytes(stored);
    for (int i = 0; i < names.size(); ++i) {
        const QByteArray &name = names.at(i);
        if (name.size() != t.size())
            continue;
        qsizetype k = 0;
        while (k < t.size()) {
            if (Text::lowerAZ(t[k]) != name[k])
                break;
            ++k;
        }
        if (k == t.size())
            return i + 1;
    }
    return 0;
}

QString build(const QString &day, const QString &monthName, const QString &year)
{
    const int month = monthNumber(monthName);
    if (month == 0)
        return {};
    return Text::trimCodes(day) + QLatin1Char('/') + QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')) +
           QLatin1Char('/') + Text::trimCodes(year);
}

bool isOver(const QDate &date, const QDate &today) { return today > date; }

bool noticeBegun(const QDate &due, qint64 noticeDays, const QDate &today)
{
    return due.addDays(-noticeDays) <= today;
}

bool isImminent(const QDate &due, qint64 noticeDays, const QDate &today)
{
    return noticeBegun(due, noticeDays, today) && today <= due;
}

std::optional<int> noticeDays(const QString &text)
{
    // Only ASCII signs and digits make a number: any other character, which Latin-1 turns into
    // itself or into "?", refuses the text in both.
    const QByteArray latin1 = text.toLatin1();
    return noticeDays(QByteArrayView(latin1));
}

std::optional<int> noticeDays(QByteArrayView stored)
{
    const QByteArrayView t = Text::trimBytes(stored);
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
        negative = t[i] == '-';
        ++i;
    }
    const qsizetype digits = t.size() - i;
    if (digits < 1 || digits > 9)
        return std::nullopt;
    const int v = digitsAt(t, int(i), int(digits));
    if (v < 0)
        return std::nullopt;
    return negative ? -v : v;
}

}  // namespace DateText
