// The list-window and search patterns on a small card of our own: line building, the list
// order, the find box, the double click, and the counting and matching rule.
#include "core/ArchiveFile.h"
#include "core/CardListModel.h"
#include "core/TextRules.h"
#include "core/ListLine.h"
#include "patterns/ListWindow.h"
#include "patterns/SearchWindow.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTest>
#include <QVBoxLayout>

#include <cstring>

using TestSupport::Fixture;

namespace {

const CardLayout &prova()
{
    static const CardLayout l(QStringLiteral("TProvaRecord"), {
        {"txtNome", SlotKind::Text, 30},
        {"txtCitta", SlotKind::Text, 20},
        {"txtNota", SlotKind::Text, 50},
        {"chkScelto", SlotKind::Flag, 2},
        {"txtTesto", SlotKind::Chars, 40},
    });
    return l;
}

const ListLine &provaLine()
{
    static const ListLine l(prova(), {ListLine::pad("Nome", 10), ListLine::lit(" | "),
                                      ListLine::pad("Citta", 8), ListLine::lit("  "),
                                      ListLine::open("Nota")});
    return l;
}

struct Row {
    QString nome, citta, nota;
    bool scelto = true;
};

Card card(const Row &r)
{
    Card c(prova());
    c.setText("Nome", r.nome);
    c.setText("Citta", r.citta);
    c.setText("Nota", r.nota);
    c.setFlag(prova().at("Scelto"), r.scelto);
    return c;
}

void writeArchive(const QList<Row> &rows)
{
    ArchiveFile f(prova(), ArchiveFile::locate(QStringLiteral("Prova.pro")));
    QVERIFY(f.open());
    for (const Row &r : rows)
        QVERIFY(f.append(card(r)));
}

// A list window of the chosen cards, remembering what its double click loaded.
struct Loaded {
    QString nome, nota;
    int position;
};

ListTable provaTable(QList<Loaded> *loaded)
{
    ListTable s;
    s.caption = QStringLiteral(" Prova");
    s.layout = &prova();
    s.archive = ArchiveSource::fixed(QStringLiteral("Prova.pro"));
    s.line = &provaLine();
    s.filter = [](const CardView &c) { return c.flag(prova().at("Scelto")) == true; };
    s.printTitle = QStringLiteral("Riepilogo prova");
    s.load = [loaded](const CardView &c, int position) {
        loaded->append({c.text("Nome"), c.text("Nota"), position});
    };
    return s;
}

QStringList listed(QListView *v)
{
    QStringList r;
    for (int i = 0; i < v->model()->rowCount(); ++i)
        r.append(v->model()->index(i, 0).data().toString());
    return r;
}

int selected(QListView *v)
{
    const QModelIndexList s = v->selectionModel()->selectedRows();
    return s.isEmpty() ? -1 : s.first().row();
}

void doubleClickRow(QListView *v, int row)
{
    const QRect r = v->visualRect(v->model()->index(row, 0));
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

}  // namespace

class TestListWindow : public QObject {
    Q_OBJECT
private slots:
    void lineBuilding_data();
    void lineBuilding();
    void listOrder();
    void linesLookAsTheStyleDrawsThem_data();
    void linesLookAsTheStyleDrawsThem();
    void longListOrder_data();
    void longListOrder();
    void findBoxCycles();
    void findBoxKeyAndSelection();
    void findOnEmptyList();
    void enterInFindBoxMovesToTrova();
    void doubleClickLoadsListedCardOnly();
    void doubleClickWithoutSelection();
    void criteria_data();
    void criteria();
};

void TestListWindow::lineBuilding_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("citta");
    QTest::addColumn<QString>("nota");
    QTest::addColumn<QString>("line");
    QTest::newRow("padded") << "Rossi" << "Roma" << "nota" << "Rossi      | Roma      nota";
    QTest::newRow("cut to width") << "Abcdefghijklm" << "Bolognese Sud" << "x"
                                  << "Abcdefghij | Bolognes  x";
    QTest::newRow("trimmed fields") << "  Rossi " << " Roma" << "  due  parole  "
                                    << "Rossi      | Roma      due  parole";
    QTest::newRow("empty") << "" << "" << "" << "           |           ";
    QTest::newRow("code page") << QStringLiteral("Niccolò €") << QStringLiteral("Forlì")
                               << QStringLiteral("œ") << QStringLiteral("Niccolò €  | Forlì     œ");
}

