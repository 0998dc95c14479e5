// A full disk under every record window and every export window: saving a changed card or a new
// one shows the archive-access failure, never the success message, and leaves the archive byte
// for byte as it was; exporting shows the failure message, never the success question, and
// leaves yesterday's spreadsheet whole. An archive that can no longer be opened at all (a folder
// stands in its place) tells the same failure on saving and on the arrows, and the window keeps
// what it shows; duplicating a card there tells it too, in the box its window uses, and leaves
// a new card. One row per archive.
#include "archives/bills/BollettaFoto.h"
#include "core/ArchiveTexts.h"
#include "platform/Platform.h"
#include "patterns/ExportWindow.h"
#include "patterns/RecordWindow.h"
#include "platform/WindowRegistry.h"
#include "support/CardTypes.h"
#include "support/FileFaults.h"
#include "support/TestSupport.h"
#include "widgets/FieldRules.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using TestSupport::Fixture;

namespace {

using Fields = QList<QPair<QString, QString>>;

// How a window finds its archive: beside the program, a yearly file named in its hidden
// `lblFile` (as the year window sets it), or the year typed on its start panel.
enum class Opening { Fixed, YearLabel, YearPanel };

struct Archive {
    const char *type;  // the row of CardTypes
    const char *window;
    Opening opening;
    const char *newCard, *save, *exporter, *exportFile;
    Fields fields;  // a card the window saves: its required fields filled, the first one the title
};

const QList<Archive> &archives()
{
    static const QList<Archive> a = {
        {"contacts", "TfrmClienti", Opening::Fixed, "cmdNuovo", "cmdSalva", "cmdEsporta", "Contatti.xls",
         {{"Cliente", "Mario Rossi"}}},
        {"books", "TfrmLibri", Opening::Fixed, "cmdNuovo", "cmdSalva", "cmdEsporta", "Libri.xls",
         {{"Titolo", "I promessi sposi"}, {"Codice", "L001"}, {"Autore", "Alessandro Tarponi"}}},
        {"dvd", "TfrmDVD", Opening::Fixed, "cmdNuovo", "cmdSalva", "cmdEsporta", "DVD.xls",
         {{"Titolo", "La strada"}, {"Codice", "D001"}}},
        {"events", "TfrmRegistro", Opening::Fixed, "cmdNuovo", "cmdSalva", "cmdEsporta", "Riepilogo_Eventi.xls",
         {{"Titolo", "Convegno"}, {"DataInizio", "10/05/2026"}, {"DataSca", "01/05/2026"}, {"Posti", "20"}}},
        {"projects", "TfrmReferti", Opening::YearLabel, "cmdNuovo", "cmdSalva", "cmdEsporta", "Progetti.xls",
         {{"Nome", "Nuovo archivio"},
          {"Codice", "P001"},
          {"DataInizio", "10/01/2014"},
          {"DataScade", "10/12/2014"},
          {"CostoPrev", "100,00"},
          {"Responsabile", "Maria Bianchi"}}},
        {"articles", "TfrmBibliografie", Opening::YearLabel, "cmdNuovo", "cmdSalva", "cmdExcel", "Articoli.xls",
         {{"Titolo", "Le nuove biblioteche"}}},
        {"deadlines", "TfrmScadenzario", Opening::YearPanel, "cmdNuovo", "cmdSalva", "cmdEsporta",
         "Scadenze_e_Appuntamenti.xls",
         {{"Pagatore", "Mario Rossi"},
          {"Giorno", "20"},
          {"Mese", "Marzo"},
          {"Anno", "2014"},
          {"OreApp", "10"},
          {"MinutiApp", "30"},
          {"Avviso", "0"},
          {"Dettagli", "Rinnovo"}}},
        {"documents", "TfrmAltri", Opening::Fixed, "cmdNuovo", "cmdSalva", "cmdEsporta", "Altri_Documenti.xls",
         {{"Documento", "Verbale"}, {"Produttore", "Ufficio tecnico"}, {"DataPro", "10/05/2014"}}},
        {"diplomas", "TfrmDiplomi", Opening::Fixed, "cmdNuovo", "cmdSalva", "cmdEsporta", "Diplomi.xls",
         {{"Diploma", "Laurea in lettere"}, {"Data", "10/05/2014"}, {"Candidato", "Mario Rossi"}}},
        {"bills", "TfrmBolletta", Opening::Fixed, "btnNuovo", "btnSalva", "btnEsporta", "Bollette.xls",
         {{"Intestatario", "Vela Energia"},
          {"Conto", "1234567"},
          {"Importo", "45,30"},
          {"Causale", "Fornitura luce"},
          {"Esecutore", "Maria Rossi"},
          {"TipoBolletta", "Luce"},
          {"DataSca", "20/03/2026"},
          {"Preavviso", "0"}}},
    };
    return a;
}

const Archive *archive(const QString &type) { return TestSupport::rowOfType(archives(), type); }

// The card as the window saves it: the fields, every yes/no field "No".
Card savedCard(const CardLayout &l, const Fields &fields, const QString &title)
{
    Card card(l);
    for (int i = 0; i < l.fieldCount(); ++i)
        if (l.field(i).kind == SlotKind::Flag || l.field(i).name == QLatin1String("Convalida"))
            card.setFlag(i, false);
    for (const auto &f : fields)
        card.setText(f.first, f.second);
    card.setText(fields.first().first, title);
    return card;
}

// The record window of `a` shown over the fixture's archive.
QWidget *openWindow(const Fixture &fx, const Archive &a, const CardTypes::Type &t)
{
    QWidget *w = WindowRegistry::create(QString::fromLatin1(a.window));
    if (!w)
        return nullptr;
    if (a.opening == Opening::YearLabel)
        w->findChild<QLabel *>("lblFile")->setText(fx.path(t.file));
    w->hide();
    w->show();
    QApplication::setActiveWindow(w);
    if (!QTest::qWaitForWindowActive(w))
        return nullptr;
    if (a.opening == Opening::YearPanel) {
        w->findChild<QLineEdit *>("txtAnno")->setText(t.file.left(4));
        TestSupport::click(w->findChild<QPushButton *>("btnApri"));
    }
    return w;
}

// Clicks the window's component `name`, which must be there.
void clickOn(QWidget *w, const char *name)
{
    QWidget *c = w->findChild<QWidget *>(QString::fromLatin1(name));
    QVERIFY2(c, name);
    TestSupport::click(c);
}

// The window's field for the card field `name`.
QWidget *fieldOf(QWidget *w, const QString &name) { return w->findChild<QWidget *>("txt" + name); }

QStringList texts(const Fixture &fx)
{
    QStringList r;
    for (const auto &m : fx.rec->messages)
        r.append(m.text);
    return r;
}

}  // namespace

class TestDiskFullWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void save_data();
    void save();
    void unreachableArchive_data();
    void unreachableArchive();
    void duplicateOnUnreachableArchive_data();
    void duplicateOnUnreachableArchive();
    void exportKeepsTheOldFile_data();
    void exportKeepsTheOldFile();
    void deadlineViewsKeepTheOldFile_data();
    void deadlineViewsKeepTheOldFile();
    void billPhotographNotWritten_data();
    void billPhotographNotWritten();
};

void TestDiskFullWindows::initTestCase()
{
    TestSupport::standInStartMenu();
    QVERIFY(WindowRegistry::create("TfrmAvvio"));
}

void TestDiskFullWindows::save_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("update");
    for (const Archive &a : archives()) {
        QTest::addRow("%s, changed card", a.type) << QString::fromLatin1(a.type) << true;
        QTest::addRow("%s, new card", a.type) << QString::fromLatin1(a.type) << false;
    }
}

void TestDiskFullWindows::save()
{
    QFETCH(QString, type);
    QFETCH(bool, update);
    const Archive *a = archive(type);
    const CardTypes::Type *t = CardTypes::byName(type);
    QVERIFY(a && t);
    Fixture fx;
    const QString title = a->fields.first().first;
    const QByteArray bytes = savedCard(*t->layout, a->fields, "Prima scheda").bytes() +
                             savedCard(*t->layout, a->fields, "Seconda scheda").bytes();
    fx.writeFile(t->file, bytes);
    QWidget *w = openWindow(fx, *a, *t);
    QVERIFY(w);
    auto *record = qobject_cast<RecordWindow *>(w);
    QVERIFY(record);
    const auto click = [&](const char *name) { clickOn(w, name); };
    const auto field = [&](const QString &name) { return fieldOf(w, name); };

    if (update) {
        click("cmdPrimo");
        QCOMPARE(record->position(), 1);
        FieldRules::setTextOf(field(title), "Prima scheda cambiata");
    } else {
        click(a->newCard);
        QCOMPARE(record->position(), 0);
        for (const auto &f : a->fields) {
            QVERIFY2(field(f.first), qPrintable(f.first));
            FieldRules::setTextOf(field(f.first), f.second);
        }
        FieldRules::setTextOf(field(title), "Terza scheda");
    }
    const qsizetype before = fx.rec->messages.size();
    {
        FileFaults::DiskFull full;  // not one byte more reaches the disk
        QVERIFY(full.active());
        click(a->save);
    }
    // The failure box, never the success message; the card stays in the window at its place.
    const QStringList said = texts(fx).mid(before);
    QCOMPARE(said, QStringList(ArchiveTexts::accessFailure()));
    QCOMPARE(fx.rec->messages.last().kind, record->config().saveFailure);
    QCOMPARE(record->position(), update ? 1 : 0);
    QCOMPARE(FieldRules::textOf(field(title)), update ? QString("Prima scheda cambiata") : QString("Terza scheda"));
    QCOMPARE(fx.readFile(t->file), bytes);

    // With room on the disk again the same save goes through.
    click(a->save);
    QCOMPARE(fx.rec->messages.last().kind, Platform::MsgKind::Information);
    QCOMPARE(record->position(), update ? 1 : 3);
    QCOMPARE(fx.readFile(t->file).size(), bytes.size() + (update ? 0 : t->layout->size()));
    w->hide();
}

