#pragma once
// The contact card printed from the contacts window: print, preview and PDF of the card that
// `window` (the contacts window) shows, saved or not.
class QWidget;

namespace SchedaContatto {
void stampa(QWidget *window);
void anteprima(QWidget *window);
void creaPdf(QWidget *window);
}  // namespace SchedaContatto
