/*
 * Builds once, on first call, the shared event line; the fixed widths put the contact's telephone
 * at offset 118 (44+6+10+5+10+8+28+7) and the fee after it as stored.
 */
#include "archives/events/EventoLine.h"

#include "archives/events/EventoCard.h"

namespace Evento {

const ListLine &eventLine()
{
    static const ListLine l(layout(), {ListLine::pad("Titolo", 44), ListLine::lit("  Da: "),
                                       ListLine::pad("DataInizio", 10), ListLine::lit("  A: "),
                                       ListLine::pad("DataFine", 10), ListLine::lit("  Info: "),
                                       ListLine::pad("Contatto", 28), ListLine::lit("  Tel. "),
                                       ListLine::pad("RecapitoCon", 15), ListLine::lit("  Quota: € "),
                                       ListLine::open("Quota")});
    return l;
}

}  // namespace Evento
