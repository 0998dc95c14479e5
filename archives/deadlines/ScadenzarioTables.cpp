/*
 * Builds the settings shared by the deadlines archive's list and grid windows, all tied to the
 * deadlines window found by name. list() fills a ListTable with the entry layout, the year file
 * opened in that window, the entry line and a loader that sends a chosen entry back into that
 * window. grid() fills an ExportTable with one column set, changed slightly by Grid kind. The
 * three views (Imminent, Day, Month) also get a computed sort-key column and shared help texts.
 * Only the Archive grid sets the archive file itself.
 */
#include "archives/deadlines/ScadenzarioTables.h"

#include "archives/deadlines/ScadenzaCard.h"
#include "archives/deadlines/ScadenzaLine.h"
#include "core/Names.h"
#include "core/TextRules.h"
#include "platform/WindowRegistry.h"
#include "widgets/LabelSource.h"

#include <QCalendarWidget>

namespace ScadenzarioTables {

namespace {
// The deadlines window's calendar, whose date the day and month views show.
const bool kTies = Names::tie(QStringLiteral("ScadenzarioTables"), QStringLiteral("frmScadenzario"),
                              QStringLiteral("calAppuntamenti"));
// openYear(), calendarDate() and loadIntoScadenzario() all reach the deadlines window through this
// one name, so it has to match the name that window is registered under.
const QString kScadenzario = QStringLiteral("frmScadenzario");

// The help paragraphs shared by the three views. The function-local static is built on the first
// call, and each later call returns a reference to that same list.
const QStringList &viewHelp()
{
    static const QStringList p = {
        QStringLiteral("Per visualizzare l'elenco delle scadenze imminenti è sufficiente fare clic sul "
                       "pulsante OK nell'ambiente Scadenzario e appuntamenti. Il pulsante è attivo soltanto "
                       "quando all'apertura dell'ambiente risultano scadenze o appuntamenti imminenti "
                       "nell'anno in corso."),
        QStringLiteral("Si osservi che la lista delle scadenze imminenti tiene conto del numero di giorni di "
                       "preavviso indicato in ciascuna scheda: una scadenza compare nell'elenco dal primo "
                       "giorno di preavviso fino al giorno stesso della scadenza compreso."),
        QStringLiteral("In calce al calendario sono presenti due pulsanti che consentono di richiamare le "
                       "scadenze relative al giorno o al mese selezionato. Il calendario conserva la data "
                       "scelta fino alla chiusura del programma, anche se si tratta di un altro anno."),
        QStringLiteral("Le scadenze in elenco sono ordinate in base alla data e all'ora, qualunque sia "
                       "l'ordine in cui sono state inserite in archivio; la colonna N. riporta la posizione "
                       "di ciascuna scheda nell'elenco prima dell'ordinamento."),
        QStringLiteral("E' possibile esportare la lista delle scadenze in un foglio di Microsoft Excel. "
                       "Basta fare clic sull'icona di Excel: il file viene salvato nella cartella di "
                       "installazione del programma e può essere aperto subito."),
    };
    return p;
}
}  // namespace

ArchiveSource openYear() { return LabelSource::fromLabel(kScadenzario); }

QDate calendarDate()
{
    // If the deadlines window is not registered, or has no calendar child by that name, the result
    // stays a default QDate(), whose isValid() is false; callers must check that before filtering
    // by day or month.
    QWidget *w = WindowRegistry::find(kScadenzario);
    const auto *cal = w ? Names::child<QCalendarWidget>(w, QStringLiteral("calAppuntamenti")) : nullptr;
    return cal ? cal->selectedDate() : QDate();
}

CardLoader loadIntoScadenzario() { return ListWindow::loadInto(kScadenzario); }

// Each call returns a fresh ListTable; only caption, filter and printTitle differ between callers.
// With Fill::OnShow the lines are filled when the window is shown rather than here.
ListTable list(const QString &caption, std::function<bool(const CardView &)> filter, const QString &printTitle)
{
    ListTable s;
    s.caption = caption;
    s.layout = &Scadenza::layout();
    s.archive = openYear();
    s.line = &Scadenza::entryLine();
    s.filter = std::move(filter);
    s.printTitle = printTitle;
    s.itemWidth = 1600;
    s.fill = ListTable::Fill::OnShow;
    // The %1 placeholder is left for the list window to fill.
    s.countLine = QStringLiteral("Il presente elenco contiene %1 schede.");
    s.load = loadIntoScadenzario();
    return s;
}

// view is true for Imminent, Day and Month. Only those kinds get the sort-key column and
// viewHelp(), while Archive gets its own help in the switch.
ExportTable grid(Grid kind)
{
    const bool view = kind != Grid::Archive;
    ExportTable s;
    s.layout = &Scadenza::layout();
    // Component, header (the same in the grid and in the file), grid width, width in the file,
    // read-only, field.
    s.columns = {
        {"colData", "Data scadenza", 150, 150, true, {"Data"}},
        {"colOraApp", "Ora appuntamento", 150, 150, true, {"Ora"}},
        {"colPagatore", "Cognome e nome contatto", 250, 250, true, {"Pagatore"}},
        {"colCodFisc", "Codice fiscale", 180, 200, true, {"CodFisc"}},
        {"colNumTessera", "Zona di appartenenza", 250, 250, true, {"NumTessera"}},
        {"colCarica", "Questioni in sospeso", 250, 250, true, {"Carica"}},
        {"colTelCel", "Tel. cellulare", kind == Grid::Month ? 180 : 200, 200, true, {"TelCel"}},
        {"colRecapito", "Recapito preferenziale", 200, 200, true, {"Recapito"}},
        {"colAnticipi", "Operatore telefonico", 250, 250, true, {"Anticipi"}},
        {"colComplessivo", "Luogo appuntamento", 250, 250, true, {"Complessivo"}},
        {"colRateazione", "Durata prevista", 200, 200, true, {"Rateazione"}},
        {"colBeneficiario", "Agente incaricato", 250, 250, true, {"Beneficiario"}},
        {"colDettagli", "Causale scadenza", 300, 300, true, {"Dettagli"}},
        {kind == Grid::Imminent ? "colPagamento" : "colOfficina", "Modalità di pagamento", 300, 300, false, {"Officina"}},
        {"colCosto", "Importo in euro", 200, 200, false, {"Costo"}},
        {"colContatto", "Estremi ricevuta", 250, 250, false, {"Contatto"}},
        {"colDaConfermare", "Appuntamento da confermare", 200, 250, false, {"DaConfermare"}},
        {"colEffettuata", "Pagamento effettuato", 200, 250, false, {"Effettuata"}},
        {"colNote", "Note", 300, 300, true, {"Note"}},
    };
    // The sort-key column has no stored field. Its bytes come from Scadenza::sortKey(c), converted
    // to Windows-1252. Because the key leaves out the year, the views order a single year's
    // entries by month, day and time.
    if (view) {
        // The views' sort key: month, day, hours and minutes (no year).
        s.columns.append({"colCodice", "Codice univoco", 150, 150, false, {},
                          [](const CardView &c, QByteArray &out) { out += Text::toWin1252(Scadenza::sortKey(c)); }});
        // The Imminent title differs from the Day and Month title only in its conjunction ("o"
        // instead of "e").
        s.helpTitle = kind == Grid::Imminent ? QStringLiteral("Visualizzazione scadenze o appuntamenti.")
                                             : QStringLiteral("Visualizzazione scadenze e appuntamenti.");
        s.helpParagraphs = viewHelp();
    }
    // The switch has no default, so a new Grid value would come out with an empty caption, export
    // file and sheet name.
    switch (kind) {
    case Grid::Archive:
        s.caption = QStringLiteral(" Esporta archivio Scadenzario e appuntamenti");
        // Only the Archive grid binds the opened year's file here. The views keep archive unset
        // and supply their own file and filter.
        s.archive = openYear();
        s.exportFile = QStringLiteral("Scadenze_e_Appuntamenti.xls");
        s.sheet = QStringLiteral("Scadenze e Appuntamenti");
        s.helpTitle = QStringLiteral("Esportazione Scadenzario e appuntamenti in Microsoft Excel.");
        // Archive is the one kind with view false, so these help texts are not overwriting
        // anything set above.
        s.helpParagraphs = {
            QStringLiteral("Il pulsante Esporta archivio consente di esportare tutte le schede dello "
                           "Scadenzario registrate in un anno solare in un foglio di lavoro di Microsoft "
                           "Excel, nell'ordine in cui sono state inserite in archivio. Prima "
                           "dell'esportazione è possibile correggere nella griglia le colonne "
                           "modificabili: le correzioni giungono al foglio di lavoro ma non all'archivio."),
            QStringLiteral("Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic "
                           "sull'icona di Excel. Il programma chiede conferma, scrive il file "
                           "Scadenze_e_Appuntamenti.xls nella cartella di installazione e propone di "
                           "aprirlo con Microsoft Excel."),
            QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco fisso "
                           "assegnandogli un nome qualsiasi."),
        };
        break;
    case Grid::Imminent:
        s.caption = QStringLiteral(" Scadenze imminenti");
        s.exportFile = QStringLiteral("Scadenze_Imminenti.xls");
        s.sheet = QStringLiteral("Scadenze imminenti");
        break;
    case Grid::Day:
        s.caption = QStringLiteral(" Scadenze del giorno");
        s.exportFile = QStringLiteral("Scadenze_Giornaliere.xls");
        s.sheet = QStringLiteral("Scadenze del giorno");
        break;
    case Grid::Month:
        s.caption = QStringLiteral(" Scadenze del mese");
        s.exportFile = QStringLiteral("Scadenze_Mensili.xls");
        s.sheet = QStringLiteral("Scadenze del mese");
        break;
    }
    return s;
}

}  // namespace ScadenzarioTables
