#pragma once
// Dates as the program writes and reads them: "dd/mm/yyyy" (day and month in two digits, the year
// in four, "/" between), and the day rules that the deadlines, events, projects and bills share.

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace DateText {

// The date of a "dd/mm/yyyy" text, or an invalid QDate. Strict: exactly ten characters, two-digit
// day, two-digit month and four-digit year separated by "/", and a day that exists (29/02 only in
// leap years; no year 0000). Nothing is trimmed: callers that read a trimmed slot trim it first.
QDate parse(const QString &text);
inline bool isDate(const QString &text) { return parse(text).isValid(); }
// The same rule on a card's stored bytes (a trimmed slot), without decoding them first: the
// filters of the lists read one date on every card. A byte outside ASCII is never a digit.
QDate parseBytes(QByteArrayView text);

// A date as "dd/mm/yyyy"; empty for an invalid date or one outside the years 1 to 9999.
QString format(const QDate &date);

// Today, from the program's clock (Environment), without the time.
QDate today();

// --- Months as the combos list them and the dates are built from them ------------------------

// The twelve items of a month combo: "Gennaio" ... "Dicembre".
const QStringList &monthNames();
// The number 1 to 12 of a month name, recognised by its trimmed text with the letters a-z
// folded ("gennaio", " Marzo ", "DICEMBRE"); 0 for anything else.
int monthNumber(const QString &name);
// The same for a stored field's Windows-1252 bytes, with no string made.
int monthNumber(QByteArrayView stored);
// The date text built from a day, a month name and a year, as the deadlines window and the
// payments summary build theirs: trimmed day + "/" + the month's two digits + "/" + trimmed
// year. Empty when the month is not recognised. The text is not checked: parse it to know
// whether the date exists.
QString build(const QString &day, const QString &monthName, const QString &year);

// --- Day rules (whole days; `today` without time; both dates valid: a reader that cannot parse
// its date stops before asking) -------------------------------------------------------------

// Whether the day `date` is over: today is strictly later (a date of today is not yet over).
// Joining deadlines of events, expired projects and overdue bills.
bool isOver(const QDate &date, const QDate &today);
// Whether the notice period of `due` has begun: due − noticeDays is today or earlier. Bills due:
// an unpaid bill is listed from its first notice day on, also after its due date.
bool noticeBegun(const QDate &due, qint64 noticeDays, const QDate &today);
// Whether an entry is imminent: due − noticeDays ≤ today ≤ due, both bounds included; with
// notice 0 only on its own date. The deadlines' imminent count and imminent view.
bool isImminent(const QDate &due, qint64 noticeDays, const QDate &today);

// A notice period read as a whole number of days: the trimmed text is an optional sign and one
// to nine digits. Nothing for an empty text or any other text (the readers stop there).
std::optional<int> noticeDays(const QString &text);
// The same for a stored field's Windows-1252 bytes, with no string made.
std::optional<int> noticeDays(QByteArrayView stored);

}  // namespace DateText
