#include "archives/deadlines/Confermati.h"

#include "archives/deadlines/ScadenzaCard.h"
#include "archives/deadlines/ScadenzarioTables.h"
#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmConfermati, frmConfermati)

namespace {
ListTable listTable()
{
    static const int flag = Scadenza::layout().at(QStringLiteral("Effettuata"));
    // The flag, trimmed, is "No": an entry whose flag holds anything else is in no list.
    return ScadenzarioTables::list(QStringLiteral(" Riepilogo pagamenti da effettuare"),
                                   [](const CardView &c) { return c.flag(flag) == std::optional<bool>(false); },
                                   QStringLiteral("Riepilogo pagamenti da effettuare"));
}
}  // namespace

TfrmConfermati::TfrmConfermati(QWidget *parent) : ListWindow(listTable(), parent)
{
    setObjectName(QStringLiteral("frmConfermati"));
}