void TestDiskFullWindows::unreachableArchive_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("update");
    QTest::addColumn<bool>("fromStart");  // a folder in the archive's place before the window opens it
    for (const Archive &a : archives()) {
        QTest::addRow("%s, changed card", a.type) << QString::fromLatin1(a.type) << true << false;
        QTest::addRow("%s, new card", a.type) << QString::fromLatin1(a.type) << false << false;
        QTest::addRow("%s, new card, never reachable", a.type) << QString::fromLatin1(a.type) << false << true;
    }
}

// The archive becomes a folder while the window shows a changed card, or a new one, or was one
// from the start: saving and then the arrows show the access failure (no success message after
// it, nothing before it), and the window keeps the card, its place and its hidden attachment names.
void TestDiskFullWindows::unreachableArchive()
{
    QFETCH(QString, type);
    QFETCH(bool, update);
    QFETCH(bool, fromStart);
    const Archive *a = archive(type);
    const CardTypes::Type *t = CardTypes::byName(type);
    QVERIFY(a && t);
    Fixture fx;
    const QString title = a->fields.first().first;
    const auto breakArchive = [&] {
        QFile::remove(fx.path(t->file));
        QVERIFY(QDir(fx.dir.path()).mkdir(t->file));
    };
    Card second = savedCard(*t->layout, a->fields, "Seconda scheda");
    const bool attachment = t->layout->indexOf(QStringLiteral("File02")) >= 0;
    if (attachment)
        second.setText(QStringLiteral("File02"), QStringLiteral("/f"));
    fx.writeFile(t->file, savedCard(*t->layout, a->fields, "Prima scheda").bytes() + second.bytes());
    if (fromStart)
        breakArchive();
    QWidget *w = openWindow(fx, *a, *t);
    QVERIFY(w);
    auto *record = qobject_cast<RecordWindow *>(w);
    QVERIFY(record);
    const auto click = [&](const char *name) { clickOn(w, name); };
    const auto field = [&](const QString &name) { return fieldOf(w, name); };

    QString shown;
    if (update) {
        click("cmdUltimo");
        QCOMPARE(record->position(), 2);
        shown = QStringLiteral("Seconda scheda cambiata");
    } else {
        click(a->newCard);
        QCOMPARE(record->position(), 0);
        for (const auto &f : a->fields) {
            QVERIFY2(field(f.first), qPrintable(f.first));
            FieldRules::setTextOf(field(f.first), f.second);
        }
        shown = QStringLiteral("Terza scheda");
    }
    FieldRules::setTextOf(field(title), shown);
    if (!fromStart)
        breakArchive();

    const qsizetype before = fx.rec->messages.size();
    if (fromStart)
        QCOMPARE(before, 0);
    click(a->save);
    QCOMPARE(texts(fx).mid(before), QStringList(ArchiveTexts::accessFailure()));
    QCOMPARE(fx.rec->messages.last().kind, record->config().saveFailure);
    QCOMPARE(record->position(), update ? 2 : 0);
    QCOMPARE(FieldRules::textOf(field(title)), shown);
    if (attachment && update)
        QCOMPARE(w->findChild<QLabel *>("lblFile02")->text(), QString("/f"));

    click("cmdPrimo");
    QCOMPARE(texts(fx).mid(before), QStringList({ArchiveTexts::accessFailure(), ArchiveTexts::accessFailure()}));
    QCOMPARE(fx.rec->messages.last().kind, Platform::MsgKind::Error);
    QCOMPARE(record->position(), update ? 2 : 0);
    QCOMPARE(FieldRules::textOf(field(title)), shown);
    w->hide();
}

