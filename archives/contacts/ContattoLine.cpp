/*
 * Builds the contact list lines from one shared pattern that differs only in its last column.
 */
#include "archives/contacts/ContattoLine.h"

#include "archives/contacts/ContattoCard.h"

namespace Contatto {

namespace {
// Returns a new line on each call; searchLine and callBackLine each keep their own static copy,
// built on first use.
ListLine contactLine(const char *last)
{
    return ListLine(layout(), {ListLine::pad("Cliente", 26), ListLine::lit("  Tel. "),
                               ListLine::pad("Recapito", 15), ListLine::lit("  "),
                               ListLine::pad("Occupazione", 25), ListLine::lit("  Prod. "),
                               ListLine::pad("Prodotti", 30), ListLine::lit("  "),
                               ListLine::open(last)});
}
}  // namespace

const ListLine &searchLine()
{
    static const ListLine l = contactLine("Note");
    return l;
}

const ListLine &callBackLine()
{
    static const ListLine l = contactLine("Questioni");
    return l;
}

}  // namespace Contatto
