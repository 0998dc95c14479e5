#include "archives/events/TrovaRegistro.h"

#include "archives/events/EventoCard.h"
#include "archives/events/EventoLine.h"
#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmTrovaRegistro, frmTrovaRegistro)

namespace {

SearchTable searchTable()
{
    SearchTable s;
    s.list.caption = QStringLiteral(" Trova eventi in archivio");
    s.list.layout = &Evento::layout();
    s.list.archive = ArchiveSource::fixed(QString::fromLatin1(Evento::fileName()));
    s.list.line = &Evento::eventLine();
    s.list.printTitle = QStringLiteral("Riepilogo eventi programmati");
    s.list.itemWidth = 1600;
    // In the order of counting, matching and the Enter chain. The start date is matched as text
    // like the others ("03/2014" finds the events that start in March 2014). The focus
    // rectangles are numbered after the labels of the panel, which stand in another order.
    s.criteria = {
        {"txtTitolo", "Nome evento:", "Titolo", "effCampo01"},
        {"txtTipologia", "Tipologia:", "Tipologia", "effCampo02"},
        {"txtMaterie", "Materie trattate:", "Materie", "effCampo09"},
        {"txtRelatori", "Relatori:", "Relatori", "effCampo10"},
        {"txtDataInizio", "Data inizio:", "DataInizio", "effCampo05"},
        {"txtOrganizzatore", "Organizzatore:", "Organizzatore", "effCampo06"},
        {"txtContatto", "Contatto per info:", "Contatto", "effCampo07"},
        {"txtSede", "Sede:", "Sede", "effCampo08"},
        {"txtCollaboratori", "Collaboratori:", "Collaboratori", "effCampo03"},
        {"txtNote", "Note:", "Note", "effCampo04"},
    };
    s.tags.append({QStringLiteral("registro"), ListWindow::loadInto(QStringLiteral("frmRegistro"))});
    return s;
}

}  // namespace

TfrmTrovaRegistro::TfrmTrovaRegistro(QWidget *parent) : SearchWindow(searchTable(), parent)
{
    setObjectName(QStringLiteral("frmTrovaRegistro"));
}
