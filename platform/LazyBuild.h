#pragma once
// Windows whose contents are built on first need.
//
// The program creates every one of its windows at start-up, before the gate shows; building
// all their fields, lists and grids there would keep the gate waiting for windows the user
// may never open. While the start-up creates them (deferring() is true), a window hands its
// building steps to later(); they run, in the order given, the first time the window is
// needed: when it is shown, run as a modal window, or looked up by its global name through
// the window registry (so another window that writes into it finds its fields), or when the
// program builds the waiting windows one by one after the gate has been painted. Outside
// that span (a window opened afresh, every test that makes its own window) later() runs the
// step at once, so a window is complete when its constructor returns.
//
// A window class opts in by passing its constructor's building work to later() and calling
// now() before it first shows (the Showing<> base does that in setVisible()).

#include <functional>

class QWidget;

namespace LazyBuild {

// Whether windows being created now put off their building; set by the start-up around the
// creation of its windows.
bool deferring();
void setDeferring(bool on);

// Runs `step` for `window` now, or, while deferring, when the window is first needed (after
// the steps handed over before it).
void later(QWidget *window, std::function<void()> step);

// Builds `window` if any of its steps are still waiting. Safe to call any number of times.
void now(QWidget *window);

// Whether `window` still waits to be built.
bool waiting(const QWidget *window);

// How many windows still wait, and builds the one that has waited longest (false when none).
int waitingCount();
bool buildNext();

// Builds every waiting window one per turn of the event loop, starting after `delayMs`.
void buildAllInIdleTime(int delayMs);

}  // namespace LazyBuild
