#pragma once
// The text layout of a memo that lays its text out only while the memo is on screen.
//
// Laying out a long text (a project's description, thousands of characters) means shaping
// every character; a record window that loads a card with ten such memos, most of them on
// pages that are not shown, would shape them all on every card. With this layout a memo that
// is not visible puts off the shaping of its text until it shows (a text given straight to it,
// setPlainText(), is in it at once); a text given through setText() below while it is off
// screen is kept aside and goes into it when it shows, so that the window reads it through
// text() below. A visible memo lays its text out as usual.

#include <QString>

class QPlainTextEdit;

namespace MemoLayout {

// Gives `memo` the layout above. Call once, after creating the memo.
void install(QPlainTextEdit *memo);

// Replaces the text of `memo` as setPlainText() does. With the layout above, a memo on screen
// lays the text out once rather than twice, and a memo off screen keeps the text aside until it
// shows (any change made to its own text meanwhile wins over the kept one). Any other memo
// simply gets setPlainText().
void setText(QPlainTextEdit *memo, const QString &text);

// The text of `memo`, a text kept aside for it included (it goes into the memo first). Whatever
// reads a memo's text reads it here.
QString text(const QPlainTextEdit *memo);

}  // namespace MemoLayout
