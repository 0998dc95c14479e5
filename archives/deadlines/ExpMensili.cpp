/*
 * Registers the month view as a window, built as a VistaScadenze of kind Month.
 */
#include "archives/deadlines/ExpMensili.h"

#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmExpMensili, frmExpMensili)

TfrmExpMensili::TfrmExpMensili(QWidget *parent) : VistaScadenze(Kind::Month, parent)
{
    setObjectName(QStringLiteral("frmExpMensili"));
}
