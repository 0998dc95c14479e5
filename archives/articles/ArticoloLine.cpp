/*
 * One static ListLine is built on first use from Articolo::layout() and shared by every caller.
 * Only its last part, the newspaper's name, is open rather than padded, so it may run to any
 * length.
 */
#include "archives/articles/ArticoloLine.h"

#include "archives/articles/ArticoloCard.h"

namespace Articolo {

const ListLine &line()
{
    static const ListLine l(layout(), {ListLine::pad("Titolo", 50), ListLine::lit("  Data: "),
                                       ListLine::pad("DataPub", 10), ListLine::lit("  Autore: "),
                                       ListLine::pad("Autore", 30), ListLine::lit("  Testata: "),
                                       ListLine::open("Testata")});
    return l;
}

}  // namespace Articolo
