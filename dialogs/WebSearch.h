#pragma once
// The web search of the buttons beside a card's field (the books window searches by ISBN, the
// DVD window by title): the search engine's address for the field's text, handed to the opener.
//
// The text is percent-encoded into the address (UTF-8; every character but letters, digits,
// "-", ".", "_", "~" and ":"), so that a blank, "&", "#", "+" or "%" in it searches for what was
// typed instead of cutting or changing the query; the address reaches the opener as one argument.

#include <QString>

class QWidget;

namespace WebSearch {

// "http://www.google.com/search?q=" followed by `query`, percent-encoded.
QString address(const QString &query);

// The warning shown when the opener cannot be started.
QString failureText();

// The button's command: when `field` is empty after trimming, `emptyWarning` (a warning box) and
// the focus to the field; otherwise `prefix` and the field's trimmed text are searched, and a
// warning tells when the opener could not be started. True when the opener was started.
bool run(QWidget *field, const QString &prefix, const QString &emptyWarning);

}  // namespace WebSearch
