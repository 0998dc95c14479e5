#pragma once
// The status strip's hints: moving the pointer over a command writes its one-line hint into the
// strip; moving over the bare window (its background, panels, shapes, pictures) empties it; moving
// over an edit field or a label changes nothing, except over a label marked bare (the position
// between the arrows, the strip itself), which empties it like the window. The strip starts with
// the window's initial text.

#include <QList>
#include <QPair>
#include <QString>

class QLabel;
class QWidget;

namespace Hints {

// Installs the hints of `window` into `strip`. `commands` pairs each command with its hint.
// Every other child widget of `window` that is neither an edit field nor a label (unless marked
// bare) empties the strip when the pointer moves over it, and so does the window itself.
void install(QWidget *window, QLabel *strip, const QList<QPair<QWidget *, QString>> &commands);

// Makes the label `label` empty the strip like the bare window, instead of leaving it alone.
void markBare(QLabel *label);

}  // namespace Hints
