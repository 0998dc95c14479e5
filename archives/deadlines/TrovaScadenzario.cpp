/*
 * Builds the deadlines search window from a SearchTable and gives it to the SearchWindow base. The
 * table holds the result list from ScadenzarioTables, the criteria (each a search component, its
 * label and the card field it is matched against) and the "Scadenzario" tag that loads a chosen
 * entry.
 */
#include "archives/deadlines/TrovaScadenzario.h"

#include "archives/deadlines/ScadenzarioTables.h"
#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmTrovaScadenzario, frmTrovaScadenzario)

namespace {
SearchTable searchTable()
{
    SearchTable s;
    s.list = ScadenzarioTables::list(QStringLiteral(" Trova scadenze e appuntamenti in archivio"), {},
                                     QStringLiteral("Riepilogo scadenze e appuntamenti"));
    // Criterion components and card fields need not share a name, e.g. txtNumTessera is matched
    // against the field NumTessera; the date and time labels show the format to type.
    s.criteria = {
        {"txtData", "Data scadenza (gg/mm/aaaa):", "Data"},
        {"txtOra", "Ora appuntamento (HH:MM):", "Ora"},
        {"txtPagatore", "Cognome e nome contatto:", "Pagatore"},
        {"txtCodFisc", "Codice fiscale:", "CodFisc"},
        {"txtNumTessera", "Zona di appartenenza:", "NumTessera"},
        {"txtCarica", "Questioni in sospeso:", "Carica"},
        {"txtAnticipi", "Operatore telefonico:", "Anticipi"},
        {"txtBeneficiario", "Agente incaricato:", "Beneficiario"},
        {"txtDettagli", "Causale scadenza:", "Dettagli"},
        {"txtNote", "Note:", "Note"},
    };
    // The deadlines window's tag, with its capital S.
    s.tags.append({QStringLiteral("Scadenzario"), ScadenzarioTables::loadIntoScadenzario()});
    return s;
}
}  // namespace

// The table is built anew for each window, before the base constructor runs.
TfrmTrovaScadenzario::TfrmTrovaScadenzario(QWidget *parent) : SearchWindow(searchTable(), parent)
{
    // Windows are named by this string in the program's tables, as "frmDiplomi" is elsewhere, so
    // it must stay as written.
    setObjectName(QStringLiteral("frmTrovaScadenzario"));
}
