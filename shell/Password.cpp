#include "shell/Password.h"

#include "widgets/FieldRules.h"
#include "widgets/Look.h"
#include "platform/Platform.h"
#include "platform/WindowRegistry.h"
#include "shell/Maker.h"
#include "core/PasswordRules.h"
#include "widgets/ShellLook.h"
#include "shell/PasswordFrame.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

VELMORA_WINDOW(TfrmPassword, frmPassword)

TfrmPassword::TfrmPassword(QWidget *parent) : Showing<QWidget>(parent)
{
    setObjectName(QStringLiteral("frmPassword"));
    // The caption names the default first-access password with a capital initial.
    QString pw = defaultPassword();
    pw[0] = pw[0].toUpper();
    PasswordFrame::build(this, QLatin1Char(' ') + Maker::product() + QStringLiteral(" - ") + pw,
                         QStringLiteral("icoLucchetto"), ShellPictures::padlock(110), 130);

    const QColor text = PasswordFrame::textColour();
    const auto line = [this](const char *name, const QString &t, int y, const QColor &colour) {
        PasswordFrame::text(this, name, t, QRect(150, y, 480, 20), colour);
    };
    line("lblRigo01", QStringLiteral("E' possibile proteggere l'accesso al programma"), 104, text);
    line("lblRigo02", QStringLiteral("con una password di propria scelta."), 124, text);
    line("lblRigo03", QStringLiteral("Per il primo accesso dopo ogni installazione del software,"), 154, Look::crimson());
    line("lblRigo04", QStringLiteral("usare la password \"sfarinolampido\" (senza le virgolette)."), 174, Look::crimson());
    line("lblRigo05", QStringLiteral("Immettere la password e premere OK."), 210, text);

    txtPassword = PasswordFrame::passwordField(this, "txtPassword", QRect(150, 240, 360, 36));
    effPassword = FieldRules::focusHighlight(txtPassword, QStringLiteral("effPassword"));
    lblMemory = PasswordFrame::memory(this);

    cmdOK = PasswordFrame::button(this, "cmdOK", QStringLiteral("OK"), 150);
    btnCambiaPassword = PasswordFrame::button(this, "btnCambiaPassword", QStringLiteral("Cambia Password"), 270, 160);
    cmdEsci = PasswordFrame::button(this, "cmdEsci", QStringLiteral("Esci"), 450);
    PasswordFrame::enableWhenFilled(cmdOK, {txtPassword});

    connect(cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
    connect(btnCambiaPassword, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
    txtPassword->installEventFilter(this);
    setTabOrder(txtPassword, cmdOK);
}

void TfrmPassword::updateOK() { cmdOK->setEnabled(PasswordFrame::filled({txtPassword})); }

bool TfrmPassword::eventFilter(QObject *o, QEvent *e)
{
    if (o == txtPassword && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (PasswordFrame::filled({txtPassword}))
                cmdOKClick();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void TfrmPassword::FormShow()
{
    txtPassword->setFocus(Qt::OtherFocusReason);
    updateOK();
}

void TfrmPassword::cmdOKClick()
{
    // lblMemory holds the typed value while it is checked; the decoded stored password never
    // leaves PasswordRules::check.
    lblMemory->setText(PasswordRules::normalised(txtPassword->text()));
    const PasswordRules::Access a = PasswordRules::check(txtPassword->text());
    lblMemory->clear();
    switch (a) {
    case PasswordRules::Access::Granted:
        if (QWidget *menu = WindowRegistry::find(QStringLiteral("frmAvvio")))
            menu->show();
        hide();
        break;
    case PasswordRules::Access::Refused:
        Platform::warning(this, PasswordRules::Msg::wrong());
        txtPassword->clear();
        txtPassword->setFocus(Qt::OtherFocusReason);
        break;
    case PasswordRules::Access::ReadError:
        Platform::plain(this, PasswordRules::Msg::readError());
        break;
    }
}

void TfrmPassword::cmdEsciClick()
{
    // Closing the gate ends the program (closeEvent).
    close();
}

void TfrmPassword::closeEvent(QCloseEvent *e)
{
    // "Esci" closes the gate and ends the program. The gate has no window buttons; should the
    // window manager close it all the same, the program ends too rather than running on with
    // no window. Ending the program closes the windows still open, this one included: the
    // guard keeps that close from asking again.
    e->accept();
    if (m_ending)
        return;
    m_ending = true;
    Platform::terminate();
    m_ending = false;
}

void TfrmPassword::btnCambiaPasswordClick()
{
    if (QWidget *w = WindowRegistry::find(QStringLiteral("frmCambiaPassword")))
        w->show();
    hide();
}
