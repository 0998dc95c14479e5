#include "archives/bills/ExpBollette.h"

#include "archives/bills/BollettaCard.h"
#include "archives/bills/BolletteGuida.h"
#include "platform/WindowRegistry.h"

#include <QHash>

VELMORA_WINDOW(TfrmExpBollette, frmExpBollette)

namespace {
ExportTable exportTable()
{
    ExportTable s;
    s.caption = QStringLiteral(" Esporta archivio bollette in Microsoft Excel");
    s.layout = &Bolletta::layout();
    s.archive = ArchiveSource::fixed(QString::fromLatin1(Bolletta::fileName()));
    s.exportFile = QStringLiteral("Bollette.xls");
    s.sheet = QStringLiteral("Riepilogo Bollette");
    // Component, header (the same in the grid and in the file), grid width, read-only, field.
    // The notice days and the attachments are neither shown nor exported.
    s.columns = {
        {"colConto", "Conto corrente n.", 200, true, {"Conto"}},
        {"colImporto", "Importo in euro", 150, true, {"Importo"}},
        {"colIntestatario", "Intestatario C/C", 250, false, {"Intestatario"}},
        {"colCausale", "Causale", 250, true, {"Causale"}},
        {"colCodContratto", "Codice contratto", 200, false, {"CodContratto"}},
        {"colCodPod", "Codice POD/PRD", 200, false, {"CodPod"}},
        {"colEsecutore", "Esecutore", 250, true, {"Esecutore"}},
        {"colCodCliente", "Codice Cliente", 200, true, {"CodCliente"}},
        {"colCodMigrazione", "Codice migrazione", 200, true, {"CodMigrazione"}},
        {"colTipoBolletta", "Tipo bolletta", 200, true, {"TipoBolletta"}},
        {"colFattura", "Bolletta / Fattura n.", 200, false, {"Fattura"}},
        {"colDataFat", "Data emissione", 150, true, {"DataFat"}},
        {"colUfficio", "Ufficio e sportello", 250, true, {"Ufficio"}},
        {"colNote", "Note", 300, false, {"Note"}},
        {"colDataSca", "Data scadenza", 150, true, {"DataSca"}},
        {"colDataPag", "Data pagamento", 150, false, {"DataPag"}},
        {"colTimbro", "Estremi timbro", 250, true, {"Timbro"}},
        {"colPagato", "Pagato", 120, false, {"Pagato"}},
    };
    // The width written in the file, where it differs from the grid's.
    const QHash<int, int> fileWidths = {{1, 250}, {2, 200}, {5, 250}, {6, 250}, {8, 250}, {9, 250},
                                        {10, 250}, {11, 250}, {12, 200}, {15, 200}, {16, 200}, {18, 150}};
    for (int c = 1; c <= s.columns.size(); ++c) {
        const ExportTable::GridColumn &g = s.columns.at(c - 1);
        s.fileColumns.append({c, g.header, fileWidths.value(c, g.width)});
    }
    s.helpTitle = BolletteGuida::exportTitle();
    s.helpParagraphs = BolletteGuida::exportParagraphs();
    return s;
}
}  // namespace

TfrmExpBollette::TfrmExpBollette(QWidget *parent) : ExportWindow(exportTable(), parent)
{
    setObjectName(QStringLiteral("frmExpBollette"));
}
