/*
 * Registers the export of the open year's file, an ExportWindow on the archive grid that
 * ScadenzarioTables supplies.
 */
#include "archives/deadlines/ExpScadenzario.h"

#include "archives/deadlines/ScadenzarioTables.h"
#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmExpScadenzario, frmExpScadenzario)

TfrmExpScadenzario::TfrmExpScadenzario(QWidget *parent)
    : ExportWindow(ScadenzarioTables::grid(ScadenzarioTables::Grid::Archive), parent)
{
    setObjectName(QStringLiteral("frmExpScadenzario"));
}
