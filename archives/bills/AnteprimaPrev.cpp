/*
 * Sets up the preview form of the bill sheet: BollettaStampa in Output::Preview mode, with its
 * caption, title, two blocks of explanation, the labels of the with-photo and without-photo
 * choices and the button text. The bills window copies its photograph into imgLogo before the
 * preview is shown.
 */
#include "archives/bills/AnteprimaPrev.h"

#include "platform/WindowRegistry.h"

VELMORA_WINDOW(TfrmAnteprimaPrev, frmAnteprimaPrev)

TfrmAnteprimaPrev::TfrmAnteprimaPrev(QWidget *parent)
    : BollettaStampa(Output::Preview,
                     {QStringLiteral(" Anteprima di stampa"), QStringLiteral("Anteprima di stampa"),
                      {QStringLiteral("Questa operazione provvederà a"), QStringLiteral("visualizzare l'anteprima dei"),
                       QStringLiteral("dati testuali con o senza foto.")},
                      {QStringLiteral("Fare clic su Mostra anteprima"), QStringLiteral("per visualizzare il documento"),
                       QStringLiteral("sullo schermo prima di"), QStringLiteral("eseguire la stampa.")},
                      QStringLiteral("Anteprima dati con foto."), QStringLiteral("Anteprima dati senza foto."),
                      QStringLiteral("Mostra anteprima")},
                     parent)
{
    setObjectName(QStringLiteral("frmAnteprimaPrev"));
}
