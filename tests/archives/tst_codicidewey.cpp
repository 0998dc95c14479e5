// The Dewey table window, opened over the books window as its Dewey command opens it: the list
// covered and then filled in the table's order, the find key that outlives the window, the code
// written into the books window's Dewey field and the focus returned there, and the printed table.
#include "BooksFixture.h"
#include "archives/books/Codici_Dewey.h"
#include "core/CardListModel.h"
#include "core/DeweyTable.h"
#include "support/PdfText.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <functional>

using BooksFixture::doubleClickRow;
using BooksFixture::lines;
using TestSupport::Fixture;

namespace {

const QString kEntry945 = QStringLiteral("945 STORIA. ITALIA, 476-774");
const QString kEntry786 = QStringLiteral("786 STRUMENTI A CORDA E TASTIERA");

// The books window: its start-up instance, shown and made active the first time. Later it is
// active again only when the Dewey table, closing, gives it back the focus.
QWidget *libri()
{
    QWidget *w = WindowRegistry::create(QStringLiteral("TfrmLibri"));
    if (!w->isVisible()) {
        w->show();
        w->activateWindow();
        (void)QTest::qWaitFor([w] { return QApplication::activeWindow() == w; });
    }
    return w;
}

QLineEdit *dewey() { return libri()->findChild<QLineEdit *>(QStringLiteral("txtDewey")); }

// The books window with `code` in its Dewey field and the focus in another field.
void prepareBooks(const QString &code)
{
    dewey()->setText(code);
    libri()->findChild<QWidget *>(QStringLiteral("txtTitolo"))->setFocus();
    QVERIFY(QApplication::focusWidget() != dewey());
}

using Script = std::function<void(TfrmCodici_Dewey *)>;

// The shown table becomes the active window, as a modal window does on the desktop; then the
// user's `script` runs.
void runActive(QWidget *w, const Script &script)
{
    w->activateWindow();
    QVERIFY(QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }));
    script(qobject_cast<TfrmCodici_Dewey *>(w));
}

// Opens the Dewey table as the books window's Dewey button does, and runs `script` while it is
// shown. The window is destroyed when this returns.
void openDewey(Platform::Recorder &rec, Script script)
{
    rec.modalScripts.enqueue([script](QWidget *w) { runActive(w, script); });
    TestSupport::click(libri()->findChild<QWidget *>(QStringLiteral("btnDewey")));
}

// Opens the Dewey table over the books window with the caller tag `tag`, the window alone
// returning the focus when it closes.
void openTagged(Platform::Recorder &rec, const QString &tag, Script script)
{
    rec.modalScripts.enqueue([script](QWidget *w) { runActive(w, script); });
    Platform::runSecondary<TfrmCodici_Dewey>(libri(), [&](TfrmCodici_Dewey &w) { w.lblMemory->setText(tag); });
}

// The timer's tick, as the timer delivers it.
void tick(TfrmCodici_Dewey *w) { QVERIFY(QMetaObject::invokeMethod(w->timCarica, "timeout")); }

int selected(QListView *v)
{
    const QModelIndexList rows = v->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// The rows of the table holding `key` (small letters), in order.
QList<int> rowsWith(const QString &key)
{
    QList<int> rows;
    const QStringList &all = DeweyTable::entries();
    for (int i = 0; i < all.size(); ++i)
        if (all.at(i).toLower().contains(key))
            rows.append(i);
    return rows;
}

void find(TfrmCodici_Dewey *w, const QString &key)
{
    w->txtTrova->clear();
    TestSupport::typeInto(w->txtTrova, key);
    TestSupport::click(w->btnTrova);
}

// A printer that also notes whether the waiting notice was on screen while the report was printed.
class WatchingPrinter : public TestSupport::PdfRecorder {
public:
    using PdfRecorder::PdfRecorder;
    QPointer<QLabel> notice;
    QList<bool> noticeShown;
    Platform::PrintOutcome printReport(QWidget *parent, Reports::Report &report) override
    {
        noticeShown.append(notice && notice->isVisible());
        return PdfRecorder::printReport(parent, report);
    }
};

}  // namespace

