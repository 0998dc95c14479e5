// Where the windows of an archive find its file: the archive source, fixed beside the executable
// or named in a label of the record window, read afresh at every operation by the list, search
// and export patterns.
#include "core/ArchiveFile.h"
#include "core/ArchiveSource.h"
#include "core/ExportGridModel.h"
#include "core/ListLine.h"
#include "patterns/ExportWindow.h"
#include "patterns/ListWindow.h"
#include "patterns/SearchWindow.h"
#include "platform/WindowRegistry.h"
#include "widgets/ClickImage.h"
#include "widgets/LabelSource.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <memory>

using TestSupport::Fixture;

namespace {

const CardLayout &prova()
{
    static const CardLayout l(QStringLiteral("TProvaRecord"), {
        {"txtNome", SlotKind::Text, 30},
        {"txtCitta", SlotKind::Text, 20},
    });
    return l;
}

const ListLine &provaLine()
{
    static const ListLine l(prova(), {ListLine::pad("Nome", 10), ListLine::lit(" "), ListLine::open("Citta")});
    return l;
}

QByteArray cards(const QList<QPair<QString, QString>> &rows)
{
    QByteArray b;
    for (const auto &r : rows) {
        Card c(prova());
        c.setText("Nome", r.first);
        c.setText("Citta", r.second);
        b += c.bytes();
    }
    return b;
}

QStringList listed(QListView *v)
{
    QStringList r;
    for (int i = 0; v && i < v->model()->rowCount(); ++i)
        r.append(v->model()->index(i, 0).data().toString());
    return r;
}

// The record window of a yearly archive, as far as its other windows see it: a hidden label
// `lblFile` holding the full path of the open year's file.
struct YearWindow {
    QWidget window;
    QLabel *lblFile;

    YearWindow() : lblFile(new QLabel(&window))
    {
        window.setObjectName(QStringLiteral("frmProva"));
        lblFile->setObjectName(QStringLiteral("lblFile"));
    }
    void open(const Fixture &fx, const QString &name) { lblFile->setText(fx.path(name)); }
};

ListTable listTable(const ArchiveSource &source, QList<int> *loaded = nullptr)
{
    ListTable t;
    t.caption = QStringLiteral(" Prova");
    t.layout = &prova();
    t.archive = source;
    t.line = &provaLine();
    t.printTitle = QStringLiteral("Riepilogo prova");
    t.load = [loaded](const CardView &, int position) {
        if (loaded)
            loaded->append(position);
    };
    return t;
}

}  // namespace

class TestArchiveSource : public QObject {
    Q_OBJECT
private slots:
    void sources();
    void labelSources();
    void listReadsTheLabel();
    void searchReadsTheLabel();
    void searchCountLine_data();
    void searchCountLine();
    void searchFocusNames();
    void exportReadsTheLabel();
};

void TestArchiveSource::sources()
{
    Fixture fx;
    QCOMPARE(ArchiveSource::fixed("Contatti.pro").path(), fx.path("Contatti.pro"));
    QVERIFY(!ArchiveSource::fixed("Contatti.pro").isNull());

    // Asked afresh at each operation.
    int year = 2025;
    const ArchiveSource diary = ArchiveSource::beside([&year] { return QString::number(year) + ".sca"; });
    QCOMPARE(diary.path(), fx.path("2025.sca"));
    year = 2026;
    QCOMPARE(diary.path(), fx.path("2026.sca"));
    // No name, no file: not the program folder itself.
    QCOMPARE(ArchiveSource::beside([] { return QString(); }).path(), QString());

    QCOMPARE(ArchiveSource::fullPath([] { return QStringLiteral("/altrove/2014.prg"); }).path(),
             QString("/altrove/2014.prg"));
    QVERIFY(ArchiveSource().isNull());
    QCOMPARE(ArchiveSource().path(), QString());

    // A source that names no file is an access failure, never a file somewhere else.
    ArchiveFile f(prova(), ArchiveSource().path());
    QVERIFY(!f.open());
}

