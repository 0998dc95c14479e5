/*
 * Describes the printed summary of one diploma and hands it to the PrintWindow base. Each row
 * prints a label and, beside it, the text of a component read from the window named "frmDiplomi",
 * in list order under the heading. The 21 rows cover every card slot but the delivery flag and the
 * digital copy.
 */
#include "archives/diplomas/StampaDiploma.h"

#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmStampaDiploma, frmStampaDiploma)

PrintTable TfrmStampaDiploma::printTable()
{
    PrintTable t;
    t.caption = QStringLiteral(" Stampa scheda");
    // Must match the object name the diplomas window sets in its constructor, or the fields cannot
    // be found.
    t.source = QStringLiteral("frmDiplomi");
    t.reportName = QStringLiteral("Scheda Diploma");
    // The heading is printed above the rows, apart from the report name.
    t.heading = QStringLiteral("SCHEDA RIASSUNTIVA DEL TITOLO CONSEGUITO");
    // Label, and the diplomas window's field printed beside it. The delivery flag, the digital
    // copy and the attachments are not printed.
    t.rows = {
        {"Diploma o attestato:", "txtDiploma"},
        {"Data conseguimento:", "txtData"},
        {"Istituto erogante:", "txtIstituto"},
        {"Città:", "txtCitta"},
        {"Voto finale:", "txtVoto"},
        {"Cognome e nome candidato:", "txtCandidato"},
        {"Codice fiscale:", "txtCodFisc"},
        {"Recapito telefonico:", "txtRecapito"},
        {"Materie studiate:", "txtMaterie"},
        {"Insegnanti:", "txtInsegnanti"},
        {"Data inizio corso:", "txtDataInizio"},
        {"Data fine corso:", "txtDataFine"},
        {"Durata totale:", "txtDurata"},
        {"Modalità erogazione:", "txtModalita"},
        {"Titolo tesi:", "txtTesi"},
        {"Docente relatore:", "txtRelatore"},
        {"Docente correlatore:", "txtCorrelatore"},
        {"Presidente:", "txtPresidente"},
        {"Altri membri di commissione:", "txtMembri"},
        {"Segreteria e altri contatti:", "txtSegreteria"},
        {"Note:", "txtNote"},
    };
    return t;
}

// The table is built before the base constructor runs, once per window.
TfrmStampaDiploma::TfrmStampaDiploma(QWidget *parent) : PrintWindow(printTable(), parent)
{
    // The object name is the string the program's tables use to name this window.
    setObjectName(QStringLiteral("frmStampaDiploma"));
}
