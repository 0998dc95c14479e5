#pragma once
// What the check buttons beside a card's fields open. Each runs its validator dialog modally,
// owned by `owner`, with `value` (the caller's field, trimmed by the caller).
#include <QString>
class QWidget;

namespace CheckButtons {
// The tax-code button: an empty value opens the tax-code check with an empty field, a value of
// digits only the VAT-number check, anything else the tax-code check.
void taxCode(QWidget *owner, const QString &value);
void vatNumber(QWidget *owner, const QString &value);
void card(QWidget *owner, const QString &value);
void iban(QWidget *owner, const QString &value);
}  // namespace CheckButtons
