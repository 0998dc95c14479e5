#pragma once
// What the deadlines archive's search, list and grid windows have in common: the year file of
// the deadlines window, the entry line, the grid's columns and help texts. Each window adds its
// caption, filter and titles.

#include "patterns/ExportWindow.h"
#include "patterns/ListWindow.h"

#include <QDate>
#include <QString>
#include <functional>

class QWidget;

namespace ScadenzarioTables {

// The year file the user opened in the deadlines window (its hidden label lblFile).
ArchiveSource openYear();
// The date chosen on the deadlines window's calendar; invalid when the window is not there.
QDate calendarDate();
// Loads an entry into the deadlines window by the loading rule (position included).
CardLoader loadIntoScadenzario();

// A list of the open year's entries, one line each, those that `filter` takes.
ListTable list(const QString &caption, std::function<bool(const CardView &)> filter, const QString &printTitle);

// The grid of the export window and of the three views. The views' file and filter are their
// own (VistaScadenze).
enum class Grid { Archive, Imminent, Day, Month };
ExportTable grid(Grid kind);

}  // namespace ScadenzarioTables