void TestDiskFullWindows::duplicateOnUnreachableArchive_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("kind");                     // the box that tells the failure (a MsgKind)
    QTest::addColumn<QStringList>("emptied");          // card fields the duplicate empties
    QTest::addColumn<bool>("thenSave");                // saving the new card tells it in an error box
    QTest::newRow("contacts") << "contacts" << int(Platform::MsgKind::Error) << QStringList() << false;
    QTest::newRow("books") << "books" << int(Platform::MsgKind::Warning) << QStringList() << false;
    QTest::newRow("dvd") << "dvd" << int(Platform::MsgKind::Warning) << QStringList() << true;
    QTest::newRow("events") << "events" << int(Platform::MsgKind::Warning) << QStringList{"DataInizio"} << false;
    QTest::newRow("documents") << "documents" << int(Platform::MsgKind::Warning) << QStringList{"Copia"} << false;
    QTest::newRow("diplomas") << "diplomas" << int(Platform::MsgKind::Warning) << QStringList() << true;
}

// A saved card is shown, and the archive becomes a folder: "Duplica" shows the access failure
// once, in the row's box, and leaves a new card with the title kept and the row's fields emptied.
void TestDiskFullWindows::duplicateOnUnreachableArchive()
{
    QFETCH(QString, type);
    QFETCH(int, kind);
    QFETCH(QStringList, emptied);
    QFETCH(bool, thenSave);
    const Archive *a = archive(type);
    const CardTypes::Type *t = CardTypes::byName(type);
    QVERIFY(a && t);
    Fixture fx;
    const QString title = a->fields.first().first;
    Card saved = savedCard(*t->layout, a->fields, "Unica scheda");
    for (const QString &f : emptied)
        saved.setText(f, f == QLatin1String("Copia") ? QStringLiteral("/scan.pdf") : QStringLiteral("01/01/2026"));
    fx.writeFile(t->file, saved.bytes());
    QWidget *w = openWindow(fx, *a, *t);
    QVERIFY(w);
    auto *record = qobject_cast<RecordWindow *>(w);
    QVERIFY(record);
    const auto field = [&](const QString &name) { return fieldOf(w, name); };
    clickOn(w, "cmdPrimo");
    QCOMPARE(record->position(), 1);
    for (const QString &f : emptied)
        QVERIFY2(!FieldRules::textOf(field(f)).isEmpty(), qPrintable(f));
    QFile::remove(fx.path(t->file));
    QVERIFY(QDir(fx.dir.path()).mkdir(t->file));
    fx.rec->messages.clear();

    clickOn(w, "cmdDuplica");
    QCOMPARE(texts(fx), QStringList(ArchiveTexts::accessFailure()));
    QCOMPARE(int(fx.rec->messages.first().kind), kind);
    QCOMPARE(FieldRules::textOf(field(title)), QString("Unica scheda"));
    for (const QString &f : emptied)
        QCOMPARE(FieldRules::textOf(field(f)), QString());
    QCOMPARE(record->position(), 0);
    QCOMPARE(w->findChild<QLabel *>("lblPosizione")->text(), QString());

    if (thenSave) {
        for (const auto &f : a->fields)
            FieldRules::setTextOf(field(f.first), f.second);
        clickOn(w, a->save);
        QCOMPARE(texts(fx), QStringList({ArchiveTexts::accessFailure(), ArchiveTexts::accessFailure()}));
        QCOMPARE(fx.rec->messages.last().kind, Platform::MsgKind::Error);
        QCOMPARE(record->position(), 0);
    }
    w->hide();
}

