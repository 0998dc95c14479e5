/*
 * Describes the printed card of the events window as a PrintTable and hands it to PrintWindow.
 * printTable fills in the caption, the window the values are read from, the report name, the
 * heading and the label/field rows, which come out in the order listed. The constructor builds the
 * table and passes it to the base class before setting its own object name.
 */
#include "archives/events/StampaRegistro.h"

#include "platform/WindowRegistry.h"

// The macro takes the class and the global pointer that the header declares.
VELMORA_WINDOW(TfrmStampaRegistro, frmStampaRegistro)

PrintTable TfrmStampaRegistro::printTable()
{
    PrintTable t;
    t.caption = QStringLiteral(" Stampa scheda corrente");
    // Every field name in the rows below is looked up in this window, the events record window, so
    // a field renamed there must be renamed here too.
    t.source = QStringLiteral("frmRegistro");
    t.reportName = QStringLiteral("Scheda Evento");
    t.heading = QStringLiteral("SCHEDA INFORMATIVA EVENTO");
    // Label, and the events window's field printed beside it. The full flag and the attachments
    // are not printed.
    t.rows = {
        {"Nome evento:", "txtTitolo"},
        {"Tipologia:", "txtTipologia"},
        {"Materie trattate:", "txtMaterie"},
        {"Relatori:", "txtRelatori"},
        {"Data inizio:", "txtDataInizio"},
        {"Ora inizio:", "txtOraInizio"},
        {"Data fine:", "txtDataFine"},
        {"Ora fine:", "txtOraFine"},
        {"Sede:", "txtSede"},
        {"Indirizzo:", "txtIndirizzo"},
        {"Organizzatore:", "txtOrganizzatore"},
        {"Recapito organizzatore:", "txtRecapitoOrg"},
        {"Contatto per info:", "txtContatto"},
        {"Recapito contatto:", "txtRecapitoCon"},
        {"Collaboratori:", "txtCollaboratori"},
        {"Criteri ammissione:", "txtCriteri"},
        {"Modalità di pagamento:", "txtPagamento"},
        {"Quota di partecipazione: €", "txtQuota"},
        {"Intestatario C/C:", "txtIntestatario"},
        {"IBAN:", "txtIban"},
        {"Banca d'appoggio:", "txtBanca"},
        {"Anticipo: €", "txtAnticipo"},
        {"Note:", "txtNote"},
        {"Data termine adesione:", "txtDataSca"},
        {"N. totale posti:", "txtPosti"},
    };
    return t;
}

// printTable is static, so it can run in the initialiser list before the PrintWindow base exists;
// the base receives the finished table.
TfrmStampaRegistro::TfrmStampaRegistro(QWidget *parent) : PrintWindow(printTable(), parent)
{
    setObjectName(QStringLiteral("frmStampaRegistro"));
}
