#include "archives/diplomas/NonConsegnati.h"

#include "archives/diplomas/DiplomaCard.h"
#include "archives/diplomas/DiplomaLine.h"
#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmNonConsegnati, frmNonConsegnati)

namespace {
// The field the filter reads on every card, looked up when the program starts (FieldRef).
const FieldRef kConsegnato(&Diploma::layout, "Consegnato");

ListTable listTable()
{
    ListTable s;
    s.caption = QStringLiteral(" Riepilogo diplomi e attestati non consegnati ai candidati");
    s.layout = &Diploma::layout();
    s.archive = ArchiveSource::fixed(QString::fromLatin1(Diploma::fileName()));
    s.line = &Diploma::listLine();
    // Not delivered: the stored text, trimmed, is exactly "No" (an empty or unexpected flag is
    // not listed).
    s.filter = [](const CardView &card) { return card.flag(kConsegnato) == std::optional<bool>(false); };
    s.printTitle = QStringLiteral("Riepilogo diplomi e attestati non consegnati ai candidati");
    s.itemWidth = 1600;
    // Built when the window is created: the start-up instance, never shown, creates a missing
    // archive empty, and a failure then passes in silence.
    s.fill = ListTable::Fill::OnCreate;
    s.load = ListWindow::loadInto(QStringLiteral("frmDiplomi"));
    return s;
}
}  // namespace

TfrmNonConsegnati::TfrmNonConsegnati(QWidget *parent) : ListWindow(listTable(), parent)
{
    setObjectName(QStringLiteral("frmNonConsegnati"));
}
