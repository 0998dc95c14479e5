/*
 * Builds the list line of a deadline entry once, from the card layout. It sets padded fields and
 * literal separators in display order and puts the amount last, as open text with no width.
 */
#include "archives/deadlines/ScadenzaLine.h"

#include "archives/deadlines/ScadenzaCard.h"

namespace Scadenza {

const ListLine &entryLine()
{
    static const ListLine l(layout(), {ListLine::pad("Dettagli", 35), ListLine::lit("  Data: "),
                                       ListLine::pad("Data", 10), ListLine::lit("  Ora: "),
                                       ListLine::pad("Ora", 5), ListLine::lit("  Contatto: "),
                                       ListLine::pad("Pagatore", 24), ListLine::lit("  Agente:  "),
                                       ListLine::pad("Beneficiario", 24), ListLine::lit("  € "),
                                       ListLine::open("Costo")});
    return l;
}

}  // namespace Scadenza
