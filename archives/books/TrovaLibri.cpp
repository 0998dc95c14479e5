/*
 * Supplies the search table that both books searches share, and builds the plain books search from
 * it with Libro::isSearchable as the filter. The list reads Libri.pro through the book layout and
 * shows each card with Libro::searchLine.
 */
#include "archives/books/TrovaLibri.h"

#include "archives/books/LibroCard.h"
#include "archives/books/LibroLine.h"
#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmTrovaLibri, frmTrovaLibri)

SearchTable TfrmTrovaLibri::searchTable(const QString &caption, std::function<bool(const CardView &)> filter,
                                        const QString &printTitle)
{
    SearchTable s;
    s.list.caption = caption;
    s.list.layout = &Libro::layout();
    s.list.archive = ArchiveSource::fixed(QString::fromLatin1(Libro::fileName()));
    s.list.line = &Libro::searchLine();
    s.list.filter = std::move(filter);
    s.list.printTitle = printTitle;
    s.list.itemWidth = 1400;
    // Each criterion pairs a component of the search window and its label with the name of a book
    // card field.
    s.criteria = {
        {"txtTitolo", "Titolo libro:", "Titolo"},
        {"txtCodice", "Codice identificativo:", "Codice"},
        {"txtAutore", "Autore:", "Autore"},
        {"txtCuratore", "Curatore:", "Curatore"},
        {"txtGenere", "Genere:", "Genere"},
        {"txtEditore", "Casa editrice:", "Editore"},
        {"txtIsbn", "ISBN:", "Isbn"},
        {"txtLingua", "Lingua:", "Lingua"},
        {"txtDewey", "Codice Dewey:", "Dewey"},
        {"txtNote", "Note:", "Note"},
    };
    // A double click in a list opened with the tag "libri" loads the chosen card into the window
    // named frmLibri.
    s.tags.append({QStringLiteral("libri"), ListWindow::loadInto(QStringLiteral("frmLibri"))});
    return s;
}

TfrmTrovaLibri::TfrmTrovaLibri(QWidget *parent)
    : SearchWindow(searchTable(QStringLiteral(" Trova libri in archivio"), &Libro::isSearchable,
                               QStringLiteral("Riepilogo libri in archivio")),
                   parent)
{
    setObjectName(QStringLiteral("frmTrovaLibri"));
}
