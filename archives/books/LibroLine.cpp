/*
 * Defines the one list line that both books searches show for each card, built against the book
 * card layout and kept in a function-local static.
 */
#include "archives/books/LibroLine.h"

#include "archives/books/LibroCard.h"

namespace Libro {

const ListLine &searchLine()
{
    // Built on the first call and shared after that.
    static const ListLine l(layout(), {ListLine::lit("Cod. "), ListLine::pad("Codice", 24), ListLine::lit("  "),
                                       ListLine::pad("Titolo", 50), ListLine::lit("  "),
                                       ListLine::pad("Autore", 30), ListLine::lit("  "), ListLine::open("Citta"),
                                       ListLine::lit(" "), ListLine::open("Editore"), ListLine::lit(" "),
                                       ListLine::open("Anno")});
    return l;
}

}  // namespace Libro
