#include "archives/documents/DaCompletare.h"

#include "archives/documents/DocumentoCard.h"
#include "archives/documents/DocumentoLine.h"
#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmDaCompletare, frmDaCompletare)

namespace {
// The field the filter reads on every card, looked up when the program starts (FieldRef).
const FieldRef kDaCompletare(&Documento::layout, "DaCompletare");

ListTable listTable()
{
    ListTable s;
    s.caption = QStringLiteral(" Riepilogo documenti da completare");
    s.layout = &Documento::layout();
    s.archive = ArchiveSource::fixed(QString::fromLatin1(Documento::fileName()));
    s.line = &Documento::listLine();
    // Flagged: the stored text, trimmed, is exactly "Sì".
    s.filter = [](const CardView &card) { return card.flag(kDaCompletare).value_or(false); };
    s.printTitle = QStringLiteral("Riepilogo documenti da completare");
    s.itemWidth = 1600;
    // Built when the window is created: the start-up instance, never shown, creates a missing
    // archive empty, and a failure then passes in silence.
    s.fill = ListTable::Fill::OnCreate;
    s.load = ListWindow::loadInto(QStringLiteral("frmAltri"));
    return s;
}
}  // namespace

TfrmDaCompletare::TfrmDaCompletare(QWidget *parent) : ListWindow(listTable(), parent)
{
    setObjectName(QStringLiteral("frmDaCompletare"));
}
