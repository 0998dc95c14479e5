/*
 * Builds the diplomas search window from one table and hands it to SearchWindow. The table holds
 * the result list (caption, card layout, the fixed archive file, the line format, print title and
 * item width), ten criteria and one load tag. Each criterion names a form component, its label and
 * the card field it is matched against. The constructor only adds the object name.
 */
#include "archives/diplomas/TrovaDiplomi.h"

#include "archives/diplomas/DiplomaCard.h"
#include "archives/diplomas/DiplomaLine.h"
#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmTrovaDiplomi, frmTrovaDiplomi)

namespace {
SearchTable searchTable()
{
    SearchTable s;
    s.list.caption = QStringLiteral(" Trova diplomi e attestati in archivio");
    s.list.layout = &Diploma::layout();
    s.list.archive = ArchiveSource::fixed(QString::fromLatin1(Diploma::fileName()));
    s.list.line = &Diploma::listLine();
    s.list.printTitle = QStringLiteral("Riepilogo diplomi e attestati");
    s.list.itemWidth = 1600;
    // The date is matched as text like the others: "/2019" finds a year.
    s.criteria = {
        {"txtDiploma", "Diploma o attestato:", "Diploma"},
        {"txtData", "Data conseguimento (gg/mm/aaaa):", "Data"},
        {"txtIstituto", "Istituto erogante:", "Istituto"},
        {"txtMaterie", "Materie studiate:", "Materie"},
        {"txtCandidato", "Cognome e nome candidato:", "Candidato"},
        {"txtCodFisc", "Codice fiscale candidato:", "CodFisc"},
        {"txtRelatore", "Docente relatore:", "Relatore"},
        {"txtCorrelatore", "Docente correlatore:", "Correlatore"},
        {"txtTesi", "Titolo tesi:", "Tesi"},
        {"txtNote", "Note:", "Note"},
    };
    // The tag must be the one the diplomas window passes when it opens this search. The
    // double-clicked card is loaded into the window whose object name is frmDiplomi.
    s.tags.append({QStringLiteral("diplomi"), ListWindow::loadInto(QStringLiteral("frmDiplomi"))});
    return s;
}
}  // namespace

TfrmTrovaDiplomi::TfrmTrovaDiplomi(QWidget *parent) : SearchWindow(searchTable(), parent)
{
    setObjectName(QStringLiteral("frmTrovaDiplomi"));
}
