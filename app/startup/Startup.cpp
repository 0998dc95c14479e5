#include "app/startup/Startup.h"

#include "core/CardLayout.h"
#include "platform/LazyBuild.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace Startup {

namespace {
// Long enough for the gate's first painting to come first.
constexpr int kIdleBuildDelayMs = 100;
}  // namespace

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
    // The card fields that filters and views read on every card are looked up now: a wrong
    // name stops the program here rather than at the first search of a non-empty archive.
    FieldRef::resolveAll();
    // Every window is created now, in its fixed order; the contents of the larger ones are
    // built when first needed, and the rest one by one once the gate is on screen, so that
    // the gate does not wait for windows the password has not opened yet.
    LazyBuild::setDeferring(true);
    const QList<QWidget *> windows = WindowRegistry::createAll(creationOrder());
    LazyBuild::setDeferring(false);
    QWidget *gate = WindowRegistry::find(QStringLiteral("frmPassword"));
    if (gate)
        gate->show();
    LazyBuild::buildAllInIdleTime(kIdleBuildDelayMs);
    return gate;
}

}  // namespace Startup
