#include "archives/projects/ProgettiScaduti.h"

#include "archives/projects/ProgettoCard.h"
#include "archives/projects/ProgettoLine.h"
#include "core/DateText.h"
#include "platform/WindowRegistry.h"
#include "widgets/LabelSource.h"

VELMORA_WINDOW(TfrmProgettiScaduti, frmProgettiScaduti)

namespace {
// The fields read on every card, looked up when the program starts (FieldRef).
const FieldRef kDataScade(&Progetto::layout, "DataScade");
const FieldRef kTerminato(&Progetto::layout, "Terminato");

ListTable listTable()
{
    ListTable s;
    s.caption = QStringLiteral(" Riepilogo progetti scaduti non ultimati");
    s.layout = &Progetto::layout();
    s.archive = LabelSource::fromLabel(QStringLiteral("frmReferti"));
    s.line = &Progetto::line();
    // Expired: the deadline, as stored ("dd/mm/yyyy", not trimmed), is before today, and the
    // flag, trimmed, is exactly "No". A deadline that cannot be read as a date (a damaged card:
    // the date picker never writes one) leaves that card out, and the list goes on with the
    // next card rather than stopping there.
    s.filter = [](const CardView &card) {
        const QDate due = DateText::parse(card.raw(kDataScade));
        return due.isValid() && DateText::isOver(due, DateText::today()) && card.flag(kTerminato) == false;
    };
    s.printTitle = QStringLiteral("Riepilogo progetti non ultimati alla data di scadenza");
    s.itemWidth = 1600;
    s.fill = ListTable::Fill::OnShow;
    s.load = ListWindow::loadInto(QStringLiteral("frmReferti"));
    return s;
}
}  // namespace

TfrmProgettiScaduti::TfrmProgettiScaduti(QWidget *parent) : ListWindow(listTable(), parent)
{
    setObjectName(QStringLiteral("frmProgettiScaduti"));
}
