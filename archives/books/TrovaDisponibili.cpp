/*
 * Builds the loan search from the shared books search table and changes only three things: the
 * caption, the print title and the filter, which keeps just the cards Libro::isAvailable accepts.
 */
#include "archives/books/TrovaDisponibili.h"

#include "archives/books/LibroCard.h"
#include "archives/books/TrovaLibri.h"
#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmTrovaDisponibili, frmTrovaDisponibili)

TfrmTrovaDisponibili::TfrmTrovaDisponibili(QWidget *parent)
    : SearchWindow(TfrmTrovaLibri::searchTable(QStringLiteral(" Trova libri disponibili per il prestito"),
                                               &Libro::isAvailable,
                                               QStringLiteral("Riepilogo libri disponibili per il prestito")),
                   parent)
{
    setObjectName(QStringLiteral("frmTrovaDisponibili"));
}
