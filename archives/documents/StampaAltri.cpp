/*
 * Describes the printed document card as a table. The table names the source window, frmAltri,
 * whose fields are read, the report name and heading, the label and field rows printed in order,
 * and the title style. printTable is static, so the table can be built without a window. The
 * constructor hands it to PrintWindow and sets the object name.
 */
#include "archives/documents/StampaAltri.h"

#include "platform/WindowRegistry.h"
#include "widgets/Look.h"

VELMORA_WINDOW(TfrmStampaAltri, frmStampaAltri)

PrintTable TfrmStampaAltri::printTable()
{
    PrintTable t;
    t.caption = QStringLiteral(" Stampa scheda");
    // This must equal the object name set in TfrmAltri's constructor. Each row's second value is a
    // component of that window, so renaming a field in kFields means renaming it here too.
    t.source = QStringLiteral("frmAltri");
    t.reportName = QStringLiteral("Scheda Documento");
    t.heading = QStringLiteral("SCHEDA RIASSUNTIVA DEL DOCUMENTO");
    // Label, and the documents window's field printed beside it. The digital copy, the
    // to-complete flag and the attachments are not printed.
    t.rows = {
        {"Documento:", "txtDocumento"},
        {"Protocollo n.", "txtProtocollo"},
        {"Produttore:", "txtProduttore"},
        {"Indirizzo produttore:", "txtIndirizzoPro"},
        {"Data produzione:", "txtDataPro"},
        {"Destinatario:", "txtDestinatario"},
        {"Indirizzo destinatario:", "txtIndirizzoDes"},
        {"Data ricezione:", "txtDataDes"},
        {"Oggetto:", "txtOggetto"},
        {"Tipo documento:", "txtTipo"},
        {"Classificazione:", "txtClassificazione"},
        {"Fascicolo contenitore:", "txtFascicolo"},
        {"Formato:", "txtFormato"},
        {"N. pagine:", "txtPagine"},
        {"Allegati:", "txtAllegati"},
        {"Riferimenti:", "txtRiferimenti"},
        {"Livello di riservatezza:", "txtLivello"},
        {"Software di produzione:", "txtSoftware"},
        {"Luogo conservazione:", "txtLuogo"},
        {"Soggetti citati:", "txtSoggetti"},
        {"Note:", "txtNote"},
    };
    // The title is 16 in size and brown, and the printer picture is turned on.
    t.titleSize = 16;
    t.titleColour = Look::brown();
    t.printerPicture = true;
    return t;
}

TfrmStampaAltri::TfrmStampaAltri(QWidget *parent) : PrintWindow(printTable(), parent)
{
    setObjectName(QStringLiteral("frmStampaAltri"));
}
