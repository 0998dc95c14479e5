#pragma once
// Amounts: text with a decimal comma, as the amount fields hold it and the cards store it
// ("12,50", "0,00", "1234,5678"). Every rule here works on the decimal digits themselves (a value
// is a whole number of ten-thousandths in a qint64), never on binary floating point, so that
// "0,1" + "0,2" is exactly "0,30" and "1,00005" rounds up as written.
//
// The text an amount field takes when it is left (leave):
//   - an empty text becomes "0,00";
//   - a number is rounded half up to four decimals and written back without leading zeros in its
//     whole part and without trailing zeros in its decimals, then completed to at least two
//     decimals: "12" → "12,00", ",5" → "0,50", "12," → "12,00", "1,23456" → "1,2346",
//     "12,5000" → "12,50", "007" → "7,00";
//   - a text that is not a number ("abc", ",", "1.000,50", "1 000") becomes "0,00".
// A number is, after trimming: an optional sign, digits, and an optional comma followed by digits,
// with at least one digit. Nothing can type a sign into an amount field, but a value stored with
// one is read as a negative amount (and rounded half away from zero) rather than thrown away.

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace Amount {

// A value is a whole number of ten-thousandths: amounts keep four decimals.
inline constexpr qint64 Scale = 10000;

// The text of a new card's amount field and of an empty total.
QString zero();

// --- Typing ---------------------------------------------------------------------------------

// The field's text and selection when a key or a paste arrives (the cursor position and a length
// of 0 when nothing is selected).
struct Edit {
    QString text;
    int selStart = 0;
    int selLength = 0;
};

// The text that typing or pasting `typed` leaves: it takes the place of the selection.
QString afterTyping(const Edit &at, const QString &typed);

// Whether a text may stand in an amount field while it is typed: digits and at most one comma,
// the empty text included.
bool isTypable(const QString &text);

// Whether a key pressed in an amount field goes through. Backspace, Delete and the left and right
// arrows always do (with any modifier: they can only remove text or move the cursor). A character
// key goes through when, without Ctrl, Alt or Meta, it types one digit, or the comma where the
// text it leaves holds no other comma: so a second comma is refused, while a comma typed over a
// selection that holds the first one is accepted. Every other key is refused: Enter, Tab, Home,
// End, the up and down arrows, the blank, letters, the point, the minus sign and the shortcuts
// (Ctrl+V too).
bool keyPasses(int key, Qt::KeyboardModifiers modifiers, const QString &keyText, const Edit &at);

// --- Leaving the field ----------------------------------------------------------------------

// The text an amount field takes when it is left (see the top of this file). Works on the digits
// alone, so any length of number is kept whole.
QString leave(const QString &text);

// Whether `text`, trimmed, is a number in the sense above.
bool isNumber(const QString &text);

// --- Values, totals -------------------------------------------------------------------------

// The value of an amount text in ten-thousandths, rounded half up to four decimals as `leave`
// does; nothing for the empty text, a text that is not a number or a value beyond the range of
// qint64 (more than 922 337 203 685 477 in the whole part).
std::optional<qint64> parse(const QString &text);
// The same for a stored field's Windows-1252 bytes, with no string made (the summaries add an
// amount per card).
std::optional<qint64> parse(QByteArrayView stored);

// The amount text of a value: the whole part, a comma and the decimals without trailing zeros,
// at least two ("0,00", "12,50", "-3,125", "1,2346"). `leave` and `format` agree:
// leave(t) == format(*parse(t)) whenever parse(t) has a value.
QString format(qint64 value);

// A running sum of amount texts (the payments summary's total).
class Total {
public:
    // Adds the value of `amountText`, rounded to four decimals as its field shows it once left;
    // false, leaving the total as it was, when the text cannot be read as an amount (see parse:
    // the empty text is none) or the sum would leave the range of qint64.
    bool add(const QString &amountText);
    bool addValue(qint64 value);

    qint64 value() const { return m_value; }
    // The total as an amount text ("0,00" while nothing was added).
    QString text() const { return format(m_value); }

private:
    qint64 m_value = 0;
};

}  // namespace Amount
