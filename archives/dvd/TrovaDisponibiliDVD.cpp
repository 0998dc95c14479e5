/*
 * Opens the same search as TfrmTrovaDVD, built by its static searchTable, but with
 * DVD::isAvailable as filter and its own caption and print title; criteria, line and tag are
 * shared.
 */
#include "archives/dvd/TrovaDisponibiliDVD.h"

#include "archives/dvd/DVDCard.h"
#include "archives/dvd/TrovaDVD.h"
#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmTrovaDisponibiliDVD, frmTrovaDisponibiliDVD)

TfrmTrovaDisponibiliDVD::TfrmTrovaDisponibiliDVD(QWidget *parent)
    : SearchWindow(TfrmTrovaDVD::searchTable(QStringLiteral(" Trova DVD disponibili per il prestito"),
                                             &DVD::isAvailable,
                                             QStringLiteral("Riepilogo DVD disponibili per il prestito")),
                   parent)
{
    setObjectName(QStringLiteral("frmTrovaDisponibiliDVD"));
}