void TestListWindow::lineBuilding()
{
    QFETCH(QString, nome);
    QFETCH(QString, citta);
    QFETCH(QString, nota);
    QFETCH(QString, line);
    QCOMPARE(provaLine().build(card({nome, citta, nota}).view()), line);
}

void TestListWindow::listOrder()
{
    // a-z folded to capitals, then character code; accented letters after every plain one;
    // equal lines keep their file order.
    CardListModel model;
    auto order = [&model](const QList<CardListModel::Entry> &entries) {
        model.setEntries(entries);
        QList<int> positions;
        for (int r = 0; r < model.count(); ++r)
            positions.append(model.position(r));
        return positions;
    };
    const QList<int> positions = order({{"b", 0}, {QStringLiteral("É"), 1}, {"a", 2}, {"B", 3},
                                        {"_x", 4}, {"Z", 5}, {"b", 6}, {"ab", 7}, {"A", 8}});
    QCOMPARE(model.lines(), QStringList({"a", "A", "ab", "b", "B", "b", "Z", "_x", QStringLiteral("É")}));
    QCOMPARE(positions, QList<int>({2, 8, 7, 0, 3, 6, 5, 4, 1}));

    // Lines that differ only after a long common beginning, and a line that is the beginning of
    // another.
    const QString head = QStringLiteral("Rossi Mario Antonio Giuseppe ");
    QCOMPARE(order({{head + "b", 0}, {head + "A", 1}, {head + QStringLiteral("é"), 2},
                    {head, 3}, {head + "a", 4}, {head + "B", 5}}),
             QList<int>({3, 1, 4, 0, 5, 2}));

    // Characters of the code page's bytes 80..9F weigh by their own code: the euro sign (U+20AC,
    // byte 80) comes after "é" (U+00E9, byte E9).
    QCOMPARE(order({{QStringLiteral("€"), 0}, {QStringLiteral("é"), 1}, {"z", 2}}), QList<int>({2, 1, 0}));
}

void TestListWindow::linesLookAsTheStyleDrawsThem_data()
{
    QTest::addColumn<bool>("focused");
    QTest::newRow("list focused") << true;
    QTest::newRow("list not focused") << false;
}

void TestListWindow::linesLookAsTheStyleDrawsThem()
{
    // The list box paints its lines itself, more cheaply than the view's own delegate: pixel
    // for pixel as that delegate paints them, a selected line and a line wider than the box
    // included.
    QFETCH(bool, focused);
    QWidget window;
    auto *v = new QVBoxLayout(&window);
    auto *other = new QLineEdit(&window);
    v->addWidget(other);
    CardListModel model;
    model.setEntries({{QStringLiteral("Rossi Mario      Forlì   € 12,50"), 0},
                      {QStringLiteral("Bianchi Niccolò  Cantù   Zoè"), 1},
                      {QStringLiteral("riga lunga ").repeated(30), 2},
                      {QString(), 3},
                      {QStringLiteral("  con   spazi  "), 4}});
    QListView *list = ListBox::create(&window, &model, 600, [] {});
    v->addWidget(list);
    window.resize(420, 260);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ListBox::showScrollBars(list);
    ListBox::selectRow(list, 1);
    if (focused)
        list->setFocus();
    else
        other->setFocus();
    QApplication::processEvents();
    const QImage ours = list->viewport()->grab().toImage();
    list->setItemDelegate(new QStyledItemDelegate(list));
    QApplication::processEvents();
    const QImage theirs = list->viewport()->grab().toImage();
    QCOMPARE(ours.size(), theirs.size());
    int differing = 0;
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x)
            differing += ours.pixel(x, y) != theirs.pixel(x, y);
    QCOMPARE(differing, 0);
}

