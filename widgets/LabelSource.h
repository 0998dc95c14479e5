#pragma once
// Archive sources that a label names: the yearly archives keep the full path of the open year's
// file in a hidden label of their record window (`lblFile`), which a year window or a start
// panel writes; the record window and its search, list and export windows all read it, trimmed,
// at every operation.

#include "core/ArchiveSource.h"

#include <QString>

class QWidget;

namespace LabelSource {

// The path in the label `label` of the start-up window held in `window` ("frmReferti").
// A missing window or label, or a blank label, names no file.
ArchiveSource fromLabel(const QString &window, const QString &label = QStringLiteral("lblFile"));
// The same on a window at hand (a record window reading its own label). The window may go
// away before the source: then it names no file.
ArchiveSource fromLabel(QWidget *window, const QString &label = QStringLiteral("lblFile"));

}  // namespace LabelSource
