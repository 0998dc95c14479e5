#include "dialogs/CheckButtons.h"

// Placeholder until the validator dialogs are in place.
namespace CheckButtons {
void taxCode(QWidget *, const QString &) {}
void vatNumber(QWidget *, const QString &) {}
void card(QWidget *, const QString &) {}
void iban(QWidget *, const QString &) {}
}  // namespace CheckButtons
