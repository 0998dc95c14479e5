#include "archives/deadlines/NonConfermati.h"

#include "archives/deadlines/ScadenzaCard.h"
#include "archives/deadlines/ScadenzarioTables.h"
#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmNonConfermati, frmNonConfermati)

namespace {
ListTable listTable()
{
    static const int flag = Scadenza::layout().at(QStringLiteral("Effettuata"));
    // The flag, trimmed, is "Sì".
    return ScadenzarioTables::list(QStringLiteral(" Riepilogo pagamenti effettuati"),
                                   [](const CardView &c) { return c.flag(flag) == std::optional<bool>(true); },
                                   QStringLiteral("Riepilogo pagamenti effettuati"));
}
}  // namespace

TfrmNonConfermati::TfrmNonConfermati(QWidget *parent) : ListWindow(listTable(), parent)
{
    setObjectName(QStringLiteral("frmNonConfermati"));
}
