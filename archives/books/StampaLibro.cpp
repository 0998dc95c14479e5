/*
 * Describes the printed book card as a table for PrintWindow: captions, the window the values come
 * from, and one label per printed field, printed in the order of the rows. The constructor hands
 * that table to the base class and names the window.
 */
#include "archives/books/StampaLibro.h"

#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmStampaLibro, frmStampaLibro)

PrintTable TfrmStampaLibro::printTable()
{
    PrintTable t;
    t.caption = QStringLiteral(" Stampa scheda libro");
    // Each row's component is read from the window named here, so the row names must match that
    // window's components.
    t.source = QStringLiteral("frmLibri");
    t.reportName = QStringLiteral("Scheda Libro");
    t.heading = QStringLiteral("SCHEDA INFORMATIVA LIBRO");
    // Label, and the books window's field printed beside it. The void flag, the validation
    // field and the attachments are not printed.
    t.rows = {
        {"Titolo libro:", "txtTitolo"},
        {"Codice identificativo:", "txtCodice"},
        {"Scaffale:", "txtScaffale"},
        {"Autore:", "txtAutore"},
        {"Nazione:", "txtNazione"},
        {"Curatore:", "txtCuratore"},
        {"Codice Dewey:", "txtDewey"},
        {"Pagine:", "txtPagine"},
        {"Genere:", "txtGenere"},
        {"Giudizio:", "txtGiudizio"},
        {"Casa editrice:", "txtEditore"},
        {"ISBN:", "txtIsbn"},
        {"Città pubblicazione:", "txtCitta"},
        {"Anno pubblicazione:", "txtAnno"},
        {"Volumi:", "txtVolumi"},
        {"Prezzo:", "txtPrezzo"},
        {"Collana:", "txtCollana"},
        {"Formato:", "txtFormato"},
        {"Titolo originale:", "txtOriginale"},
        {"Lingua:", "txtLingua"},
        {"Prima pubblicazione:", "txtPrima"},
        {"Traduttore:", "txtTraduttore"},
        {"Versione:", "txtVersione"},
        {"Note:", "txtNote"},
        {"Prestato a:", "txtPrestato"},
        {"Data prestito:", "txtScadenza"},
    };
    return t;
}

// printTable() is static, so it can run in the base-class initializer before this object is set
// up.
TfrmStampaLibro::TfrmStampaLibro(QWidget *parent) : PrintWindow(printTable(), parent)
{
    setObjectName(QStringLiteral("frmStampaLibro"));
}