void TestDiskFullWindows::exportKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("type");
    for (const Archive &a : archives())
        QTest::newRow(a.type) << QString::fromLatin1(a.type);
}

void TestDiskFullWindows::exportKeepsTheOldFile()
{
    QFETCH(QString, type);
    const Archive *a = archive(type);
    const CardTypes::Type *t = CardTypes::byName(type);
    QVERIFY(a && t);
    Fixture fx;
    QByteArray bytes;
    for (int i = 0; i < 40; ++i)
        bytes += savedCard(*t->layout, a->fields, QStringLiteral("Scheda %1").arg(i)).bytes();
    fx.writeFile(t->file, bytes);
    const QByteArray old = "the export of yesterday, whole";
    fx.writeFile(a->exportFile, old);
    QWidget *w = openWindow(fx, *a, *t);
    QVERIFY(w);
    const QStringList filesBefore = QDir(fx.dir.path()).entryList(QDir::Files | QDir::Hidden);

    bool ran = false;
    fx.rec->modalScripts.enqueue([&](QWidget *exp) {
        ran = true;
        FileFaults::DiskFull full{500};  // the disk takes 500 bytes more, then no more
        QVERIFY(full.active());
        TestSupport::click(exp->findChild<QWidget *>("cmdEsporta"));
    });
    const qsizetype before = fx.rec->messages.size();
    TestSupport::click(w->findChild<QWidget *>(QString::fromLatin1(a->exporter)));
    QVERIFY(ran);
    // The failure message, never the success question; nothing is opened; yesterday's file
    // stays whole and nothing is left beside it.
    QCOMPARE(texts(fx).mid(before), QStringList({ExportWindow::firstQuestion(), ExportWindow::failureText()}));
    QVERIFY(fx.rec->opened.isEmpty());
    QCOMPARE(fx.readFile(a->exportFile), old);
    QCOMPARE(QDir(fx.dir.path()).entryList(QDir::Files | QDir::Hidden), filesBefore);
    QCOMPARE(fx.readFile(t->file), bytes);
    w->hide();
}

void TestDiskFullWindows::deadlineViewsKeepTheOldFile_data()
{
    QTest::addColumn<QString>("command");  // on the deadlines window's start panel
    QTest::addColumn<QString>("exportFile");
    QTest::newRow("imminent") << "btnOK" << "Scadenze_Imminenti.xls";
    QTest::newRow("day") << "btnGiorno" << "Scadenze_Giornaliere.xls";
    QTest::newRow("month") << "btnMese" << "Scadenze_Mensili.xls";
}

