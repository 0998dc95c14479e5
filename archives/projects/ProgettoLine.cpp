/*
 * Builds, once, the line that stands for a project in lists. Fixed-width pieces keep the name,
 * code and dates in columns, and the manager and telephone run open at the end.
 */
#include "archives/projects/ProgettoLine.h"

#include "archives/projects/ProgettoCard.h"

namespace Progetto {

const ListLine &line()
{
    // The field names must match those of Progetto::layout. The width of 10 for each date fits its
    // 11-byte slot less the NUL, as in "dd/mm/yyyy".
    static const ListLine l(layout(), {ListLine::pad("Nome", 40), ListLine::lit("  Cod. "),
                                       ListLine::pad("Codice", 26), ListLine::lit("  Inizio: "),
                                       ListLine::pad("DataInizio", 10), ListLine::lit("  Scad. "),
                                       ListLine::pad("DataScade", 10), ListLine::lit("  "),
                                       ListLine::open("Responsabile"), ListLine::lit("  Tel. "),
                                       ListLine::open("Recapito")});
    return l;
}

}  // namespace Progetto
