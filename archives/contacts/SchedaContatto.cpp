/*
 * Prints, previews or exports to PDF the contact card that the contacts window shows, and all
 * three commands use one sheet description that is built on first use. The sheet lists one row per
 * printed field. Each row has a caption and the pieces that form its text: a window component read
 * by its name (field) or fixed text (literal). CardPrint combines that description with the window
 * to produce the output.
 */
#include "archives/contacts/SchedaContatto.h"

#include "patterns/CardPrint.h"
#include "widgets/Look.h"

#include <QColor>

namespace SchedaContatto {

namespace {

// The contact sheet `repScheda`: one row per printed field of the contacts window.
const CardPrint::Sheet &repScheda()
{
    // The lambda runs once, on the first call, and every later call returns the same sheet.
    static const CardPrint::Sheet s = [] {
        using CardPrint::field;
        using CardPrint::literal;
        CardPrint::Sheet s;
        s.templatePath = QStringLiteral(":/reports/scheda_contatto.json");
        s.title = QStringLiteral("SCHEDA ANAGRAFICA CONTATTO");
        s.logoGlyph = QStringLiteral("VP");
        s.logoColour = Look::darkOrange();
        // Each row's pieces are joined in order. The birth town row gives txtComuneNasc, one
        // space, then txtProvNasc. The credit card row gives "N. ", txtCarta, the expiry
        // separator, then txtScadeCarta.
        s.rows = {
            {QStringLiteral("Cognome e nome:"), {field("txtCliente")}},
            {QStringLiteral("Data di nascita:"), {field("txtDataNasc")}},
            {QStringLiteral("Comune di nascita:"), {field("txtComuneNasc"), literal(" "), field("txtProvNasc")}},
            {QStringLiteral("Sesso:"), {field("txtSesso")}},
            {QStringLiteral("Recapito preferenziale:"), {field("txtRecapito")}},
            {QStringLiteral("Indirizzo di residenza:"), {field("txtIndirizzoRes")}},
            {QStringLiteral("Comune di residenza:"), {field("txtComuneRes"), literal(" "), field("txtProvRes")}},
            {QStringLiteral("Modalità pagamento:"), {field("txtEstremi")}},
            {QStringLiteral("Tel. casa:"), {field("txtTelCasa")}},
            {QStringLiteral("Tel. ufficio:"), {field("txtTelUff")}},
            {QStringLiteral("Tel. cellulare:"), {field("txtTelCel")}},
            {QStringLiteral("Fax:"), {field("txtFax")}},
            {QStringLiteral("E-mail:"), {field("txtEmail")}},
            {QStringLiteral("Codice fiscale:"), {field("txtCodFisc")}},
            {QStringLiteral("Partita IVA:"), {field("txtPartitaIva")}},
            {QStringLiteral("Carta di credito:"),
             {literal("N. "), field("txtCarta"), literal("  -  Scadenza: "), field("txtScadeCarta")}},
            {QStringLiteral("IBAN:"), {field("txtIban")}},
            {QStringLiteral("Estremi documento:"), {field("txtDocumento")}},
            {QStringLiteral("Occupazione:"), {field("txtOccupazione")}},
            {QStringLiteral("Titoli e qualifiche:"), {field("txtTitoli")}},
            {QStringLiteral("Prodotti e servizi:"), {field("txtProdotti")}},
            {QStringLiteral("Zona di appartenenza:"), {field("txtZona")}},
            {QStringLiteral("Questioni in sospeso:"), {field("txtQuestioni")}},
            {QStringLiteral("Note:"), {field("txtNote")}},
        };
        return s;
    }();
    return s;
}

}  // namespace

// Print, preview and PDF all take the one sheet from repScheda, so a row changed there changes all
// three outputs.
void stampa(QWidget *window) { CardPrint::print(window, repScheda()); }

void anteprima(QWidget *window) { CardPrint::preview(window, repScheda()); }

void creaPdf(QWidget *window)
{
    // The PDF file name is Contatto.pdf, and the second text is the message passed for the end of
    // the export.
    CardPrint::exportPdf(window, repScheda(), QStringLiteral("Contatto.pdf"),
                         QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                                        "Si vuole aprire il file?"));
}

}  // namespace SchedaContatto
