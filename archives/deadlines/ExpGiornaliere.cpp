/*
 * Registers the day view as a window, built as a VistaScadenze of kind Day.
 */
#include "archives/deadlines/ExpGiornaliere.h"

#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmExpGiornaliere, frmExpGiornaliere)

TfrmExpGiornaliere::TfrmExpGiornaliere(QWidget *parent) : VistaScadenze(Kind::Day, parent)
{
    setObjectName(QStringLiteral("frmExpGiornaliere"));
}
