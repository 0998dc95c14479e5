/*
 * Implements the text rules card values go through: trimming of codes 0-32, case folding of a-z
 * only, the list-box order, 1-based substring helpers and a Windows-1252 conversion. For the bytes
 * 0x80-0x9F both directions use the 32-entry kHigh table, so a character and its byte convert back
 * and forth through the same entries.
 */
#include "core/TextRules.h"

#include <array>
#include <cstring>

namespace Text {

namespace {
// Unicode of the bytes 0x80..0x9F in Windows-1252 (unassigned bytes keep their own code).
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
}  // namespace

// A text of blanks only trims to empty; a text with nothing to trim is returned as the same
// QString without taking a slice.
QString trimCodes(const QString &s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b).unicode() <= 32)
        ++b;
    while (e > b && s.at(e - 1).unicode() <= 32)
        --e;
    if (b == 0 && e == s.size())
        return s;
    return s.mid(b, e - b);
}

QString upperAZ(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        c = QChar(upperAZ(c.unicode()));
    return r;
}

QString lowerAZ(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        c = QChar(lowerAZ(c.unicode()));
    return r;
}

bool isAllDigits(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return false;
    return true;
}

// "txtA" gives "A", while "txt" or "Txtcliente" are returned whole; the fourth character may be
// any capital that QChar::isUpper accepts.
QString bareName(const QString &component)
{
    if (component.size() < 4 || !component.at(3).isUpper())
        return component;
    for (int i = 0; i < 3; ++i)
        if (component.at(i).unicode() < u'a' || component.at(i).unicode() > u'z')
            return component;
    return component.mid(3);
}

int compareListOrder(const QString &a, const QString &b, qsizetype from)
{
    const qsizetype n = qMin(a.size(), b.size());
    const char16_t *x = reinterpret_cast<const char16_t *>(a.constData());
    const char16_t *y = reinterpret_cast<const char16_t *>(b.constData());
    qsizetype i = qMin(from, n);
    while (i < n) {
        // Equal characters are skipped four at a time; only where they differ are they folded.
        while (i + 4 <= n) {
            quint64 u, v;
            std::memcpy(&u, x + i, 8);
            std::memcpy(&v, y + i, 8);
            if (u != v)
                break;
            i += 4;
        }
        while (i < n && x[i] == y[i])
            ++i;
        if (i == n)
            break;
        const char16_t cx = upperAZ(x[i]);
        const char16_t cy = upperAZ(y[i]);
        // Characters that differ only in a-z case fold alike and the scan goes on past them: "abc"
        // against "ABD" reaches 'C' and 'D' and gives -1.
        if (cx != cy)
            return cx < cy ? -1 : 1;
        ++i;
    }
    // When one text is a fold-equal beginning of the other, the shorter one sorts first.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

QString leftStr(const QString &s, int count) { return count <= 0 ? QString() : s.left(count); }

QString midStr(const QString &s, int start, int count)
{
    // start is 1-based: midStr("abcdef", 2, 3) is "bcd"; a start of 0 or past the end gives an
    // empty text.
    if (start < 1 || count <= 0 || start > s.size())
        return {};
    return s.mid(start - 1, count);
}

QString padCut(const QString &s, int width)
{
    // padCut("ab", 4) is "ab  " and padCut("abcdef", 4) is "abcd".
    if (s.size() >= width)
        return s.left(width);
    return s + QString(width - s.size(), QLatin1Char(' '));
}

int win1252Byte(QChar ch)
{
    const char16_t c = ch.unicode();
    // Codes below 0x80 and from 0xA0 to 0xFF are their own byte; only codes in kHigh map into
    // 0x80-0x9F, so a control code of that range missing from the table, such as U+0080, gives -1.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c)
            return 0x80 + i;
    return -1;
}

bool inWin1252(QChar c) { return win1252Byte(c) >= 0; }

QByteArray toWin1252(const QString &s)
{
    QByteArray out;
    // Each UTF-16 unit yields at most one byte, so the text's size is enough and the array is cut
    // afterwards to what was written.
    out.resize(s.size());
    char *p = out.data();
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        // A lone surrogate has no byte either, so it also becomes "?" through win1252Byte below.
        if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
            // One character outside the code page, written as one "?".
            *p++ = '?';
            ++i;
            continue;
        }
        const int b = win1252Byte(c);
        *p++ = b >= 0 ? char(b) : '?';
    }
    out.resize(p - out.data());
    return out;
}

QString fromWin1252(const char *data, int len)
{
    // Every byte maps to exactly one character, so the result has len characters and no input can
    // fail.
    QString r(len, Qt::Uninitialized);
    QChar *q = r.data();
    for (int i = 0; i < len; ++i) {
        const unsigned char b = static_cast<unsigned char>(data[i]);
        q[i] = (b >= 0x80 && b < 0xA0) ? QChar(kHigh[b - 0x80]) : QChar(char16_t(b));
    }
    return r;
}

QString fromWin1252(const QByteArray &b) { return fromWin1252(b.constData(), int(b.size())); }

}  // namespace Text