void TestListWindow::longListOrder_data()
{
    // How the lines reach the model: given whole (no lines said); collected with room said for
    // them, so that runs are sorted while the rest comes; collected with too little room said,
    // for the bytes or for the lines, so that the sorting as they come stops part way and the
    // rest is sorted at the end. (The longest line has 62 characters, the mean about 32.)
    // Lines are appended to the block, or written in place (room asked for each).
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("saidLines");
    QTest::addColumn<int>("saidBytes");
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("given whole") << 60000 << 0 << 0 << false;
    QTest::newRow("sorted as collected") << 60000 << 60000 << 62 << false;
    QTest::newRow("sorted as collected, a short last run") << 43211 << 43211 << 62 << false;
    QTest::newRow("sorted as collected, fewer lines than said") << 48000 << 60000 << 62 << false;
    QTest::newRow("fewer bytes said") << 60000 << 60000 << 20 << false;
    QTest::newRow("fewer lines said") << 60000 << 35000 << 62 << false;
    QTest::newRow("written in place") << 60000 << 60000 << 62 << true;
    QTest::newRow("written in place, fewer bytes said") << 60000 << 60000 << 20 << true;
    QTest::newRow("written in place, fewer lines said") << 60000 << 35000 << 62 << true;
}

void TestListWindow::longListOrder()
{
    // A list long enough to be sorted in parts at once gets the order of a single sort: lines
    // alike in their first fifty characters and beyond, letters of either case and accented,
    // and many equal lines, which keep their file order.
    QFETCH(int, lines);
    QFETCH(int, saidLines);
    QFETCH(int, saidBytes);
    QFETCH(bool, inPlace);
    const QStringList heads = {QStringLiteral("Pagamento rata mutuo casa al mare presso la banca del paese "),
                               QStringLiteral("pagamento rata mutuo casa al mare presso la banca del paese "),
                               QStringLiteral("Riunione condominio "), QStringLiteral("\u00c8 arrivato "),
                               QStringLiteral("Zecca ")};
    const QStringList tails = {"a", "B", "b", QStringLiteral("\u00e9"), "", "10", "9", "_"};
    QList<CardListModel::Entry> entries;
    quint32 seed = 12345;
    for (int i = 0; i < lines; ++i) {
        seed = seed * 1103515245u + 12345u;
        const QString line = heads.at(int((seed >> 8) % quint32(heads.size()))) +
                             tails.at(int((seed >> 16) % quint32(tails.size())));
        entries.append({line, i});
    }
    QList<CardListModel::Entry> expected = entries;
    std::stable_sort(expected.begin(), expected.end(), [](const CardListModel::Entry &a, const CardListModel::Entry &b) {
        return Text::compareListOrder(a.line, b.line) < 0;
    });

    CardListModel model;
    if (saidLines == 0) {
        model.setEntries(entries);
    } else {
        CardListModel::Lines collected = model.collect(saidLines, saidBytes);
        for (const CardListModel::Entry &e : entries) {
            const QByteArray bytes = Text::toWin1252(e.line);
            if (inPlace) {
                char *to = collected.room(bytes.size());
                std::memcpy(to, bytes.constData(), size_t(bytes.size()));
                collected.end(e.position, bytes.size());
            } else {
                collected.text() += bytes;
                collected.end(e.position);
            }
        }
        model.setLines(std::move(collected));
    }
    QCOMPARE(model.count(), int(expected.size()));
    for (int r = 0; r < model.count(); ++r) {
        if (model.position(r) != expected.at(r).position || model.line(r) != expected.at(r).line)
            QFAIL(qPrintable(QStringLiteral("row %1: card %2, expected card %3 (%4)")
                                 .arg(r).arg(model.position(r)).arg(expected.at(r).position).arg(expected.at(r).line)));
    }
}

