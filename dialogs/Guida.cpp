/*
 * Help viewer in a fixed 820 by 640 window. The constructor only names and sizes the window and
 * defers buildWindow through LazyBuild. The title label, text box, PDF link and close button
 * therefore stay null until that deferred build has run. setHelp dereferences lblTitolo and
 * txtGuida, so it depends on buildWindow having run first. Help::show fills the viewer through
 * setHelp.
 */
#include "dialogs/Guida.h"

#include "platform/LazyBuild.h"
#include "platform/Misc.h"
#include "platform/Platform.h"
#include "platform/WindowRegistry.h"
#include "widgets/ClickImage.h"
#include "widgets/LinkLabel.h"
#include "widgets/Look.h"
#include "widgets/ShellLook.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

VELMORA_WINDOW(TfrmGuida, frmGuida)

TfrmGuida::TfrmGuida(QWidget *parent) : Showing<QDialog>(parent)
{
    setObjectName(QStringLiteral("frmGuida"));
    ShellLook::fixedWindow(this, QSize(820, 640), QStringLiteral(" Guida all'utilizzo del software"));

    // Until LazyBuild runs this lambda, every widget member keeps its nullptr initialiser.
    LazyBuild::later(this, [this] { buildWindow(); });
}

void TfrmGuida::buildWindow()
{
    Look::gradient(this, Qt::white, Look::paleBlue());

    // Placement is absolute: the white strip covers the top 84 pixels, behind the logo at y 10 and
    // the 64-pixel-high banner.
    ShellLook::rectangle(this, QStringLiteral("shpBianco"), Qt::white, 0, 0, 820, 84);
    ShellLook::picture(this, QStringLiteral("imgLogo"), ShellPictures::logo(64), 20, 10);
    ShellLook::picture(this, QStringLiteral("icoTitolo"),
                       ShellPictures::banner(QStringLiteral("Velmora Pro 3.0"), QSize(320, 64),
                                             Look::productBlue(), 32), 96, 10);

    lblTitolo = new QLabel(QStringLiteral("Argomento della guida."), this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setFont(Look::arial(16, true));
    Look::textColour(lblTitolo, Look::crimson());
    lblTitolo->move(20, 96);
    lblTitolo->adjustSize();

    txtGuida = new QPlainTextEdit(this);
    txtGuida->setObjectName(QStringLiteral("txtGuida"));
    txtGuida->setReadOnly(true);
    txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtGuida->setFont(Look::verdana(12, true));
    // The text box runs from y 136 to 566 (136 + 430), which leaves the row at y 582 free for the
    // PDF link and the close button.
    txtGuida->setGeometry(20, 136, 780, 430);

    imgPDF = new ClickImage(this, QStringLiteral("imgPDF"), QString(), ShellPictures::pdf(40));
    imgPDF->setGeometry(20, 582, 40, 40);
    lnkWeb = new LinkLabel(QStringLiteral("Visualizza guida in formato PDF"), this, QStringLiteral("lnkWeb"));
    lnkWeb->move(68, 588);
    lnkWeb->adjustSize();
    lnkWeb->attach(imgPDF);

    btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    // Return in the text does not close the viewer; on the focused button it does.
    btnChiudi->setAutoDefault(false);
    // 690 + 110 ends at 800, the same right edge as the text box (20 + 780).
    btnChiudi->setGeometry(690, 586, 110, 32);

    connect(btnChiudi, &QPushButton::clicked, this, &TfrmGuida::btnChiudiClick);
    connect(lnkWeb, &LinkLabel::clicked, this, &TfrmGuida::lnkWebClick);
}

void TfrmGuida::setHelp(const QString &title, const QString &text)
{
    lblTitolo->setText(title);
    // adjustSize refits the label to the new title, so a title longer than the placeholder is not
    // clipped.
    lblTitolo->adjustSize();
    txtGuida->setPlainText(text);
}

void TfrmGuida::btnChiudiClick() { close(); }

void TfrmGuida::lnkWebClick()
{
    // The manual is only handed to the opener; a missing file shows nothing.
    TMisc::Open(QLatin1Char('"') + Platform::programFile(QStringLiteral("Guida.pdf")) + QLatin1Char('"'));
}
