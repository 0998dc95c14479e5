#include "archives/deadlines/VistaScadenze.h"

#include "archives/deadlines/ScadenzaCard.h"
#include "archives/deadlines/ScadenzarioTables.h"
#include "core/DateText.h"
#include "core/ExportGridModel.h"
#include "core/TextRules.h"

namespace {
// The fields read on every card, looked up when the program starts (FieldRef).
const FieldRef kData(&Scadenza::layout, "Data");
const FieldRef kMese(&Scadenza::layout, "Mese");
const FieldRef kAnno(&Scadenza::layout, "Anno");
}  // namespace

ExportTable VistaScadenze::table(Kind kind)
{
    using ScadenzarioTables::Grid;
    ExportTable s = ScadenzarioTables::grid(kind == Kind::Imminent ? Grid::Imminent
                                            : kind == Kind::Day    ? Grid::Day
                                                                   : Grid::Month);
    // The day is fixed when the grid fills; its date and year as a card stores them
    // (Windows-1252) are made once for the filling rather than once per card.
    s.perFill = [kind] {
        const QDate day = kind == Kind::Imminent ? DateText::today() : ScadenzarioTables::calendarDate();
        const QByteArray date = Text::toWin1252(DateText::format(day));
        const QByteArray year = date.mid(6, 4);
        ExportTable::Filling f;
        f.archive = Scadenza::fileOfDate([day] { return day; });
        switch (kind) {
        case Kind::Imminent:
            // An entry whose date or notice cannot be read is left out; the others still show.
            f.filter = [day](const CardView &c) { return Scadenza::isImminent(c, day).value_or(false); };
            break;
        case Kind::Day:
            // Texts compared: the stored date as written, trimmed, and the chosen day.
            f.filter = [date](const CardView &c) { return c.trimmedSlot(kData) == QByteArrayView(date); };
            break;
        case Kind::Month:
            // The stored month name and year, as written, and the chosen day's.
            f.filter = [year, month = day.month()](const CardView &c) {
                return c.trimmedSlot(kAnno) == QByteArrayView(year) && DateText::monthNumber(c.slot(kMese)) == month;
            };
            break;
        }
        return f;
    };
    return s;
}

VistaScadenze::VistaScadenze(Kind kind, QWidget *parent) : ExportWindow(table(kind), parent) {}

bool VistaScadenze::fillGrid()
{
    const bool ok = ExportWindow::fillGrid();
    model()->sortRows(model()->columnIndex(QStringLiteral("colCodice")));
    return ok;
}
