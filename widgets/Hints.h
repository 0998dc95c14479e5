#pragma once
// The status strip's hints: moving the pointer over a command writes its one-line hint into the
// strip; moving over the bare window (its background, panels, shapes, labels) empties it; moving
// over an edit field changes nothing. The strip starts with the window's initial text.

#include <QList>
#include <QPair>
#include <QString>

class QLabel;
class QWidget;

namespace Hints {

// Installs the hints of `window` into `strip`. `commands` pairs each command with its hint.
// Every other child widget of `window` that is not an edit field empties the strip when the
// pointer moves over it, and so does the window itself.
void install(QWidget *window, QLabel *strip, const QList<QPair<QWidget *, QString>> &commands);

}  // namespace Hints
