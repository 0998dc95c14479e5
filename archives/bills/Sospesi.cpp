#include "archives/bills/Sospesi.h"

#include "archives/bills/BollettaCard.h"
#include "archives/bills/BollettaLine.h"
#include "core/DateText.h"
#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmSospesi, frmSospesi)

namespace {
ListTable listTable()
{
    ListTable s;
    s.caption = QStringLiteral(" Riepilogo bollette in scadenza o scadute");
    s.layout = &Bolletta::layout();
    s.archive = ArchiveSource::fixed(QString::fromLatin1(Bolletta::fileName()));
    s.line = &Bolletta::line();
    // A bill whose due date or notice cannot be read is left out; the list goes on.
    s.filter = [](const CardView &card) { return Bolletta::isDue(card, DateText::today()); };
    s.printTitle = QStringLiteral("Riepilogo bollette in scadenza o scadute");
    s.itemWidth = 1600;
    s.fill = ListTable::Fill::OnShow;
    // The card and its photograph, into the bills window.
    s.load = ListWindow::loadInto(QStringLiteral("frmBolletta"));
    return s;
}
}  // namespace

TfrmSospesi::TfrmSospesi(QWidget *parent) : ListWindow(listTable(), parent)
{
    setObjectName(QStringLiteral("frmSospesi"));
}
