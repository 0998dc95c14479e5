#include "dialogs/CheckButtons.h"

#include "core/TextRules.h"
#include "dialogs/Carta.h"
#include "dialogs/CodFisc.h"
#include "dialogs/Iban.h"
#include "dialogs/PartitaIva.h"
#include "platform/Platform.h"

#include <QLineEdit>

namespace CheckButtons {

namespace {
// A fresh validator owned by `owner`, its field pre-filled with the trimmed value, run
// modally and destroyed when it closes.
template <typename Dialog>
void run(QWidget *owner, const QString &value, QLineEdit *Dialog::*field)
{
    Platform::runSecondary<Dialog>(owner, [&](Dialog &d) { (d.*field)->setText(Text::trimCodes(value)); });
}
}  // namespace

void taxCode(QWidget *owner, const QString &value)
{
    const QString v = Text::trimCodes(value);
    if (!v.isEmpty() && Text::isAllDigits(v))
        run(owner, v, &TfrmPartitaIva::txtPartitaIva);
    else
        run(owner, v, &TfrmCodFisc::txtCodFisc);
}

void vatNumber(QWidget *owner, const QString &value) { run(owner, value, &TfrmPartitaIva::txtPartitaIva); }
void card(QWidget *owner, const QString &value) { run(owner, value, &TfrmCarta::txtNumero); }
void iban(QWidget *owner, const QString &value) { run(owner, value, &TfrmIban::txtIban); }

}  // namespace CheckButtons
