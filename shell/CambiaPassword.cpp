/*
 * The change-password window, opened from the gate in its place: three masked fields for the old
 * password, the new one and its confirmation, with OK disabled until all three hold more than
 * blanks. OK hands the three texts to PasswordRules::change and acts on its verdict; only Done
 * closes the window. Every close, by button or by the window manager, goes through closeEvent to
 * FormClose, which shows the gate again with its field and memory label emptied. FormShow runs on
 * each showing through the shown hook and empties every field, so nothing carries over from an
 * earlier attempt.
 */
#include "shell/CambiaPassword.h"

#include "core/Names.h"
#include "widgets/FieldRules.h"
#include "widgets/Look.h"
#include "platform/Platform.h"
#include "platform/WindowRegistry.h"
#include "shell/Maker.h"
#include "core/PasswordRules.h"
#include "widgets/ShellLook.h"
#include "shell/PasswordFrame.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

VELMORA_WINDOW(TfrmCambiaPassword, frmCambiaPassword)

// The gate's password field and memory, emptied when this window closes.
const bool kTies =
    Names::tie(QStringLiteral("frmCambiaPassword"), QStringLiteral("frmPassword"), QStringLiteral("txtPassword")) &&
    Names::tie(QStringLiteral("frmCambiaPassword"), QStringLiteral("frmPassword"), QStringLiteral("lblMemory"));

TfrmCambiaPassword::TfrmCambiaPassword(QWidget *parent) : Showing<QWidget>(parent)
{
    setObjectName(QStringLiteral("frmCambiaPassword"));
    // The shared frame, with the key picture placed at height 160, where the gate puts its padlock
    // at 130.
    PasswordFrame::build(this, QStringLiteral(" Modifica Password"), QStringLiteral("icoChiave"),
                         ShellPictures::key(110), 160);

    const auto label = [this](const char *name, const QString &t, int x, int y, int w) {
        PasswordFrame::text(this, name, t, QRect(x, y, w, 24));
    };
    label("lblRigo01", QStringLiteral("Per cambiare la password, compilare i campi"), 150, 104, 480);
    label("lblRigo02", QStringLiteral("sottostanti e premere il pulsante OK."), 150, 124, 480);
    label("lblRigo05", QStringLiteral("Vecchia PW:"), 150, 170, 175);
    label("lblRigo06", QStringLiteral("Nuova PW:"), 150, 220, 175);
    label("lblRigo07", QStringLiteral("Conferma nuova PW:"), 150, 270, 175);

    txtPasswordOld = PasswordFrame::passwordField(this, "txtPasswordOld", QRect(330, 165, 270, 34));
    txtPasswordNew = PasswordFrame::passwordField(this, "txtPasswordNew", QRect(330, 215, 270, 34));
    txtConferma = PasswordFrame::passwordField(this, "txtConferma", QRect(330, 265, 270, 34));
    effPasswordOld = FieldRules::focusHighlight(txtPasswordOld, QStringLiteral("effPasswordOld"));
    effPasswordNew = FieldRules::focusHighlight(txtPasswordNew, QStringLiteral("effPasswordNew"));
    effConferma = FieldRules::focusHighlight(txtConferma, QStringLiteral("effConferma"));
    // Return moves along the three fields, round again; it never runs OK.
    FieldRules::enterChain({txtPasswordOld, txtPasswordNew, txtConferma}, true);

    lblMemory = PasswordFrame::memory(this);

    cmdEsci = PasswordFrame::button(this, "cmdEsci", QStringLiteral("Chiudi"), 330);
    cmdOK = PasswordFrame::button(this, "cmdOK", QStringLiteral("OK"), 500);
    // OK is enabled only while all three fields are filled, and Return in a field never presses
    // it.
    PasswordFrame::enableWhenFilled(cmdOK, {txtPasswordOld, txtPasswordNew, txtConferma});

    connect(cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);
}

void TfrmCambiaPassword::FormShow()
{
    txtPasswordOld->clear();
    txtPasswordNew->clear();
    txtConferma->clear();
    lblMemory->clear();
    txtPasswordOld->setFocus(Qt::OtherFocusReason);
}

// The new password is to be typed again: both its fields are emptied.
void TfrmCambiaPassword::restartNew()
{
    txtPasswordNew->clear();
    txtConferma->clear();
    txtPasswordNew->setFocus(Qt::OtherFocusReason);
}

void TfrmCambiaPassword::cmdOKClick()
{
    using PasswordRules::Change;
    namespace Msg = PasswordRules::Msg;
    // The normalised old password sits in the hidden lblMemory only while change runs. It is
    // cleared before any message shows, whatever the verdict.
    lblMemory->setText(PasswordRules::normalised(txtPasswordOld->text()));
    const Change c = PasswordRules::change(txtPasswordOld->text(), txtPasswordNew->text(),
                                           txtConferma->text());
    lblMemory->clear();
    switch (c) {
    case Change::Done:
        Platform::plain(this, Msg::done());
        close();
        break;
    // A wrong old password empties only its own field; the new password and its confirmation stay
    // as typed.
    case Change::WrongOld:
        Platform::plain(this, Msg::wrongOld());
        txtPasswordOld->clear();
        txtPasswordOld->setFocus(Qt::OtherFocusReason);
        break;
    // Each problem with the new password empties both new fields through restartNew and keeps the
    // old one.
    case Change::NotConfirmed:
        Platform::plain(this, Msg::notConfirmed());
        restartNew();
        break;
    case Change::TooLong:
        Platform::plain(this, Msg::tooLong());
        restartNew();
        break;
    case Change::NotStorable:
        Platform::plain(this, Msg::notStorable());
        restartNew();
        break;
    // On Failed all three fields stay as typed and the window stays open, so OK can be tried
    // again.
    case Change::Failed:
        Platform::plain(this, Msg::changeError());
        break;
    }
}

void TfrmCambiaPassword::cmdEsciClick() { close(); }

void TfrmCambiaPassword::closeEvent(QCloseEvent *e)
{
    // Every close is accepted, then the gate comes back.
    e->accept();
    FormClose();
}

void TfrmCambiaPassword::FormClose()
{
    // Back to the gate, with an empty password field.
    QWidget *gate = WindowRegistry::find(QStringLiteral("frmPassword"));
    // Without a registered gate the close goes no further.
    if (!gate)
        return;
    // The gate's field and label are found by their object names, the same pair tied in kTies
    // above.
    auto *password = Names::child<QLineEdit>(gate, QStringLiteral("txtPassword"));
    password->clear();
    Names::child<QLabel>(gate, QStringLiteral("lblMemory"))->clear();
    gate->show();
    password->setFocus(Qt::OtherFocusReason);
}
