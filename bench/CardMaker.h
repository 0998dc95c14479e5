#pragma once
// Archives of any card type for the benchmarks, written through the program's own card module
// (Card, ArchiveFile) from the card's layout alone: each field is filled by what its name says
// it holds: dates around "today" (loan, due and start dates, the day, month and year of a
// deadline), amounts, numbers, codes, flags (about half set), names, places and long texts of
// Italian sentences up to most of the field's room (the projects' and articles' large fields).
//
// Every plain text field (names, titles, places, descriptions) starts with one of ten words
// drawn independently per field, so that one of those words typed as a criterion in two fields
// selects about 1% of the cards (searchWord()). Some optional fields (a loan, a payment date, a
// second phone number) are left empty on part of the cards, so that the special lists (books
// available, bills due, projects expired) hold a share of the archive, not all or nothing.

#include "core/CardLayout.h"

#include <QDate>
#include <QString>

namespace CardMaker {

// The word that a criterion types to select about a tenth of the cards by a field; empty when
// `component` (a search criterion's "txtTitolo") is not a plain text field of `layout`.
QString searchWord(const CardLayout &layout, const QString &component);

// Writes `cards` cards of `layout` to `path` (replacing it), dated around `today`. The same
// seed gives the same cards. Returns false when the archive cannot be written.
bool generate(const CardLayout &layout, const QString &path, int cards, const QDate &today,
              quint32 seed = 20260314);

}  // namespace CardMaker