class TestCodiciDewey : public QObject {
    Q_OBJECT
private slots:
    void opensCoveredThenFillsTheTableOnce();
    void everyShowingStartsAgain();
    void findKeyOutlivesTheWindow();
    void findBeforeTheFill();
    void doubleClickWritesTheCode_data();
    void doubleClickWritesTheCode();
    void closingReturnsTheFocus_data();
    void closingReturnsTheFocus();
    void doubleClickWithoutALineLoadsNothing_data();
    void doubleClickWithoutALineLoadsNothing();
    void printsTheWholeTable_data();
    void printsTheWholeTable();
};

void TestCodiciDewey::opensCoveredThenFillsTheTableOnce()
{
    Fixture fx;
    bool ran = false;
    openDewey(*fx.rec, [&](TfrmCodici_Dewey *w) {
        ran = true;
        QCOMPARE(w->objectName(), QString("frmCodici_Dewey"));
        QCOMPARE(w->windowTitle(), QString(" Tabella Codici Dewey"));
        // On screen, the picture over the empty list, the table not built yet.
        QVERIFY(w->isVisible());
        QVERIFY(w->panDewey->isVisible());
        QCOMPARE(w->panDewey->geometry(), w->lstRecords->geometry());
        QVERIFY(w->lstRecords->width() >= 760 && w->lstRecords->height() >= 400);
        QVERIFY(w->rect().contains(w->lstRecords->geometry()));
        QCOMPARE(w->lstRecords->model()->rowCount(), 0);
        QVERIFY(w->timCarica->isActive());
        QCOMPARE(w->timCarica->interval(), 1000);
        QCOMPARE(QApplication::focusWidget(), w->txtTrova);
        QVERIFY(!w->lblAttendere->isVisible());
        QVERIFY(w->lblMemory->isHidden());

        tick(w);
        // One tick: every entry in the table's order, the picture gone, the timer off.
        QVERIFY(!w->timCarica->isActive());
        QVERIFY(!w->panDewey->isVisible());
        QVERIFY(w->lstRecords->isVisible());
        const QStringList listed = lines(w->lstRecords);
        QCOMPARE(listed.size(), 3721);
        QCOMPARE(listed, DeweyTable::entries());
        QCOMPARE(listed.first(), QString("001 CONOSCENZA"));
        QCOMPARE(listed.last(), QString("999 STORIA DI MONDI EXTRATERRESTRI"));
        // The captions of one code keep the classification's order, not the alphabet's.
        QVERIFY(listed.indexOf("200 RELIGIONE") + 1 == listed.indexOf("200 RELIGIONE. FILOSOFIA E TEORIA"));
        // The caption listed twice in a row is shown twice.
        const int twice = listed.indexOf(kEntry786);
        QCOMPARE(listed.value(twice + 1), kEntry786);
        QVERIFY(selected(w->lstRecords) < 0);

        // Lines as in the list windows: fixed-pitch, black, 760 wide, scroll bars shown.
        QCOMPARE(w->lstRecords->font().pointSize(), 12);
        QVERIFY(QFontInfo(w->lstRecords->font()).fixedPitch());
        QCOMPARE(w->lstRecords->palette().color(QPalette::Text), QColor(Qt::black));
        QCOMPARE(w->lstRecords->model()->index(0, 0).data(Qt::SizeHintRole).toSize().width(), 760);
        QCOMPARE(w->lstRecords->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(w->lstRecords->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    });
    QVERIFY(ran);
    QCOMPARE(fx.rec->modalWindows, QStringList{"frmCodici_Dewey"});
    QVERIFY(fx.rec->messages.isEmpty());
}

void TestCodiciDewey::everyShowingStartsAgain()
{
    // The start-up instance, shown twice: each showing empties the list, covers it and builds
    // the table anew.
    Fixture fx;
    libri();
    auto *w = qobject_cast<TfrmCodici_Dewey *>(WindowRegistry::create(QStringLiteral("TfrmCodici_Dewey")));
    QVERIFY(w);
    QCOMPARE(w->objectName(), QString("frmCodici_Dewey"));
    QVERIFY(!w->timCarica->isActive());  // disabled until the window is shown
    for (int showing = 1; showing <= 2; ++showing) {
        w->show();
        QVERIFY(w->panDewey->isVisible());
        QCOMPARE(w->lstRecords->model()->rowCount(), 0);
        QVERIFY(w->txtTrova->text().isEmpty());
        QVERIFY(selected(w->lstRecords) < 0);
        tick(w);
        QCOMPARE(w->lstRecords->model()->rowCount(), 3721);
        find(w, "storia");
        QVERIFY(selected(w->lstRecords) >= 0);
        w->close();
        // A window closed before its tick builds nothing afterwards.
        QVERIFY(!w->timCarica->isActive());
    }
}

void TestCodiciDewey::findKeyOutlivesTheWindow()
{
    Fixture fx;
    const QList<int> conoscenza = rowsWith("conoscenza");
    QVERIFY(conoscenza.size() > 3);
    QCOMPARE(conoscenza.first(), 0);
    const QList<int> italia = rowsWith("italia");
    QVERIFY(italia.size() > 2);

    openDewey(*fx.rec, [&](TfrmCodici_Dewey *w) {
        tick(w);
        find(w, "CONOSCENZA");  // a new key: searched from the first line, that line included
        QCOMPARE(selected(w->lstRecords), conoscenza.at(0));
        TestSupport::click(w->btnTrova);
        QCOMPARE(selected(w->lstRecords), conoscenza.at(1));
    });
    // A new window, with the same key: the key is still remembered, so the search goes on after
    // the selected line (the first, since nothing was selected) instead of taking it.
    openDewey(*fx.rec, [&](TfrmCodici_Dewey *w) {
        QVERIFY(w->txtTrova->text().isEmpty());
        tick(w);
        QVERIFY(selected(w->lstRecords) < 0);
        find(w, "conoscenza");
        QCOMPARE(selected(w->lstRecords), conoscenza.at(1));
        TestSupport::click(w->btnTrova);
        QCOMPARE(selected(w->lstRecords), conoscenza.at(2));
        // Another key starts again from the first line.
        find(w, "Italia");
        QCOMPARE(selected(w->lstRecords), italia.at(0));
        // Enter in the find box moves to "Trova" without searching.
        w->txtTrova->setFocus();
        QTest::keyClick(w->txtTrova, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->btnTrova);
        QCOMPARE(selected(w->lstRecords), italia.at(0));
        QTest::keyClick(w->btnTrova, Qt::Key_Return);
        QCOMPARE(selected(w->lstRecords), italia.at(1));
    });
    // A key that matches nothing leaves the selection where it was, and is remembered.
    openDewey(*fx.rec, [&](TfrmCodici_Dewey *w) {
        tick(w);
        find(w, "zzzz nessuna voce");
        QCOMPARE(selected(w->lstRecords), 0);
        find(w, "italia");
        QCOMPARE(selected(w->lstRecords), italia.at(0));
    });
    QVERIFY(fx.rec->messages.isEmpty());
}

void TestCodiciDewey::findBeforeTheFill()
{
    Fixture fx;
    openDewey(*fx.rec, [&](TfrmCodici_Dewey *w) {
        find(w, "storia");
        QCOMPARE(fx.rec->messages.size(), 1);
        QCOMPARE(fx.rec->messages.at(0).kind, Platform::MsgKind::Plain);
        QCOMPARE(fx.rec->messages.at(0).text, QString("Ricerca non applicabile: la lista non contiene nessuna voce."));
        QVERIFY(w->isVisible());
        // The list still fills afterwards, and finds.
        tick(w);
        find(w, "extraterrestri");
        QCOMPARE(selected(w->lstRecords), 3720);
    });
}

void TestCodiciDewey::doubleClickWritesTheCode_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("occurrence");  // which of the equal lines (0: the first)
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("expected");  // the Dewey field afterwards
    // The code is the entry's first three characters, never digits of its caption.
    QTest::newRow("945 with dates in its caption") << kEntry945 << 0 << "libri" << "945";
    QTest::newRow("first of two equal lines") << kEntry786 << 0 << "libri" << "786";
    QTest::newRow("second of two equal lines") << kEntry786 << 1 << "libri" << "786";
    QTest::newRow("first entry") << "001 CONOSCENZA" << 0 << "libri" << "001";
    QTest::newRow("last entry") << "999 STORIA DI MONDI EXTRATERRESTRI" << 0 << "libri" << "999";
    QTest::newRow("tag compared trimmed") << kEntry945 << 0 << "  libri " << "945";
    QTest::newRow("tag of another case") << kEntry945 << 0 << "Libri" << "12X";
    QTest::newRow("no tag") << kEntry945 << 0 << "" << "12X";
}

void TestCodiciDewey::doubleClickWritesTheCode()
{
    QFETCH(QString, entry);
    QFETCH(int, occurrence);
    QFETCH(QString, tag);
    QFETCH(QString, expected);
    Fixture fx;
    prepareBooks("12X");
    bool closed = false;
    const Script pick = [&](TfrmCodici_Dewey *w) {
        tick(w);
        const int row = int(DeweyTable::entries().indexOf(entry)) + occurrence;
        QCOMPARE(lines(w->lstRecords).value(row), entry);
        doubleClickRow(w->lstRecords, row);
        closed = !w->isVisible();
    };
    // The books window's own button sets "libri"; other tags are set by hand.
    if (tag == "libri")
        openDewey(*fx.rec, pick);
    else
        openTagged(*fx.rec, tag, pick);
    QCOMPARE(fx.rec->modalWindows, QStringList{"frmCodici_Dewey"});
    QVERIFY(closed);
    QCOMPARE(dewey()->text(), expected);
    // The books window is active again, with the focus in its Dewey field.
    QCOMPARE(libri()->focusWidget(), dewey());
    QTRY_COMPARE(QApplication::focusWidget(), dewey());
    QVERIFY(fx.rec->messages.isEmpty());
}

void TestCodiciDewey::closingReturnsTheFocus_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Chiudi") << "Chiudi";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("before the fill") << "early";
}

