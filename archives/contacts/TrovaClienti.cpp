#include "archives/contacts/TrovaClienti.h"

#include "archives/contacts/ContattoCard.h"
#include "archives/contacts/ContattoLine.h"
#include "dialogs/Targets.h"
#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmTrovaClienti, frmTrovaClienti)

namespace {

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
    // What the double click copies for each caller of the contact picker: the window written
    // and, for each of its components, the contact field it receives (trimmed), as each archive
    // registers them (dialogs/Targets.h). Every contact field named is one of the card's.
    for (const Targets::Contact &r : Targets::contacts()) {
        for (const auto &f : r.fields)
            Contatto::layout().at(f.second);
        s.tags.append({QString::fromLatin1(r.tag), ListWindow::copyInto(QString::fromLatin1(r.window), r.fields)});
    }
    return s;
}

}  // namespace

TfrmTrovaClienti::TfrmTrovaClienti(QWidget *parent) : SearchWindow(searchTable(), parent)
{
    setObjectName(QStringLiteral("frmTrovaClienti"));
}
