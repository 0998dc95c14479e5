/*
 * Builds the document list line once, over the card layout, and shares it between the search
 * window and the list of documents to complete. The header gives the column widths.
 */
#include "archives/documents/DocumentoLine.h"

#include "archives/documents/DocumentoCard.h"

namespace Documento {

const ListLine &listLine()
{
    static const ListLine l(layout(), {ListLine::pad("Documento", 40), ListLine::lit("  Data: "),
                                       ListLine::pad("DataPro", 10), ListLine::lit("  Da: "),
                                       ListLine::pad("Produttore", 30), ListLine::lit("  A: "),
                                       ListLine::pad("Destinatario", 30), ListLine::lit("  Prot. n. "),
                                       ListLine::open("Protocollo")});
    return l;
}

}  // namespace Documento
