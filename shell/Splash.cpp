#include "shell/Splash.h"

#include "platform/Misc.h"
#include "platform/WindowRegistry.h"
#include "widgets/LinkLabel.h"
#include "shell/Maker.h"
#include "widgets/Look.h"
#include "widgets/ShellLook.h"

VELMORA_WINDOW(TfrmSplash, frmSplash)

TfrmSplash::TfrmSplash(QWidget *parent)
    : LinkBox(parent, QStringLiteral("frmSplash"),
              QLatin1Char(' ') + Maker::product() + QStringLiteral(" - Copyright \u00A9 ") + Maker::name() +
                  QStringLiteral(". Tutti i diritti riservati."),
              QSize(560, 470), Qt::white, Look::umber(), DialogFrame::Place::OverOwner)
{
    ShellLook::picture(this, QStringLiteral("imgLogo"), ShellPictures::splash(QSize(520, 320)), 20, 16);
    ShellLook::rectangle(this, QStringLiteral("shpLink"), Qt::white, 14, 352, 532, 52);
    addLinkAndClose(Maker::webAddress(), QStringLiteral("imgWeb"), ShellPictures::globe(36), 20, 360);
}

void TfrmSplash::lnkWebClick() { TMisc::Open(Maker::webAddress()); }
