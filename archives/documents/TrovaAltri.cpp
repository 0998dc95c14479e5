/*
 * Builds the document search window from one table and hands it to SearchWindow. The table holds
 * the result list over the document archive and line format, ten criteria and one load tag. Each
 * criterion names a form component, its label and the card field it is matched against. The
 * constructor only adds the object name.
 */
#include "archives/documents/TrovaAltri.h"

#include "archives/documents/DocumentoCard.h"
#include "archives/documents/DocumentoLine.h"
#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmTrovaAltri, frmTrovaAltri)

namespace {
SearchTable searchTable()
{
    SearchTable s;
    s.list.caption = QStringLiteral(" Trova documenti in archivio");
    s.list.layout = &Documento::layout();
    s.list.archive = ArchiveSource::fixed(QString::fromLatin1(Documento::fileName()));
    s.list.line = &Documento::listLine();
    s.list.printTitle = QStringLiteral("Riepilogo documenti");
    s.list.itemWidth = 1600;
    // The production date is matched as text like the others: "/2019" finds a year.
    s.criteria = {
        {"txtDocumento", "Documento:", "Documento"},
        {"txtProtocollo", "Protocollo n.", "Protocollo"},
        {"txtProduttore", "Produttore:", "Produttore"},
        {"txtDataPro", "Data produzione (gg/mm/aaaa):", "DataPro"},
        {"txtDestinatario", "Destinatario:", "Destinatario"},
        {"txtOggetto", "Oggetto:", "Oggetto"},
        {"txtTipo", "Tipo documento:", "Tipo"},
        {"txtClassificazione", "Classificazione:", "Classificazione"},
        {"txtRiferimenti", "Riferimenti:", "Riferimenti"},
        {"txtNote", "Note:", "Note"},
    };
    // "altri" is the tag cmdTrovaClick in Altri.cpp passes. A double click loads the chosen card
    // into the window named frmAltri.
    s.tags.append({QStringLiteral("altri"), ListWindow::loadInto(QStringLiteral("frmAltri"))});
    return s;
}
}  // namespace

TfrmTrovaAltri::TfrmTrovaAltri(QWidget *parent) : SearchWindow(searchTable(), parent)
{
    setObjectName(QStringLiteral("frmTrovaAltri"));
}