void TestCodiciDewey::closingReturnsTheFocus()
{
    QFETCH(QString, how);
    Fixture fx;
    prepareBooks("853");
    bool closed = false;
    openTagged(*fx.rec, "libri", [&](TfrmCodici_Dewey *w) {
        if (how != "early")
            tick(w);
        find(w, "italia");
        if (how == "Escape")
            QTest::keyClick(w->lstRecords, Qt::Key_Escape);
        else
            TestSupport::click(w->btnChiudi);
        closed = !w->isVisible();
    });
    QVERIFY(closed);
    // Nothing written; the focus is in the Dewey field.
    QCOMPARE(dewey()->text(), QString("853"));
    QCOMPARE(libri()->focusWidget(), dewey());
    QTRY_COMPARE(QApplication::focusWidget(), dewey());
}

void TestCodiciDewey::doubleClickWithoutALineLoadsNothing_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<bool>("closes");
    // Filled, nothing selected.
    QTest::newRow("no line selected") << "unselected" << true;
    // Before the tick the list is empty.
    QTest::newRow("on the empty list before the fill") << "early" << true;
    // Before the tick the user meets the picture, which lies over the list.
    QTest::newRow("on the picture before the fill") << "picture" << false;
    // A line selected in the previous showing of the same window does not count in the next.
    QTest::newRow("selection of an earlier showing") << "reshown" << true;
}

