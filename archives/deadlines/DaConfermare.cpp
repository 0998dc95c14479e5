#include "archives/deadlines/DaConfermare.h"

#include "archives/deadlines/ScadenzaCard.h"
#include "archives/deadlines/ScadenzarioTables.h"
#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmDaConfermare, frmDaConfermare)

namespace {
// The field the filter reads on every card, looked up when the program starts (FieldRef).
const FieldRef kDaConfermare(&Scadenza::layout, "DaConfermare");

ListTable listTable()
{
    // The flag, trimmed, is "Sì"; the entry's date is never read.
    return ScadenzarioTables::list(QStringLiteral(" Riepilogo appuntamenti da confermare"),
                                   [](const CardView &c) { return c.flag(kDaConfermare) == std::optional<bool>(true); },
                                   QStringLiteral("Riepilogo appuntamenti da confermare"));
}
}  // namespace

TfrmDaConfermare::TfrmDaConfermare(QWidget *parent) : ListWindow(listTable(), parent)
{
    setObjectName(QStringLiteral("frmDaConfermare"));
}
