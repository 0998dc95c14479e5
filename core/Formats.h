#pragma once
// The process-wide formats: the short date "dd/mm/yyyy" and the decimal comma.

#include <QDate>
#include <QString>
#include <QTime>

namespace Formats {

// Sets the process-wide formats (done by the start menu when it is created, and again by most
// windows when they are created).
void apply();
bool applied();

// A date in the short date format: two-digit day and month, four-digit year, "/" between.
QString shortDate(const QDate &d);
// A time in the long time format: hours, minutes and seconds in two digits.
QString longTime(const QTime &t);

}  // namespace Formats
