// Record windows on a damaged archive (a card whose every slot is full to its last byte, with no
// NUL at the end of its character arrays, length bytes beyond their capacities, dates and amounts
// that are no dates and amounts, then a partial card at the end): the arrows, the search, the
// archive's own list and the export go through every whole card without a failure and without
// changing the archive. One row per archive with a record window.
#include "patterns/ExportWindow.h"
#include "platform/WindowRegistry.h"
#include "support/CardTypes.h"
#include "support/TestSupport.h"
#include "widgets/FieldRules.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using TestSupport::Fixture;

namespace {

// How a window finds its archive: beside the program, a yearly file named in its hidden
// `lblFile` (as the year window sets it), or the year typed on its start panel.
enum class Opening { Fixed, YearLabel, YearPanel };

// How the card in the middle is damaged: its bytes (0xe9 everywhere: no NUL in a character
// array, no date or amount in a date or an amount field; the length byte of every counted slot
// beyond its capacity), or its texts (dates that are no days, amounts with stray separators,
// yes/no fields holding neither, times past midnight), as another program may have left them.
enum class Damage { Bytes, Texts };

QByteArray damagedArchive(const CardLayout &l, const QString &titleField, Damage damage)
{
    // Whole cards as the windows save them: every yes/no field "No".
    const auto whole = [&](const char *title) {
        Card card(l);
        for (int i = 0; i < l.fieldCount(); ++i)
            if (l.field(i).kind == SlotKind::Flag || l.field(i).name == QLatin1String("Convalida"))
                card.setFlag(i, false);
        card.setText(titleField, QString::fromLatin1(title));
        return card;
    };
    const Card a = whole("Titolo A integro");
    const Card c = whole("Titolo C integro");
    QByteArray broken(l.size(), '\xe9');
    if (damage == Damage::Bytes) {
        for (const CardField &f : l.fields())
            if (f.kind != SlotKind::Chars)
                broken[f.offset] = char(0xff);
    } else {
        static const QStringList bad = {"31/02/2014", "1.2.3,4,5", "Forse", "99:99", "-", "00/00/0000",
                                        "12,", "€ 1.000.000.000,999", "2014-03-20", " "};
        Card card(l);
        for (int i = 0; i < l.fieldCount(); ++i)
            card.setText(i, bad.at(i % bad.size()));
        card.setText(titleField, QString(3, QChar(0xe9)) + " rovinato");
        broken = card.bytes();
    }
    return a.bytes() + broken + c.bytes() + c.bytes().left(l.size() / 2);
}

}  // namespace

class TestDamagedWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void browseSearchListExport_data();
    void browseSearchListExport();
};

void TestDamagedWindows::initTestCase()
{
    TestSupport::standInStartMenu();
    QVERIFY(WindowRegistry::create("TfrmAvvio"));
}

void TestDamagedWindows::browseSearchListExport_data()
{
    QTest::addColumn<QString>("type");    // the row of CardTypes
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("opening");
    QTest::addColumn<QString>("title");   // the card field the search looks in
    QTest::addColumn<QString>("find");    // the commands of the window
    QTest::addColumn<QString>("list");    // the archive's own list ("" when it has none)
    QTest::addColumn<QString>("exporter");
    QTest::addColumn<QString>("exportFile");
    QTest::addColumn<int>("damage");
    const auto row = [](const char *type, const char *window, Opening o, const char *title, const char *find,
                        const char *list, const char *exporter, const char *exportFile) {
        QTest::addRow("%s, damaged bytes", type)
            << type << window << int(o) << title << find << list << exporter << exportFile << int(Damage::Bytes);
        QTest::addRow("%s, damaged texts", type)
            << type << window << int(o) << title << find << list << exporter << exportFile << int(Damage::Texts);
    };
    row("contacts", "TfrmClienti", Opening::Fixed, "Cliente", "cmdTrova", "", "cmdEsporta", "Contatti.xls");
    row("books", "TfrmLibri", Opening::Fixed, "Titolo", "cmdTrova", "cmdDisponibili", "cmdEsporta", "Libri.xls");
    row("dvd", "TfrmDVD", Opening::Fixed, "Titolo", "cmdTrova", "cmdDisponibili", "cmdEsporta", "DVD.xls");
    row("events", "TfrmRegistro", Opening::Fixed, "Titolo", "cmdTrova", "cmdDisponibili", "cmdEsporta",
        "Riepilogo_Eventi.xls");
    row("projects", "TfrmReferti", Opening::YearLabel, "Nome", "cmdTrova", "cmdScaduti", "cmdEsporta",
        "Progetti.xls");
    row("articles", "TfrmBibliografie", Opening::YearLabel, "Titolo", "cmdTrova", "", "cmdExcel", "Articoli.xls");
    row("deadlines", "TfrmScadenzario", Opening::YearPanel, "Pagatore", "cmdTrova", "cmdDaConfermare",
        "cmdEsporta", "Scadenze_e_Appuntamenti.xls");
    row("documents", "TfrmAltri", Opening::Fixed, "Documento", "cmdTrova", "cmdDaCompletare", "cmdEsporta",
        "Altri_Documenti.xls");
    row("diplomas", "TfrmDiplomi", Opening::Fixed, "Diploma", "cmdTrova", "cmdConsegnato", "cmdEsporta",
        "Diplomi.xls");
    row("bills", "TfrmBolletta", Opening::Fixed, "Intestatario", "btnTrova", "btnScadute", "btnEsporta",
        "Bollette.xls");
}

