#include "archives/contacts/SchedaContatto.h"

// Placeholder until the report layer is in place.
namespace SchedaContatto {
void stampa(QWidget *) {}
void anteprima(QWidget *) {}
void creaPdf(QWidget *) {}
}  // namespace SchedaContatto
