/*
 * Sets up the bill sheet printed on paper: the shared BollettaStampa dialog receives the printer
 * as its output and all its texts, namely the title, the heading, the two explanatory paragraphs,
 * the choices with and without photograph and the button's caption. This class adds nothing else
 * apart from its object name.
 */
#include "archives/bills/StampaBol.h"

#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmStampaBol, frmStampaBol)

TfrmStampaBol::TfrmStampaBol(QWidget *parent)
    : BollettaStampa(Output::Printer,
                     {QStringLiteral(" Stampa scheda"), QStringLiteral("Stampa scheda"),
                      {QStringLiteral("Questa operazione provvederà a"), QStringLiteral("stampare la scheda dei dati"),
                       QStringLiteral("testuali con o senza foto.")},
                      {QStringLiteral("Premere il pulsante Stampa per"), QStringLiteral("dare avvio alla stampa su carta"),
                       QStringLiteral("oppure premere Annulla per"), QStringLiteral("annullare l'operazione.")},
                      QStringLiteral("Stampa dati con foto."), QStringLiteral("Stampa dati senza foto."),
                      QStringLiteral("Stampa")},
                     parent)
{
    setObjectName(QStringLiteral("frmStampaBol"));
}
