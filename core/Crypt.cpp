/*
 * Scrambles text into upper-case hexadecimal and back with a running 16-bit key that starts at
 * StartKey on every call. Each scrambled byte moves the key on through nextKey, so Desencripta,
 * reading those same bytes from the digits, replays the key sequence Encripta used.
 */
#include "core/Crypt.h"

namespace {

// The running key starts at the same value on every call; all arithmetic wraps at 16 bits.
constexpr quint16 StartKey = 46187;

quint16 nextKey(quint16 key, quint8 scrambled)
{
    // The key moves on from the scrambled byte, not the plain one, so both directions compute it
    // from bytes they both have.
    return quint16((quint16(scrambled + key) * 39871u + 44653u) & 0xFFFFu);
}

int hexValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

}  // namespace

QString TCrypt::Encripta(const QString &s)
{
    static const char digits[] = "0123456789ABCDEF";
    // Only the first (length modulo 256) characters are encoded: a 300-character text gives 44
    // characters, 88 digits.
    const int n = int(s.size() % 256);
    QString out;
    out.reserve(2 * n);
    quint16 key = StartKey;
    for (int i = 0; i < n; ++i) {
        const quint8 b = quint8(s.at(i).unicode() & 0xFF);
        const quint8 c = quint8(b ^ (key >> 8));
        out.append(QLatin1Char(digits[c >> 4]));
        out.append(QLatin1Char(digits[c & 0x0F]));
        key = nextKey(key, c);
    }
    return out;
}

QString TCrypt::Desencripta(const QString &h, bool *ok)
{
    if (ok)
        *ok = true;
    // An odd digit count drops the last digit: 5 digits decode 2 characters.
    const int n = int((h.size() / 2) % 256);
    QString out;
    out.reserve(n);
    quint16 key = StartKey;
    for (int i = 0; i < n; ++i) {
        const int hi = hexValue(h.at(2 * i));
        const int lo = hexValue(h.at(2 * i + 1));
        if (hi < 0 || lo < 0) {
            if (ok)
                *ok = false;
            return {};
        }
        const quint8 c = quint8(hi * 16 + lo);
        // The decoded code is always below 256, which is why keeps rejects higher codes.
        out.append(QChar(ushort(c ^ (key >> 8))));
        key = nextKey(key, c);
    }
    return out;
}

bool TCrypt::keeps(const QString &s)
{
    if (s.size() > MaxLength)
        return false;
    for (QChar c : s)
        if (c.unicode() >= 256)
            return false;
    return true;
}
