/*
 * Describes the printed sheet of one deadline or appointment and hands it to the shared card
 * printer for printing or preview. The sheet is a CardPrint::Sheet built on first use and then
 * shared, so print and preview always lay out the same rows. Each row pairs a label with parts:
 * field takes a component's text from the window, flag takes a check box, literal prints fixed
 * text. The row order in the list is the order on paper.
 */
#include "archives/deadlines/SchedaScadenza.h"

#include "patterns/CardPrint.h"
#include "widgets/Look.h"

#include <QColor>

namespace SchedaScadenza {

namespace {

// The entry sheet `repScheda`: twenty rows filled from the window, then four blank rows.
const CardPrint::Sheet &repScheda()
{
    // A function-local static set by an immediately invoked lambda is built once, on the first
    // call, and C++ makes that first initialisation thread-safe; later calls return the same
    // object.
    static const CardPrint::Sheet s = [] {
        using CardPrint::field;
        using CardPrint::flag;
        using CardPrint::literal;
        CardPrint::Sheet s;
        // The ":/" prefix is a Qt resource path, so the template is read from the resources built
        // into the program rather than from disk.
        s.templatePath = QStringLiteral(":/reports/scheda_scadenza.json");
        s.title = QStringLiteral("SCHEDA SCADENZA O APPUNTAMENTO");
        s.logoGlyph = QStringLiteral("31");
        s.logoColour = Look::firebrick();
        // The parts of a row are joined in order, e.g. "09", ":", "30" for the appointment time
        // gives "09:30"; a missing separator literal would run the values together.
        s.rows = {
            // 05 Marzo 2015: the day with its zero, the month as chosen, the open year.
            {QStringLiteral("Data scadenza:"),
             {field("txtGiorno"), literal(" "), field("txtMese"), literal(" "), field("lblAnno")}},
            {QStringLiteral("Ora appuntamento:"), {field("txtOreApp"), literal(":"), field("txtMinutiApp")}},
            {QStringLiteral("Giorni preavviso:"), {field("txtAvviso")}},
            {QStringLiteral("Cognome e nome contatto:"), {field("txtPagatore")}},
            {QStringLiteral("Codice fiscale:"), {field("txtCodFisc")}},
            {QStringLiteral("Zona di appartenenza:"), {field("txtNumTessera")}},
            {QStringLiteral("Questioni in sospeso:"), {field("txtCarica")}},
            {QStringLiteral("Tel. cellulare:"), {field("txtTelCel")}},
            {QStringLiteral("Recapito preferenziale:"), {field("txtRecapito")}},
            {QStringLiteral("Operatore telefonico:"), {field("txtAnticipi")}},
            {QStringLiteral("Luogo appuntamento:"), {field("txtComplessivo")}},
            {QStringLiteral("Durata prevista:"), {field("txtRateazione")}},
            {QStringLiteral("Agente incaricato:"), {field("txtBeneficiario")}},
            {QStringLiteral("Causale scadenza:"), {field("txtDettagli")}},
            {QStringLiteral("Modalità di pagamento:"), {field("txtOfficina")}},
            {QStringLiteral("Importo in euro:"), {field("txtCosto")}},
            {QStringLiteral("Estremi ricevuta:"), {field("txtContatto")}},
            {QStringLiteral("Note:"), {field("txtNote")}},
            {QStringLiteral("Appuntamento da confermare:"), {flag("chkDaConfermare")}},
            {QStringLiteral("Pagamento effettuato:"), {flag("chkEffettuata")}},
        };
        // The last four rows print a blank label and a blank value, whatever the template holds.
        for (int i = 0; i < 4; ++i)
            s.rows.append({QStringLiteral(" "), {literal(QStringLiteral(" "))}});
        return s;
    }();
    return s;
}

}  // namespace

// The window passed in is the one whose components the sheet's field and flag parts name, so what
// prints is what that window shows at the click.
void stampa(QWidget *window) { CardPrint::print(window, repScheda()); }

// Preview uses the very same sheet object, so it matches the printed page row for row.
void anteprima(QWidget *window) { CardPrint::preview(window, repScheda()); }

}  // namespace SchedaScadenza