void TestArchiveSource::labelSources()
{
    Fixture fx;
    auto year = std::make_unique<YearWindow>();
    const ArchiveSource own = LabelSource::fromLabel(&year->window);
    QCOMPARE(own.path(), QString());
    year->lblFile->setText(QStringLiteral(" \t") + fx.path("2014.prg") + QStringLiteral("  "));
    QCOMPARE(own.path(), fx.path("2014.prg"));
    // Another label of the window.
    auto *other = new QLabel(fx.path("altro.prg"), &year->window);
    other->setObjectName(QStringLiteral("lblAltro"));
    QCOMPARE(LabelSource::fromLabel(&year->window, "lblAltro").path(), fx.path("altro.prg"));
    QCOMPARE(LabelSource::fromLabel(&year->window, "lblNessuno").path(), QString());
    // Before a year is opened the label holds its design text, which names no file: nothing may
    // be created relative to the folder the program was started from.
    year->lblFile->setText(QStringLiteral("FilePath"));
    QCOMPARE(own.path(), QString());
    ArchiveFile design(prova(), own.path());
    QVERIFY(!design.open(ArchiveFile::Read));
    QVERIFY(!QFile::exists(QStringLiteral("FilePath")));

    // By the start-up window's name.
    const ArchiveSource byName = LabelSource::fromLabel(QStringLiteral("frmProvaAnno"));
    QCOMPARE(byName.path(), QString());
    YearWindow *created = nullptr;
    WindowRegistry::add("TfrmProvaAnno", "frmProvaAnno", [&created] {
        created = new YearWindow;
        return &created->window;
    });
    QVERIFY(WindowRegistry::create(QStringLiteral("TfrmProvaAnno")));
    created->lblFile->setText(fx.path("2015.art"));
    QCOMPARE(byName.path(), fx.path("2015.art"));
    WindowRegistry::reset();
    delete created;

    // A window gone away names no file.
    year.reset();
    QCOMPARE(own.path(), QString());
}

