#pragma once
// The text layout of a memo that lays its text out only while the memo is on screen.
//
// Laying out a long text (a project's description, thousands of characters) means shaping
// every character; a record window that loads a card with ten such memos, most of them on
// pages that are not shown, would shape them all on every card. With this layout a memo that
// is not visible keeps its text (toPlainText() and the document are always current) but puts
// off the shaping until it shows; a visible memo lays its text out as usual.

#include <QString>

class QPlainTextEdit;

namespace MemoLayout {

// Gives `memo` the layout above. Call once, after creating the memo.
void install(QPlainTextEdit *memo);

// Replaces the text of `memo` as setPlainText() does; with the layout above the text is laid
// out once rather than twice. Any other memo simply gets setPlainText().
void setText(QPlainTextEdit *memo, const QString &text);

}  // namespace MemoLayout
