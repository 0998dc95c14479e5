#include "shell/Password.h"

#include "widgets/FieldRules.h"
#include "widgets/Look.h"
#include "core/TextRules.h"
#include "platform/Platform.h"
#include "platform/WindowRegistry.h"
#include "shell/Maker.h"
#include "core/PasswordRules.h"
#include "widgets/ShellLook.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

VELMORA_WINDOW(TfrmPassword, frmPassword)

namespace {
QLabel *textLine(QWidget *parent, const char *name, const QString &text, int y, const QColor &colour)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setFont(Look::font(QStringLiteral("Verdana"), 10, true));
    Look::textColour(l, colour);
    l->setGeometry(150, y, 480, 20);
    return l;
}

QPushButton *button(QWidget *parent, const char *name, const QString &text, int x, int w)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(x, 330, w, 32);
    b->setAutoDefault(false);
    return b;
}
}  // namespace

TfrmPassword::TfrmPassword(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPassword"));
    // The caption names the default first-access password with a capital initial.
    QString pw = defaultPassword();
    pw[0] = pw[0].toUpper();
    ShellLook::fixedWindow(this, QSize(640, 390), QLatin1Char(' ') + Maker::product() + QStringLiteral(" - ") + pw);
    Look::gradient(this, Qt::white, QColor(0x7C, 0x98, 0xAE));

    ShellLook::rectangle(this, QStringLiteral("shpBianco"), Qt::white, 0, 0, 640, 90);
    ShellLook::picture(this, QStringLiteral("icoLogo"), ShellPictures::logo(70), 16, 10);
    ShellLook::picture(this, QStringLiteral("icoTitolo"),
                       ShellPictures::banner(Maker::product(), QSize(320, 70), QColor(0x1F, 0x4E, 0x79), 34),
                       110, 10);
    ShellLook::picture(this, QStringLiteral("icoLucchetto"), ShellPictures::padlock(110), 22, 130);

    const QColor text(0x19, 0x19, 0x70);
    textLine(this, "lblRigo01", QStringLiteral("E' possibile proteggere l'accesso al programma"), 104, text);
    textLine(this, "lblRigo02", QStringLiteral("con una password di propria scelta."), 124, text);
    textLine(this, "lblRigo03", QStringLiteral("Per il primo accesso dopo ogni installazione del software,"), 154, Look::crimson());
    textLine(this, "lblRigo04", QStringLiteral("usare la password \"sfarinolampido\" (senza le virgolette)."), 174, Look::crimson());
    textLine(this, "lblRigo05", QStringLiteral("Immettere la password e premere OK."), 210, text);

    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setFont(Look::font(QStringLiteral("Verdana"), 14, true));
    txtPassword->setGeometry(150, 240, 360, 36);
    effPassword = FieldRules::focusHighlight(txtPassword, QStringLiteral("effPassword"));

    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    cmdOK = button(this, "cmdOK", QStringLiteral("OK"), 150, 100);
    btnCambiaPassword = button(this, "btnCambiaPassword", QStringLiteral("Cambia Password"), 270, 160);
    cmdEsci = button(this, "cmdEsci", QStringLiteral("Esci"), 450, 100);
    cmdOK->setEnabled(false);

    connect(cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
    connect(btnCambiaPassword, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
    connect(txtPassword, &QLineEdit::textChanged, this, &TfrmPassword::updateOK);
    txtPassword->installEventFilter(this);
    setTabOrder(txtPassword, cmdOK);
}

void TfrmPassword::updateOK() { cmdOK->setEnabled(!Text::trimCodes(txtPassword->text()).isEmpty()); }

bool TfrmPassword::eventFilter(QObject *o, QEvent *e)
{
    if (o == txtPassword) {
        if (e->type() == QEvent::KeyRelease) {
            updateOK();
        } else if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                if (!Text::trimCodes(txtPassword->text()).isEmpty())
                    cmdOKClick();
                return true;
            }
        }
    }
    return QWidget::eventFilter(o, e);
}

void TfrmPassword::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void TfrmPassword::FormShow()
{
    ShellLook::centre(this);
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
