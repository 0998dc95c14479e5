#pragma once
// The boxed look of the documents and diplomas windows' fields, in place of the yellow `eff`
// rectangle behind them: each edit is its own box, alice blue with a sky-blue border while it
// does not have the focus and yellow with the same border while it has it.
//
// The box is painted directly under the edit's own text, as the focus highlight is (a style
// sheet per field would make the windows slow to create): the edit draws no frame and no
// background of its own, and one painter per field fills the box from the field's focus at
// each repaint. Nothing is added at a focus change, so the field keeps the same state however
// often it takes and leaves the focus.

#include "widgets/Look.h"

#include <QColor>

class QLineEdit;
class QWidget;

namespace BoxedLook {

inline QColor fill() { return Look::aliceBlue(); }       // alice blue
inline QColor focusFill() { return Look::yellow(); }  // yellow
inline QColor border() { return Look::skyBlue(); }     // sky blue

// Gives `field` the boxed look (once: a second call changes nothing).
void install(QLineEdit *field);
// Whether `field` has the boxed look.
bool has(const QWidget *field);

}  // namespace BoxedLook
