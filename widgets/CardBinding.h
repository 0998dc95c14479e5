#pragma once
// How values pass between a card and the components of a window. Each field of a layout is
// shown by the component named in its table (`txtCliente`, `chkRicontatta`, `lblFile01`),
// found by object name among the window's children.

#include "core/CardLayout.h"

class QWidget;

namespace CardBinding {

// Reading: every field's text into its component, trimmed or as stored as the layout shows it
// (CardView::shown); a check box is ticked for "Sì", cleared for "No", left as it was for any
// other text. Fields without a component are skipped.
void toWindow(const CardView &card, QWidget *window);
// Reading only some fields (by index).
void fieldsToWindow(const CardView &card, QWidget *window, const QList<int> &fields);

// Saving: every field from its component (texts trimmed or not and cut by the card, as its slot
// keeps them; a memo's lines joined by CR LF; a check box gives "Sì" or "No").
void fromWindow(QWidget *window, Card &card);

// The component of field `i` in `window`, or nullptr.
QWidget *component(QWidget *window, const CardLayout &layout, int i);

// The maximum length of a field limits what the user types, and only that: a text that the
// program sets (a stored value, a picker's choice, setText from any window) is shown whole,
// and saving cuts it to its slot. Once the text is longer than `limit`, typing can shorten it
// but not lengthen it. QLineEdit::setMaxLength is not used because it also cuts setText.
// Works on a line edit or an editable combo box; `limit` <= 0 removes the limit. A validator
// that the field already has (an amount field's) goes on judging every edit first.
void limitTyping(QWidget *field, int limit);
// The limit in force on a field, 0 when there is none.
int typingLimit(const QWidget *field);
// The typing limit of a slot: its capacity (a NUL-terminated array keeps one byte for the NUL).
int slotLimit(const CardField &f);

}  // namespace CardBinding
