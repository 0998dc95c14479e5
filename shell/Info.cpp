/*
 * The about box is built on the shared LinkBox frame, with a black-to-white gradient and centred
 * on the screen. It lays a white band with logo and product title, a large picture, and the e-mail
 * link with its envelope. A click on the link opens mailLink, a mailto with a fixed subject and
 * body, through TMisc::Open.
 */
#include "shell/Info.h"

#include "platform/Misc.h"
#include "platform/WindowRegistry.h"
#include "widgets/LinkLabel.h"
#include "shell/Maker.h"
#include "widgets/Look.h"
#include "widgets/ShellLook.h"

VELMORA_WINDOW(TfrmInfo, frmInfo)

TfrmInfo::TfrmInfo(QWidget *parent)
    : LinkBox(parent, QStringLiteral("frmInfo"), QStringLiteral(" Informazioni su Velmora Pro 3.0"),
              QSize(560, 440), Qt::black, Qt::white, DialogFrame::Place::ScreenCentre)
{
    // The white band goes in first. The logo and title are placed over it, and rectangle keeps it
    // behind its siblings.
    ShellLook::rectangle(this, QStringLiteral("shpBianco"), Qt::white, 20, 16, 520, 84);
    ShellLook::picture(this, QStringLiteral("imgLogo"), ShellPictures::logo(64), 32, 26);
    ShellLook::picture(this, QStringLiteral("icoTitolo"),
                       ShellPictures::banner(Maker::product(), QSize(400, 64), Look::productBlue(), 34),
                       110, 26);
    ShellLook::picture(this, QStringLiteral("imgWarning"), ShellPictures::warning(QSize(520, 210)), 20, 112);
    addLinkAndClose(Maker::email(), QStringLiteral("imgEmail"), ShellPictures::envelope(36), 20, 336);
}

QString TfrmInfo::mailLink()
{
    // Quoted at both ends; the blanks in subject and body are left unencoded.
    return QLatin1Char('"') + QStringLiteral("mailto:") + Maker::email() + QStringLiteral("?subject=") +
           QStringLiteral("Software Velmora Pro 3.0") + QStringLiteral("&body=") +
           QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:") +
           QLatin1Char('"');
}

void TfrmInfo::lnkWebClick() { TMisc::Open(mailLink()); }
