#pragma once
// A pick-only combo edit: the day, month, hour and minute combos of the deadlines window and of
// the payments summary. Its text is chosen from the drop-down list with the pointer, or set by
// the program (a loaded card); the user cannot type into it.
//  - Keys: Enter goes through (for the window's Enter chain); every other key is swallowed,
//    Backspace, Delete, the arrows, F4 and the shortcuts included. The wheel does not turn the
//    items either, and the field offers no context menu and takes no drop.
//  - Leaving the field: a text that is not one of the items empties itself. The window losing
//    the activation (a modal window, another application) or the list opening is not leaving.
//
// The lists: the days "01" to "31", the month names "Gennaio" to "Dicembre" (the month table of
// core/DateText.h), the hours "00" to "23" and the minutes "00" to "59".

#include <QString>
#include <QStringList>

class QComboBox;

namespace PickCombo {

// How a text is compared with the items when the field is left: exactly, or trimmed with the
// letters a-z folded (a month written "marzo" still counts as "Marzo").
enum class Match { Exact, Folded };

// Makes `combo` (an editable combo box) pick-only; the rule lives as long as the combo.
void install(QComboBox *combo, Match match = Match::Exact);

// Whether `text` is one of the items of `combo` by the rule installed on it.
bool isItem(const QComboBox *combo, const QString &text);

// Empties the list selection and keeps the text shown: an editable combo box that loses its
// selection in Qt also loses its text, which the windows that clear the selection keep.
void deselectKeepingText(QComboBox *combo);

// The items of the lists.
QStringList numbers(int from, int to);  // two digits each: numbers(0, 23) -> "00" ... "23"
inline QStringList days() { return numbers(1, 31); }
inline QStringList hours() { return numbers(0, 23); }
inline QStringList minutes() { return numbers(0, 59); }
const QStringList &months();

}  // namespace PickCombo
