#pragma once
// The entry sheet printed from the deadlines window: print and preview of the entry that
// `window` (the deadlines window) shows, saved or not.
class QWidget;

namespace SchedaScadenza {
void stampa(QWidget *window);
void anteprima(QWidget *window);
}  // namespace SchedaScadenza
