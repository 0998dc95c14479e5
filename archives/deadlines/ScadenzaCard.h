#pragma once
#include "core/ArchiveSource.h"
#include "core/CardLayout.h"

#include <QDate>
#include <QString>
#include <optional>

// The deadline entry (1368 bytes), kept in one diary file per calendar year: "2014.sca".
namespace Scadenza {
const CardLayout &layout();
inline const char *extension() { return ".sca"; }
// The year's file name from the year as typed on the start panel ("2014" -> "2014.sca").
inline QString fileName(const QString &year) { return year.trimmed() + QLatin1String(extension()); }
// The year's file name from a calendar year (today's, or a selected date's): four digits.
inline QString fileName(int year)
{
    return QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0')) + QLatin1String(extension());
}

// Which diary file a reader takes:
//  - the record panel, its search, lists and export: the year the user opened, whose full path
//    the deadlines window keeps in its hidden label lblFile (LabelSource, widgets layer);
//  - the imminent warning and the imminent view: this year's file, by the program's clock;
//  - the day and month views: the file of the year of the date chosen on the calendar.
ArchiveSource todaysFile();
ArchiveSource fileOfDate(std::function<QDate()> date);

// The imminent rule on a stored entry: whether it is imminent on `today` (its Data read as
// "dd/mm/yyyy", its Avviso as a whole number of days; DateText::isImminent). Nothing when its
// date or its notice period cannot be read: the readers skip such an entry and go on.
std::optional<bool> isImminent(const CardView &entry, const QDate &today);

// The sort key of the day, month and imminent views: characters 4 and 5 of the trimmed Data
// (the month), then the trimmed Giorno, OreApp and MinutiApp; no year.
QString sortKey(const CardView &entry);
}  // namespace Scadenza
