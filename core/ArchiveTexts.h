#pragma once
// Texts that every archive window shows about its archive file.

#include <QString>

namespace ArchiveTexts {

// An archive file that cannot be opened, read or written (record, search and list windows).
inline QString accessFailure()
{
    return QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                          "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                          "installazione del programma.");
}

}  // namespace ArchiveTexts