void TestListWindow::findBoxCycles()
{
    Fixture fx;
    // Sorted, the key "ver" is in lines 2 and 5 (1-based) only.
    writeArchive({{"Aldo", "Roma", ""}, {"Bruno", "Verona", ""}, {"Carlo", "Roma", ""},
                  {"Dario", "Roma", ""}, {"Elio", "VERCELLI", ""}, {"Fabio", "Pisa", ""}});
    QList<Loaded> loaded;
    ListWindow w(provaTable(&loaded));
    w.show();
    auto *lst = w.findChild<QListView *>("lstRecords");
    auto *txt = w.findChild<QLineEdit *>("txtTrova");
    auto *trova = w.findChild<QPushButton *>("btnTrova");
    QCOMPARE(lst->model()->rowCount(), 6);
    QTest::keyClicks(txt, "Ver");
    QList<int> seen;
    for (int i = 0; i < 4; ++i) {
        TestSupport::click(trova);
        seen.append(selected(lst));
    }
    QCOMPARE(seen, QList<int>({1, 4, 1, 4}));
    // A new key starts again from line 0.
    txt->clear();
    QTest::keyClicks(txt, "o");
    TestSupport::click(trova);
    QCOMPARE(selected(lst), 0);
    TestSupport::click(trova);
    QCOMPARE(selected(lst), 1);
    QVERIFY(fx.rec->messages.isEmpty());
}

void TestListWindow::findBoxKeyAndSelection()
{
    Fixture fx;
    writeArchive({{"Aldo", "Roma", ""}, {"Bruno", "Roma", ""}, {"Carlo", "Roma", ""}});
    QList<Loaded> loaded;
    ListWindow w(provaTable(&loaded));
    w.show();
    auto *lst = w.findChild<QListView *>("lstRecords");
    auto *txt = w.findChild<QLineEdit *>("txtTrova");
    auto *trova = w.findChild<QPushButton *>("btnTrova");
    // With no line selected, a find that matches nothing leaves the first line selected.
    QCOMPARE(selected(lst), -1);
    QTest::keyClicks(txt, "zzz");
    TestSupport::click(trova);
    QCOMPARE(selected(lst), 0);
    // Nothing found: the selection stays, and no message.
    lst->setCurrentIndex(lst->model()->index(2, 0));
    TestSupport::click(trova);
    QCOMPARE(selected(lst), 2);
    // An empty key matches nothing.
    txt->clear();
    TestSupport::click(trova);
    QCOMPARE(selected(lst), 2);
    // The key is taken as typed: a trailing blank is part of it, and only a-z fold.
    QTest::keyClicks(txt, "BRUNO ");
    TestSupport::click(trova);
    QCOMPARE(selected(lst), 1);
    QVERIFY(fx.rec->messages.isEmpty());
}

