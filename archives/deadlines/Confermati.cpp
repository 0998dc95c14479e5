#include "archives/deadlines/Confermati.h"

#include "archives/deadlines/ScadenzaCard.h"
#include "archives/deadlines/ScadenzarioTables.h"
#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmConfermati, frmConfermati)

namespace {
// The field the filter reads on every card, looked up when the program starts (FieldRef).
const FieldRef kEffettuata(&Scadenza::layout, "Effettuata");

ListTable listTable()
{
    // The flag, trimmed, is "No": an entry whose flag holds anything else is in no list.
    return ScadenzarioTables::list(QStringLiteral(" Riepilogo pagamenti da effettuare"),
                                   [](const CardView &c) { return c.flag(kEffettuata) == std::optional<bool>(false); },
                                   QStringLiteral("Riepilogo pagamenti da effettuare"));
}
}  // namespace

TfrmConfermati::TfrmConfermati(QWidget *parent) : ListWindow(listTable(), parent)
{
    setObjectName(QStringLiteral("frmConfermati"));
}
