#include "archives/deadlines/VistaScadenze.h"

#include "archives/deadlines/ScadenzaCard.h"
#include "archives/deadlines/ScadenzarioTables.h"
#include "core/DateText.h"
#include "core/ExportGridModel.h"
#include "core/TextRules.h"

#include <memory>

ExportTable VistaScadenze::table(Kind kind, const std::shared_ptr<Chosen> &chosen)
{
    using ScadenzarioTables::Grid;
    ExportTable s = ScadenzarioTables::grid(kind == Kind::Imminent ? Grid::Imminent
                                            : kind == Kind::Day    ? Grid::Day
                                                                   : Grid::Month);
    s.archive = Scadenza::fileOfDate([chosen] { return chosen->day; });
    static const int data = Scadenza::layout().at(QStringLiteral("Data"));
    static const int mese = Scadenza::layout().at(QStringLiteral("Mese"));
    static const int anno = Scadenza::layout().at(QStringLiteral("Anno"));
    switch (kind) {
    case Kind::Imminent:
        // An entry whose date or notice cannot be read is left out; the others still show.
        s.filter = [chosen](const CardView &c) { return Scadenza::isImminent(c, chosen->day).value_or(false); };
        break;
    case Kind::Day:
        // Texts compared: the stored date as written, trimmed, and the chosen day.
        s.filter = [chosen](const CardView &c) { return c.trimmedSlot(data) == QByteArrayView(chosen->date); };
        break;
    case Kind::Month:
        // The stored month name and year, as written, and the chosen day's.
        s.filter = [chosen](const CardView &c) {
            return c.trimmedSlot(anno) == QByteArrayView(chosen->year) &&
                   DateText::monthNumber(c.slot(mese)) == chosen->day.month();
        };
        break;
    }
    return s;
}

VistaScadenze::VistaScadenze(Kind kind, QWidget *parent)
    : VistaScadenze(kind, parent, std::make_shared<Chosen>())
{
}

VistaScadenze::VistaScadenze(Kind kind, QWidget *parent, std::shared_ptr<Chosen> chosen)
    : ExportWindow(table(kind, chosen), parent), m_kind(kind), m_chosen(std::move(chosen))
{
}

bool VistaScadenze::fillGrid()
{
    m_chosen->day = m_kind == Kind::Imminent ? DateText::today() : ScadenzarioTables::calendarDate();
    m_chosen->date = Text::toWin1252(DateText::format(m_chosen->day));
    m_chosen->year = m_chosen->date.mid(6, 4);
    const bool ok = ExportWindow::fillGrid();
    model()->sortRows(model()->columnIndex(QStringLiteral("colCodice")));
    return ok;
}
