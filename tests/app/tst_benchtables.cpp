// The benchmark's tables against the program (the benchmark itself is never run here): they
// cover every archive and every window that scans one, and the check that the benchmark runs
// before it measures names each archive or window that they leave out, and each row that names a
// window the program does not make.
#include "bench/Bench.h"

#include "app/startup/Startup.h"
#include "patterns/ExportWindow.h"
#include "patterns/ListWindow.h"
#include "patterns/PrintWindow.h"
#include "patterns/RecordWindow.h"
#include "patterns/SearchWindow.h"
#include "patterns/YearWindow.h"
#include "platform/WindowRegistry.h"

#include <QTest>

Q_DECLARE_METATYPE(const QMetaObject *)

class TestBenchTables : public QObject {
    Q_OBJECT
private slots:
    void tablesCoverTheProgram();
    void windowLeftOut_data();
    void windowLeftOut();
    void rowsOfWindowsNotMade();
    void classOfUnknownKind();
};

void TestBenchTables::tablesCoverTheProgram()
{
    QCOMPARE(BenchTools::missingRows(Startup::creationOrder()), QStringList());
}

void TestBenchTables::windowLeftOut_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<const QMetaObject *>("kind");
    QTest::addColumn<bool>("needsRow");
    QTest::newRow("record window") << "TfrmProvaArchivio" << &RecordWindow::staticMetaObject << true;
    QTest::newRow("search window") << "TfrmTrovaProva" << &SearchWindow::staticMetaObject << true;
    QTest::newRow("list window") << "TfrmProvaElenco" << &ListWindow::staticMetaObject << true;
    QTest::newRow("export window") << "TfrmExpProva" << &ExportWindow::staticMetaObject << true;
    QTest::newRow("print window") << "TfrmStampaProva" << &PrintWindow::staticMetaObject << false;
    QTest::newRow("year window") << "TfrmMenuProva" << &YearWindow::staticMetaObject << false;
    QTest::newRow("window of its own") << "TfrmProvaFinestra" << &QWidget::staticMetaObject << false;
}

void TestBenchTables::windowLeftOut()
{
    QFETCH(QString, className);
    QFETCH(const QMetaObject *, kind);
    QFETCH(bool, needsRow);
    // A class of the program that the tables do not name: only its kind is asked, it is never made.
    WindowRegistry::add(qPrintable(className), "frmProva", [] { return nullptr; }, {}, kind);
    const QStringList missing = BenchTools::missingRows(Startup::creationOrder() + QStringList{className});
    if (needsRow) {
        QCOMPARE(missing.size(), 1);
        QVERIFY2(missing.first().startsWith(className + QLatin1Char(':')), qPrintable(missing.first()));
    } else {
        QCOMPARE(missing, QStringList());
    }
}

void TestBenchTables::rowsOfWindowsNotMade()
{
    // A program without the books window and the DVD export: their rows name nothing.
    QStringList order = Startup::creationOrder();
    QVERIFY(order.removeOne(QStringLiteral("TfrmLibri")));
    QVERIFY(order.removeOne(QStringLiteral("TfrmExpDVD")));
    QCOMPARE(BenchTools::missingRows(order),
             QStringList({"archive table, books: TfrmLibri is not a window the program makes",
                          "window table, dvd: TfrmExpDVD is not a window the program makes"}));
}

void TestBenchTables::classOfUnknownKind()
{
    // A class registered without its meta-object cannot be told apart: it is named, not passed over.
    WindowRegistry::add("TfrmSenzaTipo", "frmSenzaTipo", [] { return nullptr; });
    const QStringList missing = BenchTools::missingRows(Startup::creationOrder() + QStringList{"TfrmSenzaTipo"});
    QCOMPARE(missing.size(), 1);
    QVERIFY2(missing.first().startsWith(QLatin1String("TfrmSenzaTipo:")), qPrintable(missing.first()));
}

QTEST_MAIN(TestBenchTables)
#include "tst_benchtables.moc"