void TestListWindow::findOnEmptyList()
{
    Fixture fx;
    writeArchive({{"Aldo", "Roma", "", false}});
    QList<Loaded> loaded;
    ListWindow w(provaTable(&loaded));
    w.show();
    QCOMPARE(w.findChild<QListView *>("lstRecords")->model()->rowCount(), 0);
    TestSupport::click(w.findChild<QPushButton *>("btnTrova"));
    QCOMPARE(fx.rec->messages.size(), 1);
    QCOMPARE(fx.rec->messages.first().kind, Platform::MsgKind::Plain);
    QCOMPARE(fx.rec->messages.first().text,
             QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
}

void TestListWindow::enterInFindBoxMovesToTrova()
{
    Fixture fx;
    writeArchive({{"Aldo", "Roma", ""}});
    QList<Loaded> loaded;
    ListWindow w(provaTable(&loaded));
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto *txt = w.findChild<QLineEdit *>("txtTrova");
    txt->setFocus();
    QTest::keyClicks(txt, "ald");
    QTest::keyClick(txt, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.findChild<QPushButton *>("btnTrova"));
    // Moving there did not search.
    QCOMPARE(selected(w.findChild<QListView *>("lstRecords")), -1);
}

void TestListWindow::doubleClickLoadsListedCardOnly()
{
    Fixture fx;
    // Cards 1, 3 and 4 give the same line; card 4 is not chosen, so the list leaves it out.
    writeArchive({{"Rossi", "Roma", "uguale"}, {"Bianchi", "Pisa", "altro"},
                  {"Rossi", "Roma", "uguale"}, {"Rossi", "Roma", "uguale", false}});
    QList<Loaded> loaded;
    ListWindow w(provaTable(&loaded));
    w.show();
    auto *lst = w.findChild<QListView *>("lstRecords");
    QCOMPARE(listed(lst), QStringList({"Bianchi    | Pisa      altro", "Rossi      | Roma      uguale",
                                       "Rossi      | Roma      uguale"}));
    doubleClickRow(lst, 1);
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(loaded.first().position, 3);
    QVERIFY(!w.isVisible());

    ListWindow w2(provaTable(&loaded));
    w2.show();
    lst = w2.findChild<QListView *>("lstRecords");
    doubleClickRow(lst, 0);
    QCOMPARE(loaded.size(), 2);
    QCOMPARE(loaded.last().nome, QString("Bianchi"));
    QCOMPARE(loaded.last().position, 2);
}

void TestListWindow::doubleClickWithoutSelection()
{
    Fixture fx;
    writeArchive({{"Rossi", "Roma", ""}});
    QList<Loaded> loaded;
    ListWindow w(provaTable(&loaded));
    w.show();
    auto *lst = w.findChild<QListView *>("lstRecords");
    // Below the only line: nothing is selected, nothing is loaded, the window closes.
    const QRect r = lst->visualRect(lst->model()->index(0, 0));
    QTest::mouseDClick(lst->viewport(), Qt::LeftButton, Qt::NoModifier,
                       QPoint(r.center().x(), r.bottom() + 40));
    QVERIFY(loaded.isEmpty());
    QVERIFY(!w.isVisible());
}

void TestListWindow::criteria_data()
{
    QTest::addColumn<QStringList>("typed");  // Nome, Citta, Nota, Testo
    QTest::addColumn<int>("counted");
    QTest::addColumn<bool>("matches");
    // The card: Nome "Rossi Mario", Citta "Forlì", Nota "due   blanks", Testo "Testo libero".
    QTest::newRow("none") << QStringList({"", "", "", ""}) << 0 << true;
    QTest::newRow("capitals fold") << QStringList({"ROSSI", "", "", ""}) << 1 << true;
    QTest::newRow("both criteria") << QStringList({"mario", "forl", "", ""}) << 2 << true;
    QTest::newRow("one fails") << QStringList({"mario", "roma", "", ""}) << 2 << false;
    QTest::newRow("accented capital") << QStringList({"", QStringLiteral("FORLÌ"), "", ""}) << 1 << false;
    QTest::newRow("accented small") << QStringList({"", QStringLiteral("forlì"), "", ""}) << 1 << true;
    QTest::newRow("as typed: trailing blank") << QStringList({"rossi ", "", "", ""}) << 1 << true;
    QTest::newRow("as typed: no such blank") << QStringList({"mario ", "", "", ""}) << 1 << false;
    QTest::newRow("blank criterion ignored") << QStringList({"", "", "   ", ""}) << 0 << true;
    QTest::newRow("blank does not rescue") << QStringList({"verdi", "", "   ", ""}) << 1 << false;
    QTest::newRow("outside code page") << QStringList({QStringLiteral("Ł"), "", "", ""}) << 1 << false;
    QTest::newRow("array field") << QStringList({"", "", "", "LIBERO"}) << 1 << true;
}

void TestListWindow::criteria()
{
    QFETCH(QStringList, typed);
    QFETCH(int, counted);
    QFETCH(bool, matches);
    Card c = card({QStringLiteral("Rossi Mario"), QStringLiteral("Forlì"), QStringLiteral("due   blanks")});
    c.setText("Testo", QStringLiteral("Testo libero"));
    const CardLayout &l = prova();
    const SearchCriteria s({l.at("Nome"), l.at("Citta"), l.at("Nota"), l.at("Testo")}, typed);
    QCOMPARE(s.count(), counted);
    QCOMPARE(s.matches(c.view()), matches);
}

QTEST_MAIN(TestListWindow)
#include "tst_listwindow.moc"
