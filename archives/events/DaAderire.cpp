/*
 * Lists the events open for joining: listTable gives the event layout, archive and line, a date
 * filter and a double-click action loading into frmRegistro, and ListWindow does the rest.
 */
#include "archives/events/DaAderire.h"

#include "archives/events/EventoCard.h"
#include "archives/events/EventoLine.h"
#include "core/DateText.h"
#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmDaAderire, frmDaAderire)

namespace {
ListTable listTable()
{
    ListTable s;
    s.caption = QStringLiteral(" Riepilogo eventi disponibili per adesione");
    s.layout = &Evento::layout();
    s.archive = ArchiveSource::fixed(QString::fromLatin1(Evento::fileName()));
    s.line = &Evento::eventLine();
    // An event whose deadline cannot be read is left out, and the list goes on with the others.
    s.filter = [](const CardView &card) { return Evento::isOpenForJoining(card, DateText::today()); };
    s.printTitle = QStringLiteral("Riepilogo eventi disponibili per adesione");
    s.itemWidth = 1600;
    // With the filter calling DateText::today for each card, filling at every showing means a
    // window shown again on a later day drops events whose deadline has since passed.
    s.fill = ListTable::Fill::OnShow;
    s.load = ListWindow::loadInto(QStringLiteral("frmRegistro"));
    return s;
}
}  // namespace

TfrmDaAderire::TfrmDaAderire(QWidget *parent) : ListWindow(listTable(), parent)
{
    setObjectName(QStringLiteral("frmDaAderire"));
}
