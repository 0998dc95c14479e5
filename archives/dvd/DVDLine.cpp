/*
 * Builds on first call, and keeps for the program's life, the one line format both DVD search
 * windows share; the fixed parts put the leading actor at offset 134 (5+24+2+46+9+28+8+4+8).
 */
#include "archives/dvd/DVDLine.h"

#include "archives/dvd/DVDCard.h"

namespace DVD {

const ListLine &searchLine()
{
    static const ListLine l(layout(), {ListLine::lit("Cod. "), ListLine::pad("Codice", 24), ListLine::lit("  "),
                                       ListLine::pad("Titolo", 46), ListLine::lit("  Regia: "),
                                       ListLine::pad("Regia", 28), ListLine::lit("  Anno: "),
                                       ListLine::pad("Anno", 4), ListLine::lit("  Prot. "),
                                       ListLine::open("Protagonista")});
    return l;
}

}  // namespace DVD
