// The deadlines export and the imminent, day and month views: which year's file each reads,
// which entries it shows, the order of the views (whole rows sorted on the key column, the "N."
// column keeping the file order's numbers) and each .xls file, byte for byte.
#include "ExportGrid.h"
#include "ScadenzeFixture.h"

#include "core/ExportGridModel.h"
#include "widgets/ClickImage.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

#include <functional>

using TestSupport::Fixture;
using namespace ScadenzeFixture;
using namespace ExportGrid;

namespace {

// Walks the grid's model row by row, top to bottom, and collects the display text of column `c`.
// The result is empty when the grid has no rows. Scripts use it to capture a column while the
// modal grid is open, so the test can compare the values after the window has closed.
QStringList columnTexts(QTableView *g, int c)
{
    QStringList r;
    for (int row = 0; row < g->model()->rowCount(); ++row)
        r.append(g->model()->index(row, c).data().toString());
    return r;
}

// --- the files, written out here in full ---------------------------------------------------

QByteArray head(const QByteArray &sheet)
{
    // Builds the fixed HTML preamble that every export writes. `sheet` is the only part that
    // varies: it is the worksheet name. The exported files are compared byte for byte against this
    // text, so any change to the exporter's preamble must be repeated here exactly.
    return "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" xmlns=\"http://www.w3.org/TR/REC-html40\">"
           "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
           "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
           "<x:Name>" + sheet + "</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane>"
           "<x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>"
           "<x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
           "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet>"
           "</x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></head><body><table x:str>";
}

// Builds the header row: 19 bold cells, each with its column width written as a `width` attribute,
// in the exported column order.
QByteArray headerRow(bool view)
{
    QList<QPair<QByteArray, int>> h = {
        {"Data scadenza", 150},          {"Ora appuntamento", 150},     {"Cognome e nome contatto", 250},
        {"Codice fiscale", 200},         {"Zona di appartenenza", 250}, {"Questioni in sospeso", 250},
        {"Tel. cellulare", 200},         {"Recapito preferenziale", 200}, {"Operatore telefonico", 250},
        {"Luogo appuntamento", 250},     {"Durata prevista", 200},      {"Agente incaricato", 250},
        {"Causale scadenza", 300},       {"Modalit\xe0 di pagamento", 300}, {"Importo in euro", 200},
        {"Estremi ricevuta", 250},       {"Appuntamento da confermare", 250}, {"Pagamento effettuato", 250},
        {"Note", 300}};
    // Only the views (imminent, day and month) export the key column. The archive export stops at
    // "Note", so its header row has 19 cells and a view's has 20.
    if (view)
        h.append({"Codice univoco", 150});
    QByteArray r = "<tr>";
    for (const auto &c : h)
        r += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(c.second) +
             " sdnum=\"1040;0;@\">" + c.first + "</td>";
    return r + "</tr>";
}

// Wraps each cell in a plain left-aligned `td`. It does not escape its input, so callers pass text
// that is already in entity form, for example "&amp;".
QByteArray dataRow(const QList<QByteArray> &cells)
{
    QByteArray r = "<tr>";
    for (const QByteArray &c : cells)
        r += "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">" + c + "</td>";
    return r + "</tr>";
}

// Closes the table and the document. Every expected file ends with it, even when there are no data
// rows.
const QByteArray kTail = "</table></body></html>";

// The exported cells of a well-formed entry made by dated() (and its key in a view).
QList<QByteArray> cells(const QByteArray &date, const QByteArray &time, const QByteArray &reason,
                        const QByteArray &flags = "No No", bool view = false, const QByteArray &note = {})
{
    // The layout of the 19 cells is fixed. The contact name is "Contatto " plus the reason, the
    // reason itself sits at index 12 and the amount "10,00" at index 14. `flags` is split at its
    // first space into indexes 16 and 17, so "No No" gives "No" and "No". Under Qt's left/mid
    // rules, a flags string with no space would put the whole string into both cells.
    QList<QByteArray> c = {date, time, "Contatto " + reason, "", "", "", "", "", "", "", "", "", reason, "",
                           "10,00", "", flags.left(flags.indexOf(' ')), flags.mid(flags.indexOf(' ') + 1), note};
    // The view key is the month, day, hour and minute taken from the text. For example,
    // "05/03/2015" with "14:30" gives "03" + "05" + "14" + "30" = "03051430".
    if (view)
        c.append(date.mid(3, 2) + date.left(2) + time.left(2) + time.mid(3, 2));
    return c;
}

// --- running the windows ---------------------------------------------------------------------

QWidget *window() { return scadenzario(); }

}  // namespace

