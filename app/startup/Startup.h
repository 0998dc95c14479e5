#pragma once
#include <QStringList>

class QWidget;

namespace Startup {

// The window classes of the program in their fixed creation order.
const QStringList &creationOrder();

// Creates one instance of each window class in creation order and shows the gate, the main
// window. Returns the gate (nullptr when it is not there).
QWidget *createWindowsAndShowGate();

}  // namespace Startup
