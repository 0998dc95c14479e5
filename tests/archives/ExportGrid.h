#pragma once
// Driving an export window's grid as the user does: finding a column by its component, reading a
// cell, clicking one, and exporting.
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

inline void clickExport(QWidget *w) { TestSupport::click(w->findChild<QWidget *>("cmdEsporta")); }

}  // namespace ExportGrid
