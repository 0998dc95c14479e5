#pragma once
// Look-ups by name that must not miss. The windows' tables name their components, card fields
// and other windows by string; a name that finds nothing is a mistake in a table, never a state
// of the program, so it stops the program at once, in every build, with a message that names
// where the look-up was made and the name it missed.
//
// Names that point into another window (a picker's target field, a print row) are resolved
// when they are used, since the other window may not exist yet while this one is made; they
// are noted here as ties, so that a test can resolve every one of them once all the windows
// exist.

#include <QList>
#include <QObject>
#include <QString>

namespace Names {

// Stops the program: `where` (a window's object name, a card type) has no `name`. Never
// returns; a report installed by a test may throw instead.
[[noreturn]] void missing(const QString &where, const QString &name);

// Tests install a report that throws, to see a missing name without stopping (nullptr puts the
// stop back). The report must not return.
using Report = void (*)(const QString &where, const QString &name);
void setReport(Report report);

// The child of `owner` named `name`, of type T; a missing one stops the program (see missing).
template <class T = QObject>
T *child(const QObject *owner, const QString &name)
{
    T *c = owner ? owner->findChild<T *>(name) : nullptr;
    if (!c)
        missing(owner ? owner->objectName() : QString(), name);
    return c;
}

// A table of `from` names component `component` of the window whose global reference is
// `window`.
struct Tie {
    QString from;
    QString window;
    QString component;
    bool operator==(const Tie &) const = default;
};
// Notes a tie (once; noting it again changes nothing). Returns true, for static use.
bool tie(const QString &from, const QString &window, const QString &component);
QList<Tie> ties();

}  // namespace Names
