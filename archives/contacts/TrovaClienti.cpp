#include "archives/contacts/TrovaClienti.h"

#include "archives/contacts/ContattoCard.h"
#include "archives/contacts/ContattoLine.h"
#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmTrovaClienti, frmTrovaClienti)

namespace {

// What the double click copies for each caller: the window written and, for each of its
// components, the contact field it receives (trimmed). "clienti" loads the whole card instead.
struct PickerRow {
    const char *tag;
    const char *window;
    QList<QPair<QString, QString>> fields;
};

const QList<PickerRow> &pickerRows()
{
    static const QList<PickerRow> rows = {
        {"referti", "frmReferti", {{"txtResponsabile", "Cliente"}, {"txtRecapito", "Recapito"}}},
        {"diplomi", "frmDiplomi",
         {{"txtCandidato", "Cliente"}, {"txtCodFisc", "CodFisc"}, {"txtRecapito", "Recapito"}}},
        {"organizzatore", "frmRegistro",
         {{"txtOrganizzatore", "Cliente"}, {"txtRecapitoOrg", "Recapito"}}},
        {"contatto", "frmRegistro", {{"txtContatto", "Cliente"}, {"txtRecapitoCon", "Recapito"}}},
        {"scadenzario", "frmScadenzario",
         {{"txtPagatore", "Cliente"}, {"txtCodFisc", "CodFisc"}, {"txtNumTessera", "Zona"},
          {"txtCarica", "Questioni"}, {"txtTelCel", "TelCel"}, {"txtRecapito", "Recapito"}}},
    };
    return rows;
}

SearchTable searchTable()
{
    SearchTable s;
    s.list.caption = QStringLiteral(" Trova contatti in archivio");
    s.list.layout = &Contatto::layout();
    s.list.archive = ArchiveSource::fixed(QString::fromLatin1(Contatto::fileName()));
    s.list.line = &Contatto::searchLine();
    s.list.printTitle = QStringLiteral("Riepilogo contatti");
    s.list.itemWidth = 1600;
    s.criteria = {
        {"txtCliente", "Cognome e nome contatto:", "Cliente"},
        {"txtComuneRes", "Comune di residenza:", "ComuneRes"},
        {"txtPartitaIva", "Partita IVA:", "PartitaIva"},
        {"txtCodFisc", "Codice fiscale:", "CodFisc"},
        {"txtDocumento", "Estremi documento:", "Documento"},
        {"txtOccupazione", "Occupazione:", "Occupazione"},
        {"txtProdotti", "Prodotti e servizi di interesse:", "Prodotti"},
        {"txtZona", "Zona di appartenenza:", "Zona"},
        {"txtQuestioni", "Questioni in sospeso:", "Questioni"},
        {"txtNote", "Note:", "Note"},
    };
    s.tags.append({QStringLiteral("clienti"), ListWindow::loadInto(QStringLiteral("frmClienti"))});
    for (const PickerRow &r : pickerRows())
        s.tags.append({QString::fromLatin1(r.tag),
                       ListWindow::copyInto(QString::fromLatin1(r.window), r.fields)});
    return s;
}

}  // namespace

TfrmTrovaClienti::TfrmTrovaClienti(QWidget *parent) : SearchWindow(searchTable(), parent)
{
    setObjectName(QStringLiteral("frmTrovaClienti"));
}
