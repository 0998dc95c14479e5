#include "core/Amount.h"

#include "core/TextRules.h"

#include <QtNumeric>

#include <limits>

namespace Amount {

namespace {

constexpr int kDecimals = 4;

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A number as its digits: sign, whole part and decimals, exactly as typed.
struct Digits {
    bool negative = false;
    QString whole;
    QString decimals;
};

// Reads `text`, trimmed, as an optional sign, digits and an optional comma with digits; at least
// one digit. Nothing else is a number: no blanks inside, no point, no exponent.
std::optional<Digits> read(const QString &text)
{
    const QString t = Text::trimCodes(text);
    Digits d;
    qsizetype i = 0;
    if (i < t.size() && (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+'))) {
        d.negative = t.at(i) == QLatin1Char('-');
        ++i;
    }
    const qsizetype wholeStart = i;
    while (i < t.size() && isDigit(t.at(i)))
        ++i;
    d.whole = t.mid(wholeStart, i - wholeStart);
    if (i < t.size() && t.at(i) == QLatin1Char(',')) {
        const qsizetype decStart = ++i;
        while (i < t.size() && isDigit(t.at(i)))
            ++i;
        d.decimals = t.mid(decStart, i - decStart);
    }
    if (i != t.size() || (d.whole.isEmpty() && d.decimals.isEmpty()))
        return std::nullopt;
    return d;
}

// Rounds to four decimals, half up (away from zero: the sign stays apart from the digits), and
// leaves the whole part without leading zeros and exactly four decimals.
void roundToScale(Digits &d)
{
    bool up = false;
    if (d.decimals.size() > kDecimals) {
        up = d.decimals.at(kDecimals) >= QLatin1Char('5');
        d.decimals.truncate(kDecimals);
    }
    d.decimals = d.decimals.leftJustified(kDecimals, QLatin1Char('0'));
    QString all = QLatin1Char('0') + d.whole + d.decimals;  // room for a carry
    if (up) {
        qsizetype k = all.size() - 1;
        while (all.at(k) == QLatin1Char('9'))
            all[k--] = QLatin1Char('0');
        all[k] = QChar(all.at(k).unicode() + 1);
    }
    d.whole = all.left(all.size() - kDecimals);
    d.decimals = all.right(kDecimals);
    qsizetype lead = 0;
    while (lead + 1 < d.whole.size() && d.whole.at(lead) == QLatin1Char('0'))
        ++lead;
    d.whole.remove(0, lead);
    if (d.whole == QLatin1String("0") && d.decimals == QLatin1String("0000"))
        d.negative = false;  // no "-0,00"
}

// The amount text of rounded digits: decimals without trailing zeros, at least two.
QString written(const Digits &d)
{
    QString dec = d.decimals;
    while (dec.size() > 2 && dec.endsWith(QLatin1Char('0')))
        dec.chop(1);
    return (d.negative ? QStringLiteral("-") : QString()) + d.whole + QLatin1Char(',') +
           dec.leftJustified(2, QLatin1Char('0'));
}

}  // namespace

QString zero() { return QStringLiteral("0,00"); }

QString afterTyping(const Edit &at, const QString &typed)
{
    const int start = qBound(0, at.selStart, int(at.text.size()));
    const int length = qBound(0, at.selLength, int(at.text.size()) - start);
    return at.text.left(start) + typed + at.text.mid(start + length);
}

bool isTypable(const QString &text)
{
    int commas = 0;
    for (QChar c : text) {
        if (c == QLatin1Char(','))
            ++commas;
        else if (!isDigit(c))
            return false;
    }
    return commas <= 1;
}

bool keyPasses(int key, Qt::KeyboardModifiers modifiers, const QString &keyText, const Edit &at)
{
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        break;
    }
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (keyText.size() != 1)
        return false;
    if (isDigit(keyText.at(0)))
        return true;
    if (keyText.at(0) != QLatin1Char(','))
        return false;
    // A comma only where the text it leaves has no other.
    return afterTyping(at, keyText).count(QLatin1Char(',')) == 1;
}

bool isNumber(const QString &text) { return read(text).has_value(); }

QString leave(const QString &text)
{
    std::optional<Digits> d = read(text);
    if (!d)
        return zero();  // the empty text too
    roundToScale(*d);
    return written(*d);
}

std::optional<qint64> parse(const QString &text)
{
    // Only ASCII signs, digits and comma make a number: any other character, which Latin-1
    // turns into itself or into "?", refuses the text in both readings.
    const QByteArray latin1 = text.toLatin1();
    return parse(QByteArrayView(latin1));
}

std::optional<qint64> parse(QByteArrayView stored)
{
    // Sign, digits, a comma and digits, trimmed, as read() takes them; rounded half up to four
    // decimals as roundToScale() does; nothing beyond qint64.
    const QByteArrayView t = Text::trimBytes(stored);
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    constexpr quint64 kMax = quint64(std::numeric_limits<qint64>::max());
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
        negative = t[i] == '-';
        ++i;
    }
    quint64 v = 0;
    bool tooBig = false;
    const auto push = [&](int d) {
        if (v > (kMax - quint64(d)) / 10)
            tooBig = true;
        else
            v = v * 10 + quint64(d);
    };
    int digits = 0;
    while (i < t.size() && digit(t[i])) {
        push(t[i] - '0');
        ++i;
        ++digits;
    }
    int decimals = 0;
    bool up = false;
    if (i < t.size() && t[i] == ',') {
        ++i;
        while (i < t.size() && digit(t[i])) {
            if (decimals < kDecimals)
                push(t[i] - '0');
            else if (decimals == kDecimals)
                up = t[i] >= '5';
            ++i;
            ++decimals;
        }
    }
    if (i != t.size() || digits + decimals == 0)
        return std::nullopt;
    for (int k = qMin(decimals, kDecimals); k < kDecimals; ++k)
        push(0);
    if (up) {
        if (v == kMax)
            tooBig = true;
        else
            ++v;
    }
    if (tooBig)
        return std::nullopt;
    return negative ? -qint64(v) : qint64(v);
}

QString format(qint64 value)
{
    const quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    Digits d;
    d.negative = value < 0;
    d.whole = QString::number(magnitude / quint64(Scale));
    d.decimals = QString::number(magnitude % quint64(Scale)).rightJustified(kDecimals, QLatin1Char('0'));
    return written(d);
}

bool Total::add(const QString &amountText)
{
    const std::optional<qint64> v = parse(amountText);
    return v && addValue(*v);
}

bool Total::addValue(qint64 value)
{
    qint64 sum = 0;
    if (qAddOverflow(m_value, value, &sum))
        return false;
    m_value = sum;
    return true;
}

}  // namespace Amount
