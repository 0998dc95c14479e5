#pragma once
#include "core/CardLayout.h"

// The document card, kept in Archivio_Documenti.pro (3991 bytes).
namespace Documento {
const CardLayout &layout();
inline const char *fileName() { return "Archivio_Documenti.pro"; }
}  // namespace Documento
