// Sorting the rows of an export grid on one column: whole rows move, numbers included.
#include "core/ExportGridModel.h"

#include <QTest>

class TstGridSort : public QObject {
    Q_OBJECT

    // A grid of two text columns and the number column, one row per (number, a, b).
    static void fill(ExportGridModel &m, const QList<std::tuple<int, QString, QString>> &rows)
    {
        m.beginFill();
        ExportGridModel::RowBuilder b(2);
        for (const auto &[n, a, k] : rows) {
            b.begin();
            b.addText(a);
            b.addText(k);
            m.appendRow(n, b.finish());
        }
        m.endFill();
    }
    static QStringList column(const ExportGridModel &m, int c)
    {
        QStringList r;
        for (int i = 0; i < m.rowCount(); ++i)
            r.append(m.cell(i, c));
        return r;
    }
    static ExportGridModel *grid(QObject *parent)
    {
        return new ExportGridModel({{"colNum", "N.", false}, {"colNome", "Nome", true}, {"colCodice", "Codice", false}},
                                   parent);
    }

private slots:
    void wholeRowsMove();
    void caseInsensitive();
    void editsMoveWithTheirRow();
    void nothingToSort();
    void rowsWrittenInPlace_data();
    void rowsWrittenInPlace();
};

void TstGridSort::wholeRowsMove()
{
    QObject owner;
    ExportGridModel *m = grid(&owner);
    fill(*m, {{1, "terzo", "03051430"}, {2, "primo", "01150900"}, {3, "quarto", "12010000"},
              {4, "secondo", "03050800"}});
    m->sortRows(2);
    QCOMPARE(column(*m, 2), QStringList({"01150900", "03050800", "03051430", "12010000"}));
    QCOMPARE(column(*m, 1), QStringList({"primo", "secondo", "terzo", "quarto"}));
    // The numbers stay with their rows: no longer consecutive from top to bottom.
    QCOMPARE(column(*m, 0), QStringList({"2", "4", "1", "3"}));
}

void TstGridSort::caseInsensitive()
{
    QObject owner;
    ExportGridModel *m = grid(&owner);
    fill(*m, {{1, "x", "b"}, {2, "y", "A"}, {3, "z", "C"}, {4, "w", "a1"}});
    m->sortRows(2);
    QCOMPARE(column(*m, 2), QStringList({"A", "a1", "b", "C"}));
    QCOMPARE(column(*m, 0), QStringList({"2", "4", "1", "3"}));
}

void TstGridSort::editsMoveWithTheirRow()
{
    QObject owner;
    ExportGridModel *m = grid(&owner);
    fill(*m, {{1, "uno", "2"}, {2, "due", "1"}});
    QVERIFY(m->setData(m->index(0, 1), "uno corretto"));
    m->sortRows(2);
    QCOMPARE(column(*m, 1), QStringList({"due", "uno corretto"}));
    QCOMPARE(column(*m, 0), QStringList({"2", "1"}));
}

void TstGridSort::nothingToSort()
{
    QObject owner;
    ExportGridModel *m = grid(&owner);
    fill(*m, {});
    m->sortRows(2);
    QCOMPARE(m->rowCount(), 0);
    fill(*m, {{7, "solo", "k"}});
    m->sortRows(2);
    m->sortRows(9);  // no such column: nothing happens
    QCOMPARE(column(*m, 0), QStringList({"7"}));
}

void TstGridSort::rowsWrittenInPlace_data()
{
    // Rows written straight into the grid: within the bytes said, beyond them (the row goes on
    // in a block of its own), and enough of them to fill several chunks of storage (chunks grow
    // from one megabyte to four).
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("maxCellBytes");
    QTest::newRow("within the bytes said") << 50 << 400;
    QTest::newRow("beyond the bytes said") << 50 << 3;
    QTest::newRow("several chunks") << 40000 << 400;
}

void TstGridSort::rowsWrittenInPlace()
{
    QFETCH(int, rows);
    QFETCH(int, maxCellBytes);
    QObject owner;
    ExportGridModel *m = grid(&owner);
    const auto text = [](int r, int c) {
        return QStringLiteral("riga %1 colonna %2 ").arg(r).arg(c) + QString(r % 97, QChar(u'\u00e8'));
    };
    m->beginFill();
    ExportGridModel::RowBuilder b(2, *m, maxCellBytes);
    for (int r = 0; r < rows; ++r) {
        b.begin();
        const QByteArray first = text(r, 1).toLatin1();
        b.add(first.constData(), int(first.size()));
        const QByteArray pieces[] = {text(r, 2).toLatin1(), QByteArray("fine")};
        const QByteArrayView views[] = {pieces[0], pieces[1]};
        b.addJoined(views, 2);
        m->appendRow(r + 1, b);
    }
    m->endFill();
    QCOMPARE(m->rowCount(), rows);
    for (int r = 0; r < rows; ++r) {
        QCOMPARE(m->cell(r, 0), QString::number(r + 1));
        QCOMPARE(m->cell(r, 1), text(r, 1));
        QCOMPARE(m->cell(r, 2), text(r, 2) + QStringLiteral(" fine"));
    }
}

QTEST_GUILESS_MAIN(TstGridSort)
#include "tst_gridsort.moc"
