#pragma once
// The Dewey classification table of the books archive, compiled into the program as the resource
// ":/dewey/dewey.txt" (written by tools/dewey/generate.py). Each entry is one line: the three-digit
// class code, one blank and the caption in upper-case Italian without accented letters
// ("945 STORIA. ITALIA, 476-774"). The entries keep the table's order: ascending codes, and the
// captions of one code in the order of the classification. One caption is listed twice in a row
// and both lines are entries.

#include <QString>
#include <QStringList>

namespace DeweyTable {

// Every entry, in table order. The resource is read on the first call; an unreadable resource
// gives an empty list.
const QStringList &entries();

// The class code of an entry: its first three characters.
QString codeOf(const QString &entry);

// The caption of an entry: what follows the code and its blank.
QString captionOf(const QString &entry);

}  // namespace DeweyTable