void TestArchiveSource::listReadsTheLabel()
{
    Fixture fx;
    fx.writeFile("2025.prv", cards({{"Rossi", "Roma"}, {"Bianchi", "Pisa"}}));
    fx.writeFile("2026.prv", cards({{"Verdi", "Siena"}, {"Neri", "Lucca"}, {"Gialli", "Prato"}}));
    YearWindow year;
    year.open(fx, "2025.prv");
    QList<int> loaded;
    ListWindow w(listTable(LabelSource::fromLabel(&year.window), &loaded));
    auto *lst = w.findChild<QListView *>("lstRecords");

    w.show();
    QCOMPARE(listed(lst), QStringList({"Bianchi    Pisa", "Rossi      Roma"}));
    w.close();

    // The year changed between two showings: the list is the new year's, and the double click
    // finds the card in the new year's file.
    year.open(fx, "2026.prv");
    w.show();
    QCOMPARE(listed(lst), QStringList({"Gialli     Prato", "Neri       Lucca", "Verdi      Siena"}));
    const QRect r = lst->visualRect(lst->model()->index(1, 0));
    QTest::mouseDClick(lst->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QCOMPARE(loaded, QList<int>({2}));
    QVERIFY(fx.readFile("2025.prv").size() == 2 * prova().size());
}

void TestArchiveSource::searchReadsTheLabel()
{
    Fixture fx;
    fx.writeFile("2025.prv", cards({{"Rossi", "Roma"}, {"Rossini", "Pisa"}}));
    fx.writeFile("2026.prv", cards({{"Rossetti", "Siena"}}));
    YearWindow year;
    year.open(fx, "2025.prv");
    SearchTable t;
    t.list = listTable(LabelSource::fromLabel(&year.window));
    t.criteria = {{"txtNome", "Nome:", "Nome"}, {"txtCitta", "Città:", "Citta"}};

    year.open(fx, "2026.prv");  // the year open when the search runs counts, not the first
    SearchWindow w(t);
    w.show();
    QTest::keyClicks(w.findChild<QLineEdit *>("txtNome"), "ross");
    TestSupport::click(w.findChild<QPushButton *>("btnCerca"));
    QCOMPARE(listed(w.findChild<QListView *>("lstRecords")), QStringList({"Rossetti   Siena"}));
}

void TestArchiveSource::searchCountLine_data()
{
    QTest::addColumn<QString>("format");  // empty: the pattern's own wording
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");
    QTest::newRow("riepilogo") << QString() << "ross" << "Il presente riepilogo contiene 2 schede.";
    QTest::newRow("elenco") << "Il presente elenco contiene %1 schede." << "ross"
                            << "Il presente elenco contiene 2 schede.";
    QTest::newRow("one line") << "Il presente elenco contiene %1 schede." << "rossini"
                              << "Il presente elenco contiene 1 schede.";
    QTest::newRow("none") << QString() << "verdi" << "Il presente riepilogo contiene 0 schede.";
}

void TestArchiveSource::searchCountLine()
{
    QFETCH(QString, format);
    QFETCH(QString, typed);
    QFETCH(QString, line);
    Fixture fx;
    fx.writeFile("Prova.pro", cards({{"Rossi", "Roma"}, {"Rossini", "Pisa"}, {"Bianchi", "Roma"}}));
    SearchTable t;
    t.list = listTable(ArchiveSource::fixed("Prova.pro"));
    if (!format.isEmpty())
        t.list.countLine = format;
    t.criteria = {{"txtNome", "Nome:", "Nome"}};
    SearchWindow w(t);
    w.show();
    QTest::keyClicks(w.findChild<QLineEdit *>("txtNome"), typed);
    TestSupport::click(w.findChild<QPushButton *>("btnCerca"));
    QCOMPARE(w.findChild<QLabel *>("lblTrovate")->text(), line);
}

void TestArchiveSource::searchFocusNames()
{
    // The events and bills searches number their rectangles; the others name them after the
    // criterion.
    Fixture fx;
    SearchTable t;
    t.list = listTable(ArchiveSource::fixed("Prova.pro"));
    t.criteria = {{"txtNome", "Nome:", "Nome"}, {"txtCitta", "Città:", "Citta", "effCampo09"}};
    SearchWindow w(t);
    w.show();
    QVERIFY(w.findChild<QFrame *>("effNome"));
    auto *eff = w.findChild<QFrame *>("effCampo09");
    QVERIFY(eff);
    QVERIFY(!w.findChild<QFrame *>("effCitta"));
    // It is the rectangle of its criterion: shown while that criterion has the focus.
    QApplication::setActiveWindow(&w);
    w.findChild<QLineEdit *>("txtCitta")->setFocus();
    QVERIFY(eff->isVisible());
    w.findChild<QLineEdit *>("txtNome")->setFocus();
    QVERIFY(!eff->isVisible());
}

void TestArchiveSource::exportReadsTheLabel()
{
    Fixture fx;
    fx.writeFile("2025.prv", cards({{"Rossi", "Roma"}}));
    fx.writeFile("2026.prv", cards({{"Verdi", "Siena"}, {"Neri", "Lucca"}}));
    YearWindow year;
    year.open(fx, "2025.prv");
    ExportTable t;
    t.caption = QStringLiteral(" Esporta prova");
    t.layout = &prova();
    t.archive = LabelSource::fromLabel(&year.window);
    t.exportFile = QStringLiteral("Prova.xls");
    t.sheet = QStringLiteral("Riepilogo Prova");
    t.columns = {{"colNome", "Nome", 100, 100, true, {"Nome"}}, {"colCitta", "Città", 100, 100, true, {"Citta"}}};
    ExportWindow w(t);

    w.show();
    QCOMPARE(w.model()->rowCount(), 1);
    QCOMPARE(w.model()->cell(0, 1), QString("Rossi"));
    w.close();

    year.open(fx, "2026.prv");
    w.show();
    QCOMPARE(w.model()->rowCount(), 2);
    QCOMPARE(w.model()->cell(0, 1), QString("Verdi"));
    QCOMPARE(w.model()->cell(1, 2), QString("Lucca"));
    fx.rec->answers.enqueue(Platform::MsgAnswer::Yes);
    fx.rec->answers.enqueue(Platform::MsgAnswer::No);
    TestSupport::click(w.findChild<ClickImage *>("cmdEsporta"));
    const QByteArray file = fx.readFile("Prova.xls");
    QVERIFY(file.contains("Neri"));
    QVERIFY(!file.contains("Rossi"));
}

QTEST_MAIN(TestArchiveSource)
#include "tst_archivesource.moc"
