#include "archives/deadlines/NonConfermati.h"

#include "archives/deadlines/ScadenzaCard.h"
#include "archives/deadlines/ScadenzarioTables.h"
#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmNonConfermati, frmNonConfermati)

namespace {
// The field the filter reads on every card, looked up when the program starts (FieldRef).
const FieldRef kEffettuata(&Scadenza::layout, "Effettuata");

ListTable listTable()
{
    // The flag, trimmed, is "Sì".
    return ScadenzarioTables::list(QStringLiteral(" Riepilogo pagamenti effettuati"),
                                   [](const CardView &c) { return c.flag(kEffettuata) == std::optional<bool>(true); },
                                   QStringLiteral("Riepilogo pagamenti effettuati"));
}
}  // namespace

TfrmNonConfermati::TfrmNonConfermati(QWidget *parent) : ListWindow(listTable(), parent)
{
    setObjectName(QStringLiteral("frmNonConfermati"));
}