void TestDamagedWindows::browseSearchListExport()
{
    QFETCH(QString, type);
    QFETCH(QString, window);
    QFETCH(int, opening);
    QFETCH(QString, title);
    QFETCH(QString, find);
    QFETCH(QString, list);
    QFETCH(QString, exporter);
    QFETCH(QString, exportFile);
    QFETCH(int, damage);
    const CardTypes::Type *t = CardTypes::byName(type);
    QVERIFY(t);
    Fixture fx;
    const QByteArray bytes = damagedArchive(*t->layout, title, Damage(damage));
    fx.writeFile(t->file, bytes);
    QWidget *w = WindowRegistry::create(window);
    QVERIFY(w);
    if (Opening(opening) == Opening::YearLabel)
        w->findChild<QLabel *>("lblFile")->setText(fx.path(t->file));
    w->hide();
    w->show();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    if (Opening(opening) == Opening::YearPanel) {
        w->findChild<QLineEdit *>("txtAnno")->setText(t->file.left(4));
        TestSupport::click(w->findChild<QPushButton *>("btnApri"));
    }
    const auto click = [&](const QString &name) {
        QWidget *c = w->findChild<QWidget *>(name);
        QVERIFY2(c, qPrintable(name));
        TestSupport::click(c);
    };
    const auto pos = [&] { return w->findChild<QLabel *>("lblPosizione")->text(); };
    const auto shown = [&] { return FieldRules::textOf(w->findChild<QWidget *>("txt" + title)); };
    const auto noErrors = [&] {
        for (const auto &m : fx.rec->messages)
            if (m.kind == Platform::MsgKind::Error)
                return false;
        return true;
    };

    // The arrows reach the three whole cards, the damaged one too; the partial one is not there.
    click("cmdPrimo");
    QCOMPARE(pos(), QString("1"));
    QCOMPARE(shown(), QString("Titolo A integro"));
    click("cmdAvanti");
    QCOMPARE(pos(), QString("2"));
    QVERIFY(shown().startsWith(QString(3, QChar(0xe9))));
    click("cmdUltimo");
    QCOMPARE(pos(), QString("3"));
    QCOMPARE(shown(), QString("Titolo C integro"));
    click("cmdIndietro");
    QCOMPARE(pos(), QString("2"));
    click("cmdAvanti");
    QCOMPARE(pos(), QString("3"));
    click("cmdAvanti");  // past the last whole card: the partial one is never shown
    QCOMPARE(pos(), QString("3"));
    QCOMPARE(shown(), QString("Titolo C integro"));
    QVERIFY(noErrors());

    // The search lists the two whole cards that match, and a double click loads one.
    click("cmdPrimo");
    fx.rec->modalScripts.enqueue([&](QWidget *search) {
        TestSupport::typeInto(search->findChild<QLineEdit *>("txt" + title), "Titolo");
        TestSupport::click(search->findChild<QPushButton *>("btnCerca"));
        auto *lst = search->findChild<QListView *>("lstRecords");
        QVERIFY(lst);
        QCOMPARE(lst->model()->rowCount(), 2);
        const QRect r = lst->visualRect(lst->model()->index(1, 0));
        QTest::mouseDClick(lst->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    });
    click(find);
    QCOMPARE(fx.rec->modalWindows.size(), 1);
    QCOMPARE(pos(), QString("3"));
    QCOMPARE(shown(), QString("Titolo C integro"));
    QVERIFY(noErrors());

    // The archive's own list opens over the damaged file and shows at most the whole cards.
    if (!list.isEmpty()) {
        bool listed = false;
        fx.rec->modalScripts.enqueue([&](QWidget *l) {
            listed = true;
            for (auto *v : l->findChildren<QAbstractItemView *>())
                if (v->model())
                    QVERIFY(v->model()->rowCount() <= 3);
        });
        click(list);
        QVERIFY(listed);
        QVERIFY(noErrors());
    }

    // Reading a damaged file is no failure: not one message so far.
    QVERIFY2(fx.rec->messages.isEmpty(), qPrintable(fx.rec->messages.value(0).text));

    // The export shows the three cards and writes them.
    if (!exportFile.isEmpty()) {
        const qsizetype before = fx.rec->messages.size();
        fx.rec->modalScripts.enqueue([&](QWidget *exp) {
            QCOMPARE(exp->findChild<QTableView *>("grdRecords")->model()->rowCount(), 3);
            TestSupport::click(exp->findChild<QWidget *>("cmdEsporta"));
        });
        click(exporter);
        QCOMPARE(fx.rec->messages.size(), before + 2);
        QCOMPARE(fx.rec->messages.last().text, ExportWindow::successQuestion());
        QVERIFY(fx.readFile(exportFile).contains("Titolo C integro"));
    }

    // Nothing of it changed the archive.
    QCOMPARE(fx.readFile(t->file), bytes);
    w->hide();
}

QTEST_MAIN(TestDamagedWindows)
#include "tst_damagedwindows.moc"
