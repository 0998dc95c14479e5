#include "archives/contacts/Ricontatta.h"

#include "archives/contacts/ContattoCard.h"
#include "archives/contacts/ContattoLine.h"
#include "core/ListLine.h"
#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmRicontatta, frmRicontatta)

namespace {
// The field the filter reads on every card, looked up when the program starts (FieldRef).
const FieldRef kRicontatta(&Contatto::layout, "Ricontatta");

ListTable listTable()
{
    ListTable s;
    s.caption = QStringLiteral(" Riepilogo persone da ricontattare");
    s.layout = &Contatto::layout();
    s.archive = ArchiveSource::fixed(QString::fromLatin1(Contatto::fileName()));
    s.line = &Contatto::callBackLine();
    // Flagged: the stored text, trimmed, is exactly "Sì".
    s.filter = [](const CardView &card) { return card.flag(kRicontatta).value_or(false); };
    s.printTitle = QStringLiteral("Riepilogo persone da ricontattare");
    s.itemWidth = 1600;
    s.fill = ListTable::Fill::OnShow;
    s.load = ListWindow::loadInto(QStringLiteral("frmClienti"));
    return s;
}
}  // namespace

TfrmRicontatta::TfrmRicontatta(QWidget *parent) : ListWindow(listTable(), parent)
{
    setObjectName(QStringLiteral("frmRicontatta"));
}