void TestCodiciDewey::doubleClickWithoutALineLoadsNothing()
{
    QFETCH(QString, when);
    QFETCH(bool, closes);
    Fixture fx;
    prepareBooks("853");
    const auto gesture = [&](TfrmCodici_Dewey *w) {
        if (when == "unselected") {
            // A double click on the list always selects the line under the pointer first (and
            // no room is left beside the lines): with a line taken off by Ctrl+click, the
            // handler is run as the list runs it.
            tick(w);
            QWidget *view = w->lstRecords->viewport();
            const QPoint line = w->lstRecords->visualRect(w->lstRecords->model()->index(3, 0)).center();
            QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, line);
            QCOMPARE(selected(w->lstRecords), 3);
            QTest::mouseClick(view, Qt::LeftButton, Qt::ControlModifier, line);
            QCOMPARE(selected(w->lstRecords), -1);
            w->lstRecordsDblClick();
        } else if (when == "picture") {
            TestSupport::doubleClick(w->panDewey, w->panDewey->rect().center());
        } else {
            TestSupport::doubleClick(w->lstRecords->viewport(), w->lstRecords->viewport()->rect().center());
        }
    };
    bool closed = false;
    if (when == "reshown") {
        libri();
        auto *w = qobject_cast<TfrmCodici_Dewey *>(WindowRegistry::create(QStringLiteral("TfrmCodici_Dewey")));
        w->lblMemory->setText("libri");
        w->show();
        tick(w);
        find(w, "storia");
        QVERIFY(selected(w->lstRecords) > 0);
        w->close();
        w->show();
        QVERIFY(selected(w->lstRecords) < 0);
        gesture(w);
        closed = !w->isVisible();
        w->close();
    } else {
        openTagged(*fx.rec, "libri", [&](TfrmCodici_Dewey *w) {
            gesture(w);
            closed = !w->isVisible();
        });
    }
    QCOMPARE(closed, closes);
    QCOMPARE(dewey()->text(), QString("853"));
    QCOMPARE(libri()->focusWidget(), dewey());
    QVERIFY(fx.rec->messages.isEmpty());
}

