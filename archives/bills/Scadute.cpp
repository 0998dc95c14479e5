#include "archives/bills/Scadute.h"

#include "archives/bills/BollettaCard.h"
#include "archives/bills/BollettaLine.h"
#include "core/DateText.h"
#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmScadute, frmScadute)

namespace {
ListTable listTable()
{
    ListTable s;
    s.caption = QStringLiteral(" Riepilogo bollette scadute e non pagate");
    s.layout = &Bolletta::layout();
    s.archive = ArchiveSource::fixed(QString::fromLatin1(Bolletta::fileName()));
    s.line = &Bolletta::line();
    // A bill whose due date cannot be read is left out; the list goes on.
    s.filter = [](const CardView &card) { return Bolletta::isOverdue(card, DateText::today()); };
    s.printTitle = QStringLiteral("Riepilogo bollette scadute e non pagate");
    s.itemWidth = 1600;
    s.fill = ListTable::Fill::OnShow;
    // The card and its photograph, into the bills window.
    s.load = ListWindow::loadInto(QStringLiteral("frmBolletta"));
    return s;
}
}  // namespace

TfrmScadute::TfrmScadute(QWidget *parent) : ListWindow(listTable(), parent)
{
    setObjectName(QStringLiteral("frmScadute"));
}