// Each test function gets a new Fixture from init(). The windows, by contrast, are created once in
// initTestCase() and are reused by every test.
class TestExpScadenzario : public QObject {
    Q_OBJECT

    std::unique_ptr<Fixture> fx;

    // Runs a command of the deadlines window; `script` runs while its grid window is shown.
    void run(const char *command, std::function<void(QWidget *)> script)
    {
        // The script is queued before the click because the grid window opens modally during the
        // click. The recorder then hands that window to the script at the front of the queue.
        fx->rec->modalScripts.enqueue(std::move(script));
        TestSupport::click(window()->findChild<QWidget *>(command));
    }
    // Runs a command and exports from its grid (both questions answered Yes).
    void exportFrom(const char *command)
    {
        run(command, [](QWidget *g) { TestSupport::click(g->findChild<QWidget *>("cmdEsporta")); });
    }
    // Hiding the window first makes the show take effect again, even when an earlier step left the
    // window visible.
    void showStart()
    {
        QWidget *w = window();
        w->hide();
        w->show();
    }
    // The check confirms that the calendar really took the date, since a calendar refuses dates
    // outside its allowed range.
    void chooseOnCalendar(const QDate &d)
    {
        auto *cal = window()->findChild<QCalendarWidget *>("calAppuntamenti");
        cal->setSelectedDate(d);
        QCOMPARE(cal->selectedDate(), d);
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void archiveExport();
    void emptyYearExportsHeaderOnly();
    void imminentView();
    void imminentViewReadsThisYearOnly();
    void dayView();
    void monthView();
    void viewOfAYearWithoutFile();
    void editedCellsAndSortedExport();
    void helpAndHints();
};

// Creates the start window once under a temporary fixture and checks that the deadlines window can
// be reached. It then drops that fixture, so each test works in the fresh folder that init()
// provides.
void TestExpScadenzario::initTestCase()
{
    fx = std::make_unique<Fixture>();
    WindowRegistry::create("TfrmAvvio");
    QVERIFY(window());
    fx.reset();
}

void TestExpScadenzario::init() { fx = std::make_unique<Fixture>(); }

void TestExpScadenzario::cleanup()
{
    // Hiding the window leaves it closed, so the next test's showStart() or openYear() starts from
    // a known state.
    window()->hide();
    fx.reset();
}

void TestExpScadenzario::archiveExport()
{
    // The file holds two well-formed entries and one damaged entry that has only a detail and a
    // date written in another format.
    writeYear(*fx, 2015, {dated("20/03/2015", "18:00", "0", "Zeta", {}, true, false),
                          dated("05/03/2015", "14:30", "3", "Bollo & <auto>", {{"Note", "a > b"}}, false, true),
                          entry({{"Dettagli", "rovinata"}, {"Data", "3/13/2015"}}, std::nullopt, std::nullopt)});
    openYear("2015");
    QString caption;
    QStringList numbers, dates;
    int columns = 0;
    // While the archive grid is open, the script records its contents and checks its shape. It
    // expects "N." first, no key column, colOfficina at index 14 and the two column widths.
    fx->rec->modalScripts.enqueue([&](QWidget *g) {
        caption = g->windowTitle();
        numbers = columnTexts(grid(g), 0);
        dates = columnTexts(grid(g), column(grid(g), "colData"));
        columns = grid(g)->model()->columnCount();
        QCOMPARE(grid(g)->model()->headerData(0, Qt::Horizontal).toString(), QString("N."));
        QCOMPARE(column(grid(g), "colCodice"), -1);
        QCOMPARE(column(grid(g), "colOfficina"), 14);
        QCOMPARE(grid(g)->columnWidth(column(grid(g), "colCodFisc")), 180);
        QCOMPARE(grid(g)->columnWidth(column(grid(g), "colTelCel")), 200);
        QCOMPARE(g->findChild<QLabel *>("panInfo")->text(), QString("Esportazione archivio in Microsoft Excel."));
        TestSupport::click(g->findChild<QWidget *>("cmdEsporta"));
    });
    // cmdEsporta on the deadlines window opens the archive grid. The queued script then presses
    // that grid's own export button.
    TestSupport::click(window()->findChild<QWidget *>("cmdEsporta"));
    // Exactly one modal window is opened: the archive grid.
    QCOMPARE(fx->rec->modalWindows, QStringList{"frmExpScadenzario"});
    QCOMPARE(caption, QString(" Esporta archivio Scadenzario e appuntamenti"));
    // Every entry, in file order.
    QCOMPARE(numbers, QStringList({"1", "2", "3"}));
    QCOMPARE(dates, QStringList({"20/03/2015", "05/03/2015", "3/13/2015"}));
    QCOMPARE(columns, 20);
    // The "&", "<" and ">" in the stored reason and note reach the file as entities.
    QList<QByteArray> bollo = cells("05/03/2015", "14:30", "Bollo &amp; &lt;auto&gt;", "No S\xec", false, "a &gt; b");
    bollo[2] = "Contatto Bollo &amp; &lt;auto&gt;";
    // The damaged entry exports 19 cells, and only the date and the detail at index 12 are filled.
    // It has no "10,00" and no flags, so those cells stay empty rather than showing "No".
    QList<QByteArray> damaged(19);
    damaged[0] = "3/13/2015";
    damaged[12] = "rovinata";
    // The rows keep file order and carry no key column, and the damaged entry is included.
    QCOMPARE(fx->readFile("Scadenze_e_Appuntamenti.xls"),
             head("Scadenze e Appuntamenti") + headerRow(false) + dataRow(cells("20/03/2015", "18:00", "Zeta", "S\xec No")) +
                 dataRow(bollo) +
                 dataRow(damaged) + kTail);
    // The exporter opens the written file exactly once.
    QCOMPARE(fx->rec->opened, QStringList{fx->path("Scadenze_e_Appuntamenti.xls")});
}

void TestExpScadenzario::emptyYearExportsHeaderOnly()
{
    // Year 2016 has no entries written, so this checks the export of an empty year.
    openYear("2016");
    exportFrom("cmdEsporta");
    // With no entries, the export writes only the preamble, the 19-cell header and the tail.
    QCOMPARE(fx->readFile("Scadenze_e_Appuntamenti.xls"), head("Scadenze e Appuntamenti") + headerRow(false) + kTail);
    // Opening a year that has no file creates that year's file.
    QVERIFY(QFile::exists(fx->path("2016.sca")));
}

void TestExpScadenzario::imminentView()
{
    // Today is 14/03/2026; the rows come in the order of month, day, hours and minutes, and the
    // damaged entries among them are passed over.
    writeYear(*fx, 2026, {
                             dated("20/03/2026", "09:00", "10", "terza"),
                             entry({{"Dettagli", "data rovinata"}, {"Data", "32/03/2026"}, {"Avviso", "30"}}),
                             dated("14/03/2026", "18:30", "0", "seconda"),
                             dated("15/03/2026", "08:00", "", "preavviso vuoto"),
                             dated("14/03/2026", "07:45", "0", "prima"),
                             dated("13/03/2026", "09:00", "5", "passata"),
                             dated("30/03/2026", "09:00", "5", "lontana"),
                             dated("01/04/2026", "09:00", "20", "quarta", {}, false, true),
                         });
    // Of the eight entries, four are kept. "passata" is already past. "lontana" has a notice that
    // starts on 25/03, after today. "preavviso vuoto" has an empty notice. The damaged date is
    // skipped. "quarta" is listed because its 20-day notice starts on 12/03, before today's 14/03.
    showStart();
    QString caption, pagamento;
    QStringList numbers, reasons;
    fx->rec->modalScripts.enqueue([&](QWidget *g) {
        caption = g->windowTitle();
        numbers = columnTexts(grid(g), 0);
        reasons = columnTexts(grid(g), column(grid(g), "colDettagli"));
        // ComponentRole on the header of column 14 gives the component name behind that column in
        // the view.
        pagamento = grid(g)->model()->headerData(14, Qt::Horizontal, ExportGridModel::ComponentRole).toString();
        TestSupport::click(g->findChild<QWidget *>("cmdEsporta"));
    });
    // btnOK on the start panel opens the imminent view directly.
    TestSupport::click(window()->findChild<QWidget *>("btnOK"));
    QCOMPARE(fx->rec->modalWindows, QStringList{"frmExpImminenti"});
    QCOMPARE(caption, QString(" Scadenze imminenti"));
    QCOMPARE(pagamento, QString("colPagamento"));
    QCOMPARE(reasons, QStringList({"prima", "seconda", "terza", "quarta"}));
    // The numbers that the rows had in file order.
    QCOMPARE(numbers, QStringList({"3", "2", "1", "4"}));
    // The file keeps the view's sorted order. Each row ends with its key, for example "03140745"
    // for the first row.
    QCOMPARE(fx->readFile("Scadenze_Imminenti.xls"),
             head("Scadenze imminenti") + headerRow(true) + dataRow(cells("14/03/2026", "07:45", "prima", "No No", true)) +
                 dataRow(cells("14/03/2026", "18:30", "seconda", "No No", true)) +
                 dataRow(cells("20/03/2026", "09:00", "terza", "No No", true)) +
                 dataRow(cells("01/04/2026", "09:00", "quarta", "No S\xec", true)) + kTail);
}

void TestExpScadenzario::imminentViewReadsThisYearOnly()
{
    // 20 December: an entry of the next year whose notice has begun is not listed.
    fx->rec->clock = QDateTime(QDate(2026, 12, 20), QTime(10, 0));
    // This entry's 30-day notice begins on 6 December, before the clock's date. It still does not
    // appear, because the view reads only the file for the clock's year.
    writeYear(*fx, 2027, {dated("05/01/2027", "09:00", "30", "anno nuovo")});
    writeYear(*fx, 2015, {dated("20/12/2015", "09:00", "0", "altro anno")});
    openYear("2015");  // whatever year the record panel has open
    // The list starts non-empty, so an empty list at the end proves that the script ran on an
    // empty grid.
    QStringList numbers{"x"};
    fx->rec->modalScripts.enqueue([&](QWidget *g) { numbers = columnTexts(grid(g), 0); });
    // The imminent view is opened by calling the btnOKClick slot by name.
    QMetaObject::invokeMethod(window(), "btnOKClick");
    QCOMPARE(numbers, QStringList());
    // Reading the clock's year creates its 2026 file, even though that file had no entries.
    QVERIFY(QFile::exists(fx->path("2026.sca")));
}

void TestExpScadenzario::dayView()
{
    writeYear(*fx, 2015, {
                             dated("05/03/2015", "18:00", "1", "sera"),
                             dated("06/03/2015", "08:00", "1", "altro giorno"),
                             // Texts are compared: an entry with an empty notice or a month name written
                             // otherwise is still of the day.
                             dated("05/03/2015", "08:30", "", "mattina", {{"Mese", "marz"}}),
                             dated("05/03/2016", "09:00", "1", "altro anno"),
                             entry({{"Dettagli", "data rovinata"}, {"Data", "5/3/2015"}}),
                         });
    // The kept entries are "sera" and "mattina". "altro giorno" is another day, "altro anno" is
    // another year, and "5/3/2015" does not match "05/03/2015" as text.
    showStart();
    chooseOnCalendar(QDate(2015, 3, 5));  // another year than today's
    QString caption;
    QStringList numbers, reasons;
    fx->rec->modalScripts.enqueue([&](QWidget *g) {
        caption = g->windowTitle();
        numbers = columnTexts(grid(g), 0);
        reasons = columnTexts(grid(g), column(grid(g), "colDettagli"));
        TestSupport::click(g->findChild<QWidget *>("cmdEsporta"));
    });
    TestSupport::click(window()->findChild<QWidget *>("btnGiorno"));
    QCOMPARE(caption, QString(" Scadenze del giorno"));
    // The order follows the keys: "03050830" comes before "03051800".
    QCOMPARE(reasons, QStringList({"mattina", "sera"}));
    // In file order among the kept rows, "sera" is 1 and "mattina" is 2.
    QCOMPARE(numbers, QStringList({"2", "1"}));
    QList<QByteArray> morning = cells("05/03/2015", "08:30", "mattina", "No No", true);
    QCOMPARE(fx->readFile("Scadenze_Giornaliere.xls"),
             head("Scadenze del giorno") + headerRow(true) + dataRow(morning) +
                 dataRow(cells("05/03/2015", "18:00", "sera", "No No", true)) + kTail);
    // The calendar keeps the chosen day.
    QCOMPARE(window()->findChild<QCalendarWidget *>("calAppuntamenti")->selectedDate(), QDate(2015, 3, 5));
}

void TestExpScadenzario::monthView()
{
    writeYear(*fx, 2015, {
                             dated("20/03/2015", "09:00", "1", "venti"),
                             dated("05/03/2015", "14:30", "", "cinque"),
                             // The stored month name decides, not the date.
                             dated("06/03/2015", "10:00", "1", "mese scritto male", {{"Mese", "Mar"}}),
                             dated("07/03/2015", "10:00", "1", "mese minuscolo", {{"Mese", " marzo "}}),
                             dated("08/03/2015", "10:00", "1", "altro anno", {{"Anno", "2016"}}),
                             dated("05/04/2015", "10:00", "1", "aprile"),
                             entry({{"Dettagli", "data rovinata"}, {"Mese", "Marzo"}, {"Anno", "2015"},
                                    {"Data", "xx/03/2015"}, {"Giorno", "xx"}}),
                         });
    // The kept entries are "venti", "cinque", "mese minuscolo" and the damaged entry. " marzo " is
    // still matched despite its blanks and case. "Mar", the year 2016 and April are left out.
    showStart();
    chooseOnCalendar(QDate(2015, 3, 28));
    QString caption;
    QStringList numbers, reasons;
    int telCel = 0;
    fx->rec->modalScripts.enqueue([&](QWidget *g) {
        caption = g->windowTitle();
        numbers = columnTexts(grid(g), 0);
        reasons = columnTexts(grid(g), column(grid(g), "colDettagli"));
        telCel = grid(g)->columnWidth(column(grid(g), "colTelCel"));
    });
    TestSupport::click(window()->findChild<QWidget *>("btnMese"));
    QCOMPARE(caption, QString(" Scadenze del mese"));
    // In this view, the mobile phone column is 180 wide.
    QCOMPARE(telCel, 180);
    // Keys: 0305.., 0307.., 0320.., and the damaged entry's "03xx1000"... sorts after the digits.
    QCOMPARE(reasons, QStringList({"cinque", "mese minuscolo", "venti", "data rovinata"}));
    // Numbering in file order among the kept rows gives venti 1, cinque 2, minuscolo 3, damaged 4.
    // After the sort, these read 2, 3, 1, 4.
    QCOMPARE(numbers, QStringList({"2", "3", "1", "4"}));

    // exportFrom() opens the month view a second time and exports from it. The first script did
    // not export.
    exportFrom("btnMese");
    const QByteArray file = fx->readFile("Scadenze_Mensili.xls");
    QVERIFY(file.startsWith(head("Scadenze del mese") + headerRow(true) +
                            dataRow(cells("05/03/2015", "14:30", "cinque", "No No", true))));
    // The damaged row exports empty cells, including an empty amount at index 14, with flags "No"
    // and "No". Its key is only "03" + "xx", because its time is empty.
    QVERIFY(file.endsWith(dataRow({"xx/03/2015", "", "", "", "", "", "", "", "", "", "", "", "data rovinata", "", "",
                                   "", "No", "No", "", "03xx"}) +
                          kTail));
}

void TestExpScadenzario::viewOfAYearWithoutFile()
{
    showStart();
    // The chosen day falls in 2031, a year for which no file has been written.
    chooseOnCalendar(QDate(2031, 7, 1));
    QVERIFY(!QFile::exists(fx->path("2031.sca")));
    exportFrom("btnGiorno");
    exportFrom("btnMese");
    // Opening either view of 2031 creates the year's file, and the file is left empty.
    QVERIFY(QFile::exists(fx->path("2031.sca")));
    QCOMPARE(fx->readFile("2031.sca").size(), 0);
    // Both exports are header-only files, and each carries the 20-cell view header.
    QCOMPARE(fx->readFile("Scadenze_Giornaliere.xls"), head("Scadenze del giorno") + headerRow(true) + kTail);
    QCOMPARE(fx->readFile("Scadenze_Mensili.xls"), head("Scadenze del mese") + headerRow(true) + kTail);
    // The day view and the month view are separate modal windows, opened in that order.
    QCOMPARE(fx->rec->modalWindows, QStringList({"frmExpGiornaliere", "frmExpMensili"}));
}

void TestExpScadenzario::editedCellsAndSortedExport()
{
    // Both entries are listed on 14/03/2026. "dopo" qualifies because its 3-day notice starts on
    // 12/03, before that date.
    writeYear(*fx, 2026, {dated("15/03/2026", "09:00", "3", "dopo"), dated("14/03/2026", "09:00", "0", "oggi")});
    showStart();
    fx->rec->modalScripts.enqueue([&](QWidget *g) {
        QTableView *t = grid(g);
        // Read-only columns refuse, the others take an edit that reaches the file.
        QVERIFY(!(t->model()->flags(t->model()->index(0, column(t, "colDettagli"))) & Qt::ItemIsEditable));
        // Row 0 is "oggi", because the view sorts 14/03 ahead of 15/03. setData() must return true
        // for the amount column.
        QVERIFY(t->model()->setData(t->model()->index(0, column(t, "colCosto")), "99,00"));
        TestSupport::click(g->findChild<QWidget *>("cmdEsporta"));
    });
    TestSupport::click(window()->findChild<QWidget *>("btnOK"));
    QList<QByteArray> today = cells("14/03/2026", "09:00", "oggi", "No No", true);
    // The edited amount replaces "10,00" at index 14 of the first exported row.
    today[14] = "99,00";
    QCOMPARE(fx->readFile("Scadenze_Imminenti.xls"), head("Scadenze imminenti") + headerRow(true) + dataRow(today) +
                                                         dataRow(cells("15/03/2026", "09:00", "dopo", "No No", true)) +
                                                         kTail);
}

void TestExpScadenzario::helpAndHints()
{
    // Each paragraph begins with its own sentence, whole where it is one.
    const QStringList views = {
        "Per visualizzare l'elenco delle scadenze imminenti è sufficiente fare clic sul pulsante OK nell'ambiente "
        "Scadenzario e appuntamenti.",
        "Si osservi che la lista delle scadenze imminenti tiene conto del numero di giorni di preavviso",
        "In calce al calendario sono presenti due pulsanti che consentono di richiamare le scadenze relative al "
        "giorno o al mese selezionato.",
        "Le scadenze in elenco sono ordinate in base alla data e all'ora",
        "E' possibile esportare la lista delle scadenze in un foglio di Microsoft Excel.",
    };
    // A Case pairs a command on the deadlines window with the help title it should show and the
    // opening words of each help paragraph.
    struct Case {
        const char *command;
        QString title;
        QStringList begins;
    };
    // The three viewing commands share the same help paragraphs. Only the export command has its
    // own text.
    const QList<Case> cases = {
        {"btnOK", "Visualizzazione scadenze o appuntamenti.", views},
        {"btnGiorno", "Visualizzazione scadenze e appuntamenti.", views},
        {"btnMese", "Visualizzazione scadenze e appuntamenti.", views},
        {"cmdEsporta", "Esportazione Scadenzario e appuntamenti in Microsoft Excel.",
         {"Il pulsante Esporta archivio consente di esportare tutte le schede dello Scadenzario registrate in un "
          "anno solare",
          "Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di Excel.",
          "A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome qualsiasi."}},
    };
    // The 2026 file holds one entry dated today, so the imminent view has a row.
    writeYear(*fx, 2026, {dated("14/03/2026", "09:00", "0", "oggi")});
    for (const Case &c : cases) {
        // The export command is reached after opening a year. The other commands are reached from
        // the start panel.
        if (QString(c.command) == "cmdEsporta")
            openYear("2015");
        else
            showStart();
        QString title, text, hint;
        // The two scripts are queued in order. The first runs on the grid window: it hovers over
        // the help icon, reads the hint strip and clicks, which opens a second modal window. The
        // second script then reads that help window.
        fx->rec->modalScripts.enqueue([&](QWidget *g) {
            auto *strip = g->findChild<QLabel *>("panInfo");
            QWidget *guida = g->findChild<QWidget *>("cmdGuida");
            // This is a button-less mouse move at the centre of the help icon, with the global
            // position mapped from the icon, so the hover reaches the strip.
            QMouseEvent move(QEvent::MouseMove, QPointF(guida->rect().center()),
                             guida->mapToGlobal(QPointF(guida->rect().center())), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(guida, &move);
            hint = strip->text();
            TestSupport::click(guida);
        });
        fx->rec->modalScripts.enqueue([&](QWidget *guida) {
            title = guida->findChild<QLabel *>("lblTitolo")->text();
            text = guida->findChild<QPlainTextEdit *>("txtGuida")->toPlainText();
        });
        TestSupport::click(window()->findChild<QWidget *>(c.command));
        QCOMPARE(hint, QString("Visualizza la pagina della guida sensibile al contesto."));
        QCOMPARE(title, c.title);
        // Splitting on runs of CR and LF and skipping empty parts means blank lines between
        // paragraphs are not counted.
        const QStringList paragraphs = text.split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts);
        // The count must match exactly, so an extra or missing paragraph fails even when every
        // expected opening is found.
        QCOMPARE(paragraphs.size(), c.begins.size());
        for (int i = 0; i < c.begins.size(); ++i)
            QVERIFY2(paragraphs.at(i).startsWith(c.begins.at(i)), qPrintable(paragraphs.at(i)));
    }
}

QTEST_MAIN(TestExpScadenzario)
#include "tst_expscadenzario.moc"
