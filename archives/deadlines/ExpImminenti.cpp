/*
 * Registers the imminent view as a window, built as a VistaScadenze of kind Imminent.
 */
#include "archives/deadlines/ExpImminenti.h"

#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmExpImminenti, frmExpImminenti)

TfrmExpImminenti::TfrmExpImminenti(QWidget *parent) : VistaScadenze(Kind::Imminent, parent)
{
    setObjectName(QStringLiteral("frmExpImminenti"));
}
