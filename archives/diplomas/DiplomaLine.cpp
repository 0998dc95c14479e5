/*
 * Builds once the diploma's list line over the card layout, naming card fields such as "Diploma"
 * and "Voto" and the fixed texts between them.
 */
#include "archives/diplomas/DiplomaLine.h"

#include "archives/diplomas/DiplomaCard.h"

namespace Diploma {

const ListLine &listLine()
{
    // layout() is called here, so the card layout is always built before the line that reads it.
    static const ListLine l(layout(), {ListLine::pad("Diploma", 40), ListLine::lit("  Data: "),
                                       ListLine::pad("Data", 10), ListLine::lit("  "),
                                       ListLine::pad("Candidato", 30), ListLine::lit("  Istituto: "),
                                       ListLine::pad("Istituto", 32), ListLine::lit("  Voto: "),
                                       ListLine::open("Voto")});
    return l;
}

}  // namespace Diploma
