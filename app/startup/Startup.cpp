#include "app/startup/Startup.h"

#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace Startup {

const QStringList &creationOrder()
{
    static const QStringList order = {
        "TfrmPassword", "TfrmAvvio", "TfrmCambiaPassword", "TfrmGuida", "TfrmInfo", "TfrmSplash",
        "TfrmClienti", "TfrmCodFisc", "TfrmPartitaIva", "TfrmCarta", "TfrmIban",
        "TfrmAllegaCartella", "TfrmRicontatta", "TfrmTrovaClienti", "TfrmExpClienti",
        "TfrmMenuReferti", "TfrmReferti", "TfrmCalendario", "TfrmExpReferti",
        "TfrmProgettiScaduti", "TfrmTrovaProgetti", "TfrmCreaRTF", "TfrmBibliografie",
        "TfrmCodici_Dewey", "TfrmDVD", "TfrmExpBibliografie", "TfrmExpDVD", "TfrmExpLibri",
        "TfrmLibri", "TfrmMenuServizi", "TfrmStampaDVD", "TfrmStampaLibro",
        "TfrmTrovaBibliografie", "TfrmTrovaDisponibili", "TfrmTrovaDisponibiliDVD",
        "TfrmTrovaDVD", "TfrmTrovaLibri", "TfrmDiplomi", "TfrmExpDiplomi", "TfrmNonConsegnati",
        "TfrmTrovaDiplomi", "TfrmStampaDiploma", "TfrmAltri", "TfrmExpAltri", "TfrmDaCompletare",
        "TfrmTrovaAltri", "TfrmStampaAltri", "TfrmMenuBollette", "TfrmBolletta",
        "TfrmMenuRiepCosti", "TfrmZoom", "TfrmWebCam", "TfrmSospesi", "TfrmScadute",
        "TfrmExpBollette", "TfrmTrovaBollette", "TfrmAnteprimaPrev", "TfrmStampaBol",
        "TfrmRiepCosti", "TfrmRegistro", "TfrmTrovaRegistro", "TfrmStampaRegistro",
        "TfrmDaAderire", "TfrmExpRegistro", "TfrmScadenzario", "TfrmTrovaScadenzario",
        "TfrmExpScadenzario", "TfrmDaConfermare", "TfrmConfermati", "TfrmNonConfermati",
        "TfrmExpImminenti", "TfrmExpGiornaliere", "TfrmExpMensili",
    };
    return order;
}

QWidget *createWindowsAndShowGate()
{
    // Hiding the last visible window never ends the program: only the gate's and the start
    // menu's exit commands do.
    QApplication::setQuitOnLastWindowClosed(false);
    const QList<QWidget *> windows = WindowRegistry::createAll(creationOrder());
    QWidget *gate = WindowRegistry::find(QStringLiteral("frmPassword"));
    if (gate)
        gate->show();
    return gate;
}

}  // namespace Startup
