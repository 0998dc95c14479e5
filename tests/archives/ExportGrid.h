#pragma once
// Driving an export window's grid as the user does: finding a column by its component, reading a
// cell, clicking one, comparing the columns with a list, and exporting.
#include "core/ExportGridModel.h"
#include "support/TestSupport.h"

#include <QTableView>
#include <QTest>

namespace ExportGrid {

inline QTableView *grid(QWidget *w) { return w->findChild<QTableView *>("grdRecords"); }

// The grid column showing `component` ("colNote"), or -1.
inline int column(QTableView *g, const char *component)
{
    for (int c = 0; c < g->model()->columnCount(); ++c)
        if (g->model()->headerData(c, Qt::Horizontal, ExportGridModel::ComponentRole).toString() ==
            QLatin1String(component))
            return c;
    return -1;
}

inline QString cellText(QTableView *g, int row, const char *component)
{
    return g->model()->index(row, column(g, component)).data().toString();
}

inline void clickCell(QTableView *g, int row, const char *component)
{
    const QModelIndex i = g->model()->index(row, column(g, component));
    g->scrollTo(i);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, g->visualRect(i).center());
}

// The grid's columns after the number column, in the order given: each column's component, header
// and width.
inline QString headerText(const QByteArray &header) { return QString::fromLatin1(header); }
inline QString headerText(const QString &header) { return header; }
template <typename Col>
void compareColumns(QTableView *g, const QList<Col> &columns)
{
    QCOMPARE(g->model()->columnCount(), columns.size() + 1);
    for (int i = 0; i < columns.size(); ++i) {
        const Col &c = columns.at(i);
        QCOMPARE(column(g, c.component), i + 1);
        QCOMPARE(g->model()->headerData(i + 1, Qt::Horizontal).toString(), headerText(c.header));
        QCOMPARE(g->columnWidth(i + 1), c.width);
    }
}

inline void clickExport(QWidget *w) { TestSupport::click(w->findChild<QWidget *>("cmdEsporta")); }

}  // namespace ExportGrid
