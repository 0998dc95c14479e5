#include "platform/Platform.h"

// Printing and preview through the desktop's print dialog and preview window.
namespace Platform {

PrintOutcome DesktopServices::printReport(QWidget *, Report &)
{
    return {false, QStringLiteral("Stampa non disponibile.")};
}

PrintOutcome DesktopServices::previewReport(QWidget *, Report &)
{
    return {false, QStringLiteral("Anteprima non disponibile.")};
}

}  // namespace Platform
