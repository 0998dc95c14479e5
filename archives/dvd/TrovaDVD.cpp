/*
 * Supplies the search table both DVD searches share: searchTable fills the list part (layout,
 * archive, line format, filter, print title), the criteria and the double-click tag; TfrmTrovaDVD
 * passes it the not-void filter, TfrmTrovaDisponibiliDVD another.
 */
#include "archives/dvd/TrovaDVD.h"

#include "archives/dvd/DVDCard.h"
#include "archives/dvd/DVDLine.h"
#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmTrovaDVD, frmTrovaDVD)

SearchTable TfrmTrovaDVD::searchTable(const QString &caption, std::function<bool(const CardView &)> filter,
                                      const QString &printTitle)
{
    SearchTable s;
    s.list.caption = caption;
    s.list.layout = &DVD::layout();
    s.list.archive = ArchiveSource::fixed(QString::fromLatin1(DVD::fileName()));
    s.list.line = &DVD::searchLine();
    s.list.filter = std::move(filter);
    s.list.printTitle = printTitle;
    s.list.itemWidth = 1400;
    // Each criterion pairs an input component and its label with the card field, without prefix,
    // that it is matched against.
    s.criteria = {
        {"txtTitolo", "Titolo DVD:", "Titolo"},
        {"txtCodice", "Codice identificativo:", "Codice"},
        {"txtRegia", "Regia:", "Regia"},
        {"txtProtagonista", "Protagonista:", "Protagonista"},
        {"txtGenere", "Genere:", "Genere"},
        {"txtCast", "Cast:", "Cast"},
        {"txtNazione", "Nazione:", "Nazione"},
        {"txtLingua", "Lingua originale:", "Lingua"},
        {"txtContenuti", "Contenuti:", "Contenuti"},
        {"txtNote", "Note:", "Note"},
    };
    // A double click on a result carries the tag "dvd", whose action loads the chosen card into
    // the window named frmDVD.
    s.tags.append({QStringLiteral("dvd"), ListWindow::loadInto(QStringLiteral("frmDVD"))});
    return s;
}

TfrmTrovaDVD::TfrmTrovaDVD(QWidget *parent)
    : SearchWindow(searchTable(QStringLiteral(" Trova DVD in archivio"), &DVD::isSearchable,
                               QStringLiteral("Riepilogo DVD in archivio")),
                   parent)
{
    setObjectName(QStringLiteral("frmTrovaDVD"));
}
