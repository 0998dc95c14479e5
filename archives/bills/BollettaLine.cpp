/*
 * Builds, once, the list line of a bill from the card layout. Fixed literal texts alternate with
 * fields padded to set widths, and the payer comes last, left open.
 */
#include "archives/bills/BollettaLine.h"

#include "archives/bills/BollettaCard.h"

namespace Bolletta {

const ListLine &line()
{
    static const ListLine l(layout(), {ListLine::pad("TipoBolletta", 25), ListLine::lit("  \u20AC "),
                                       ListLine::pad("Importo", 12), ListLine::lit("  Scad. "),
                                       ListLine::pad("DataSca", 10), ListLine::lit("  "),
                                       ListLine::pad("Causale", 30), ListLine::lit("  A: "),
                                       ListLine::pad("Intestatario", 30), ListLine::lit(" Da: "),
                                       ListLine::open("Esecutore")});
    return l;
}

}  // namespace Bolletta
