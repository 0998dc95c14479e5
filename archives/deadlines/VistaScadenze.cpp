#include "archives/deadlines/VistaScadenze.h"

#include "archives/deadlines/ScadenzaCard.h"
#include "archives/deadlines/ScadenzarioTables.h"
#include "core/DateText.h"
#include "core/ExportGridModel.h"
#include "core/TextRules.h"

#include <memory>

ExportTable VistaScadenze::table(Kind kind, const std::shared_ptr<QDate> &day)
{
    using ScadenzarioTables::Grid;
    ExportTable s = ScadenzarioTables::grid(kind == Kind::Imminent ? Grid::Imminent
                                            : kind == Kind::Day    ? Grid::Day
                                                                   : Grid::Month);
    s.archive = Scadenza::fileOfDate([day] { return *day; });
    static const int data = Scadenza::layout().at(QStringLiteral("Data"));
    static const int mese = Scadenza::layout().at(QStringLiteral("Mese"));
    static const int anno = Scadenza::layout().at(QStringLiteral("Anno"));
    switch (kind) {
    case Kind::Imminent:
        // An entry whose date or notice cannot be read is left out; the others still show.
        s.filter = [day](const CardView &c) { return Scadenza::isImminent(c, *day).value_or(false); };
        break;
    case Kind::Day: {
        // Texts compared: the stored date as written, trimmed, and the chosen day (its text
        // made once per filling, not once per card).
        auto wanted = std::make_shared<std::pair<QDate, QByteArray>>();
        s.filter = [day, wanted](const CardView &c) {
            if (wanted->first != *day)
                *wanted = {*day, Text::toWin1252(DateText::format(*day))};
            return c.trimmedSlot(data) == QByteArrayView(wanted->second);
        };
        break;
    }
    case Kind::Month: {
        // The stored month name and year, as written, and the chosen day's.
        auto year = std::make_shared<std::pair<QDate, QByteArray>>();
        s.filter = [day, year](const CardView &c) {
            if (year->first != *day)
                *year = {*day, Text::toWin1252(DateText::format(*day).mid(6, 4))};
            return c.trimmedSlot(anno) == QByteArrayView(year->second) &&
                   DateText::monthNumber(c.slot(mese)) == day->month();
        };
        break;
    }
    }
    return s;
}

VistaScadenze::VistaScadenze(Kind kind, QWidget *parent)
    : VistaScadenze(kind, parent, std::make_shared<QDate>())
{
}

VistaScadenze::VistaScadenze(Kind kind, QWidget *parent, std::shared_ptr<QDate> day)
    : ExportWindow(table(kind, day), parent), m_kind(kind), m_day(std::move(day))
{
}

bool VistaScadenze::fillGrid()
{
    *m_day = m_kind == Kind::Imminent ? DateText::today() : ScadenzarioTables::calendarDate();
    const bool ok = ExportWindow::fillGrid();
    model()->sortRows(model()->columnIndex(QStringLiteral("colCodice")));
    return ok;
}
