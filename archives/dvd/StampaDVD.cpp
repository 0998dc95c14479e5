/*
 * Describes the printed DVD card as data: printTable names the report, its heading and the window
 * frmDVD to read from, and lists label and component pairs in print order; the constructor passes
 * the table to PrintWindow.
 */
#include "archives/dvd/StampaDVD.h"

#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmStampaDVD, frmStampaDVD)

PrintTable TfrmStampaDVD::printTable()
{
    PrintTable t;
    t.caption = QStringLiteral(" Stampa scheda DVD");
    // Each row names a component of the window with this object name, so renaming a field in the
    // DVD window means renaming it here too.
    t.source = QStringLiteral("frmDVD");
    t.reportName = QStringLiteral("Scheda DVD");
    t.heading = QStringLiteral("SCHEDA INFORMATIVA DVD");
    // Label, and the DVD window's field printed beside it. The void flag, the validation field
    // and the attachments are not printed.
    t.rows = {
        {"Titolo DVD:", "txtTitolo"},
        {"Codice identificativo:", "txtCodice"},
        {"Scaffale:", "txtScaffale"},
        {"Regia:", "txtRegia"},
        {"Nazione:", "txtNazione"},
        {"Protagonista:", "txtProtagonista"},
        {"Anno:", "txtAnno"},
        {"Durata:", "txtDurata"},
        {"Genere:", "txtGenere"},
        {"Giudizio:", "txtGiudizio"},
        {"Distribuzione:", "txtDistribuzione"},
        {"Sceneggiatura:", "txtSceneggiatura"},
        {"Collana:", "txtCollana"},
        {"Prezzo:", "txtPrezzo"},
        {"Cast:", "txtCast"},
        {"Contenuti:", "txtContenuti"},
        {"Titolo originale:", "txtOriginale"},
        {"Lingua originale:", "txtLingua"},
        {"Altre lingue:", "txtAltreLingue"},
        {"Sottotitoli:", "txtSottotitoli"},
        {"Premi:", "txtPremi"},
        {"Note:", "txtNote"},
        {"Prestato a:", "txtPrestato"},
        {"Scadenza prestito:", "txtScadenza"},
    };
    return t;
}

// printTable is static, so the table can be built in the base initialiser, before the PrintWindow
// part exists.
TfrmStampaDVD::TfrmStampaDVD(QWidget *parent) : PrintWindow(printTable(), parent)
{
    setObjectName(QStringLiteral("frmStampaDVD"));
}