// The deadlines' three views export as the archive does: on a full disk the failure message,
// never the success question, and yesterday's spreadsheet whole.
void TestDiskFullWindows::deadlineViewsKeepTheOldFile()
{
    QFETCH(QString, command);
    QFETCH(QString, exportFile);
    const Archive *a = archive("deadlines");
    QVERIFY(a);
    Fixture fx;
    const QDate today = Platform::now().date();
    Fields fields = a->fields;
    for (auto &f : fields) {
        if (f.first == QLatin1String("Anno"))
            f.second = QString::number(today.year());
        else if (f.first == QLatin1String("Giorno"))
            f.second = today.toString("dd");
    }
    static const QStringList months = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                       "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
    fields += {{"Mese", months.at(today.month() - 1)},
               {"Data", today.toString("dd/MM/yyyy")},
               {"Ora", "10:30"},
               {"Avviso", "3"}};
    QByteArray bytes;
    for (int i = 0; i < 10; ++i)
        bytes += savedCard(Scadenza::layout(), fields, QStringLiteral("Contatto %1").arg(i)).bytes();
    fx.writeFile(Scadenza::fileName(today.year()), bytes);
    const QByteArray old = "the export of yesterday, whole";
    fx.writeFile(exportFile, old);
    QWidget *w = WindowRegistry::create(QString::fromLatin1(a->window));
    QVERIFY(w);
    w->hide();
    w->show();
    const QStringList filesBefore = QDir(fx.dir.path()).entryList(QDir::Files | QDir::Hidden);
    bool ran = false;
    fx.rec->modalScripts.enqueue([&](QWidget *view) {
        ran = true;
        FileFaults::DiskFull full;
        QVERIFY(full.active());
        TestSupport::click(view->findChild<QWidget *>("cmdEsporta"));
    });
    const qsizetype before = fx.rec->messages.size();
    TestSupport::click(w->findChild<QWidget *>(command));
    QVERIFY(ran);
    QCOMPARE(texts(fx).mid(before), QStringList({ExportWindow::firstQuestion(), ExportWindow::failureText()}));
    QVERIFY(fx.rec->opened.isEmpty());
    QCOMPARE(fx.readFile(exportFile), old);
    QCOMPARE(QDir(fx.dir.path()).entryList(QDir::Files | QDir::Hidden), filesBefore);
    w->hide();
}

void TestDiskFullWindows::billPhotographNotWritten_data()
{
    QTest::addColumn<bool>("update");
    QTest::newRow("changed card") << true;
    QTest::newRow("new card") << false;
}

// A bill is saved with its photograph file beside it; when that file cannot be written (here a
// folder stands in its place) the card is saved all the same, the save message comes first and
// the warning about the photograph after it, never silence.
void TestDiskFullWindows::billPhotographNotWritten()
{
    QFETCH(bool, update);
    const Archive *a = archive("bills");
    const CardTypes::Type *t = CardTypes::byName("bills");
    QVERIFY(a && t);
    Fixture fx;
    const QByteArray bytes = savedCard(*t->layout, a->fields, "Prima scheda").bytes() +
                             savedCard(*t->layout, a->fields, "Seconda scheda").bytes();
    fx.writeFile(t->file, bytes);
    const QString photo = update ? "1.jpg" : "3.jpg";
    QVERIFY(QDir(fx.dir.path()).mkdir(photo));
    QWidget *w = openWindow(fx, *a, *t);
    QVERIFY(w);
    auto *record = qobject_cast<RecordWindow *>(w);
    QVERIFY(record);
    const auto field = [&](const QString &name) { return w->findChild<QWidget *>("txt" + name); };
    if (update) {
        TestSupport::click(w->findChild<QWidget *>("cmdPrimo"));
        // A photograph the user leaves as it is is not written again: the user clears it, so
        // that the card's photograph file has to be written.
        TestSupport::click(w->findChild<QWidget *>("btnCancFoto"));
    } else {
        TestSupport::click(w->findChild<QWidget *>(a->newCard));
        for (const auto &f : a->fields)
            FieldRules::setTextOf(field(f.first), f.second);
    }
    FieldRules::setTextOf(field("Intestatario"), "Acqua pubblica");
    const qsizetype before = fx.rec->messages.size();
    TestSupport::click(w->findChild<QWidget *>(a->save));
    QCOMPARE(texts(fx).mid(before), QStringList({update ? record->config().texts.updated
                                                        : record->config().texts.inserted,
                                                 BollettaFoto::photoFileFailure()}));
    QCOMPARE(fx.rec->messages.last().kind, Platform::MsgKind::Warning);
    QCOMPARE(record->position(), update ? 1 : 3);
    const QByteArray after = fx.readFile(t->file);
    QCOMPARE(after.size(), bytes.size() + (update ? 0 : t->layout->size()));
    QCOMPARE(CardView(t->layout, after.constData() + (record->position() - 1) * t->layout->size())
                 .text(QStringLiteral("Intestatario")),
             QString("Acqua pubblica"));
    QVERIFY(QFileInfo(fx.path(photo)).isDir());
    w->hide();
}

QTEST_MAIN(TestDiskFullWindows)
#include "tst_diskfullwindows.moc"
