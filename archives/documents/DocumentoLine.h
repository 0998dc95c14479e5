#pragma once
#include "core/ListLine.h"

// The line of a document in the search window and in the list of documents to complete: the
// name padded to 40, "  Data: ", the production date padded to 10, "  Da: ", the producer
// padded to 30, "  A: ", the addressee padded to 30, "  Prot. n. ", then the protocol number as
// it is.
namespace Documento {
const ListLine &listLine();
}  // namespace Documento
