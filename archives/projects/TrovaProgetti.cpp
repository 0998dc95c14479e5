/*
 * Builds the table the projects search window is made from and passes it to SearchWindow. The
 * table gives the result list (the project layout and line, the archive under the label
 * frmReferti, a print title), ten text criteria that each tie a component and a caption to a card
 * field, and one tag. The window only sets its object name.
 */
#include "archives/projects/TrovaProgetti.h"

#include "archives/projects/ProgettoCard.h"
#include "archives/projects/ProgettoLine.h"
#include "platform/WindowRegistry.h"
#include "widgets/LabelSource.h"

VELMORA_WINDOW(TfrmTrovaProgetti, frmTrovaProgetti)

namespace {
SearchTable searchTable()
{
    SearchTable s;
    s.list.caption = QStringLiteral(" Trova progetti in archivio");
    s.list.layout = &Progetto::layout();
    s.list.archive = LabelSource::fromLabel(QStringLiteral("frmReferti"));
    s.list.line = &Progetto::line();
    s.list.printTitle = QStringLiteral("Riepilogo progetti in archivio");
    s.list.itemWidth = 1600;
    // Each criterion is looked for in its field as stored, read to its NUL.
    s.criteria = {
        {"txtNome", "Nome progetto:", "Nome"},
        {"txtCodice", "Codice identificativo:", "Codice"},
        {"txtAmbito", "Ambito:", "Ambito"},
        {"txtDescrizione", "Descrizione sintetica:", "Descrizione"},
        {"txtDataInizio", "Data inizio (gg/mm/aaaa):", "DataInizio"},
        {"txtDataScade", "Data scadenza (gg/mm/aaaa):", "DataScade"},
        {"txtStato", "Stato avanzamento:", "Stato"},
        {"txtResponsabile", "Responsabile:", "Responsabile"},
        {"txtObiettivi", "Obiettivi finali:", "Obiettivi"},
        {"txtQuestioni", "Questioni in sospeso:", "Questioni"},
    };
    // The tag "referti" uses the same label, frmReferti, as the list's archive above, so its
    // loader takes the chosen card into the window the list reads from.
    s.tags.append({QStringLiteral("referti"), ListWindow::loadInto(QStringLiteral("frmReferti"))});
    return s;
}
}  // namespace

TfrmTrovaProgetti::TfrmTrovaProgetti(QWidget *parent) : SearchWindow(searchTable(), parent)
{
    setObjectName(QStringLiteral("frmTrovaProgetti"));
}
