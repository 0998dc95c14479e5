#pragma once
// The languages offered by the language fields of the books and DVD windows: 213 names, in the
// order of their drop-down lists.

#include <QStringList>

namespace Languages {
const QStringList &all();
}  // namespace Languages
