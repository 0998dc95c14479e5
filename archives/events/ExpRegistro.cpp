/*
 * Describes the events export as data: exportTable fills one ExportTable and the constructor hands
 * it to ExportWindow. Most columns copy one card field; the start and end columns instead carry a
 * function from dateAndTime that writes one text from two fields, so their field list is empty. No
 * filter is set, so every card is exported, full events included.
 */
#include "archives/events/ExpRegistro.h"

#include "archives/events/EventoCard.h"
#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmExpRegistro, frmExpRegistro)

namespace {

// "Data: " + the date + " - Ora: " + the time, each trimmed; an event without an end shows the
// two fixed parts alone (the export trims the cell, so the file ends it at "Ora:").
std::function<void(const CardView &, QByteArray &)> dateAndTime(const char *date, const char *time)
{
    // The two slot indexes are looked up once, when the column is built, and captured by value, so
    // the per-card lambda only reads slots.
    const int d = Evento::layout().at(QString::fromLatin1(date));
    const int t = Evento::layout().at(QString::fromLatin1(time));
    return [d, t](const CardView &card, QByteArray &out) {
        // Example: a date slot holding D and a time slot holding " 09:30 " give "Data: D - Ora:
        // 09:30".
        out += "Data: ";
        out += card.trimmedSlot(d);
        out += " - Ora: ";
        out += card.trimmedSlot(t);
    };
}

ExportTable exportTable()
{
    ExportTable s;
    s.caption = QStringLiteral(" Esporta archivio eventi in Microsoft Excel");
    // Column fields drop the txt or chk prefix of the layout entries, as the FieldRefs in
    // EventoCard do; the two combined columns name their fields through dateAndTime instead.
    s.layout = &Evento::layout();
    s.archive = ArchiveSource::fixed(QString::fromLatin1(Evento::fileName()));
    // The help text below repeats this file name to the user, so both must change together.
    s.exportFile = QStringLiteral("Riepilogo_Eventi.xls");
    s.sheet = QStringLiteral("Riepilogo Eventi");
    // Component, header (the same in the grid and in the file), grid width, width in the file,
    // read-only, field.
    // The attachments are neither shown nor exported.
    s.columns = {
        {"colTitolo", "Nome evento", 250, 250, true, {"Titolo"}},
        {"colTipologia", "Tipologia", 250, 250, true, {"Tipologia"}},
        {"colMaterie", "Materie trattate", 300, 350, true, {"Materie"}},
        {"colRelatori", "Relatori", 300, 350, false, {"Relatori"}},
        {"colInizio", "Inizio", 250, 250, false, {}, dateAndTime("DataInizio", "OraInizio")},
        {"colFine", "Fine", 250, 250, true, {}, dateAndTime("DataFine", "OraFine")},
        {"colSede", "Sede", 250, 250, true, {"Sede"}},
        {"colIndirizzo", "Indirizzo", 250, 250, true, {"Indirizzo"}},
        {"colOrganizzatore", "Organizzatore", 250, 250, true, {"Organizzatore"}},
        {"colRecapitoOrg", "Recapito organizzatore", 200, 200, false, {"RecapitoOrg"}},
        {"colContatto", "Contatto per info", 250, 250, true, {"Contatto"}},
        {"colRecapitoCon", "Recapito contatto", 200, 200, true, {"RecapitoCon"}},
        {"colCollaboratori", "Collaboratori", 300, 350, true, {"Collaboratori"}},
        {"colCriteri", "Criteri ammissione", 300, 350, false, {"Criteri"}},
        {"colPagamento", "Modalità pagamento", 250, 250, true, {"Pagamento"}},
        {"colQuota", "Quota partecipazione", 180, 200, true, {"Quota"}},
        {"colIntestatario", "Intestatario C/C", 250, 250, true, {"Intestatario"}},
        {"colIban", "IBAN", 250, 250, false, {"Iban"}},
        {"colBanca", "Banca d'appoggio", 250, 250, false, {"Banca"}},
        {"colAnticipo", "Anticipo", 180, 200, false, {"Anticipo"}},
        {"colNote", "Note", 300, 300, false, {"Note"}},
        {"colDataSca", "Termine adesione", 200, 200, true, {"DataSca"}},
        {"colPosti", "N. totale posti", 180, 180, false, {"Posti"}},
        {"colCompleto", "Al completo", 100, 120, false, {"Completo"}},
    };
    // Unlike the DVD export's help, this one says nothing of void cards, as the event card has no
    // void flag.
    s.helpTitle = QStringLiteral("Esportazione archivio eventi in Microsoft Excel.");
    s.helpParagraphs = {
        QStringLiteral("Il pulsante Esporta archivio consente di esportare le schede degli eventi in un "
                       "foglio di lavoro di Microsoft Excel, in modo da poterle ordinare, filtrare, "
                       "elaborare o stampare con il programma di calcolo. Prima dell'esportazione è "
                       "possibile correggere nella griglia le colonne modificabili: le correzioni "
                       "giungono al foglio di lavoro ma non all'archivio."),
        QStringLiteral("Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic "
                       "sull'icona di Excel. Il programma chiede conferma, scrive il file "
                       "Riepilogo_Eventi.xls nella cartella di installazione e propone di aprirlo con "
                       "Microsoft Excel."),
        QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco fisso "
                       "assegnandogli un nome qualsiasi."),
    };
    return s;
}

}  // namespace

// exportTable runs in the base initialiser, so each construction looks the date and time slots up
// again.
TfrmExpRegistro::TfrmExpRegistro(QWidget *parent) : ExportWindow(exportTable(), parent)
{
    setObjectName(QStringLiteral("frmExpRegistro"));
}