void TestCodiciDewey::printsTheWholeTable_data()
{
    QTest::addColumn<bool>("filled");
    QTest::newRow("after the fill") << true;
    // "Stampa" is not under the picture: pressed at once, it still prints the table.
    QTest::newRow("before the fill") << false;
}

void TestCodiciDewey::printsTheWholeTable()
{
    QFETCH(bool, filled);
    Fixture fx;
    WatchingPrinter rec(fx.dir.path());
    rec.clock = QDateTime(QDate(2026, 5, 4), QTime(10, 0));
    openDewey(rec, [&](TfrmCodici_Dewey *w) {
        if (filled)
            tick(w);
        rec.notice = w->lblAttendere;
        QCOMPARE(w->lblAttendere->text(), QString("Stampa in corso. Attendere..."));
        TestSupport::click(w->btnStampa);
        QVERIFY(!w->lblAttendere->isVisible());
        QVERIFY(w->isVisible());
    });
    QVERIFY(rec.messages.isEmpty());
    QCOMPARE(rec.printed, QStringList{"Riepilogo dati"});
    QCOMPARE(rec.noticeShown, QList<bool>{true});
    QVERIFY(rec.printedText.value(0).startsWith("Tabella Codici Dewey\n"));

    // On paper: the title, and every entry once, in the table's order.
    QCOMPARE(rec.pdfs.size(), 1);
    const QStringList pages = TestSupport::pdfPages(rec.pdfs.at(0));
    QVERIFY(pages.size() > 1);
    QVERIFY(pages.at(0).contains("Tabella Codici Dewey"));
    static const QRegularExpression entryLine(QStringLiteral("^\\d{3} \\S"));
    QStringList printed;
    for (const QString &page : pages) {
        QVERIFY(page.contains("Stampa eseguita in data 04/05/2026"));
        for (const QString &l : page.split('\n'))
            if (entryLine.match(l.trimmed()).hasMatch())
                printed << l.simplified();
    }
    QStringList want;
    for (const QString &e : DeweyTable::entries())
        want << e.simplified();
    QCOMPARE(printed.size(), 3721);
    QCOMPARE(printed, want);
}

QTEST_MAIN(TestCodiciDewey)
#include "tst_codicidewey.moc"
