#include "shell/CambiaPassword.h"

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

VELMORA_WINDOW(TfrmCambiaPassword, frmCambiaPassword)

namespace {
QLabel *label(QWidget *parent, const char *name, const QString &text, int x, int y, int w)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setFont(Look::font(QStringLiteral("Verdana"), 10, true));
    Look::textColour(l, QColor(0x19, 0x19, 0x70));
    l->setGeometry(x, y, w, 24);
    return l;
}

QLineEdit *masked(QWidget *parent, const char *name, int y)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setEchoMode(QLineEdit::Password);
    e->setFont(Look::font(QStringLiteral("Verdana"), 14, true));
    e->setGeometry(330, y, 270, 34);
    return e;
}

QPushButton *button(QWidget *parent, const char *name, const QString &text, int x)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(x, 330, 100, 32);
    b->setAutoDefault(false);
    return b;
}
}  // namespace

TfrmCambiaPassword::TfrmCambiaPassword(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCambiaPassword"));
    ShellLook::fixedWindow(this, QSize(640, 390), QStringLiteral(" Modifica Password"));
    Look::gradient(this, Qt::white, QColor(0x7C, 0x98, 0xAE));

    ShellLook::rectangle(this, QStringLiteral("shpBianco"), Qt::white, 0, 0, 640, 90);
    ShellLook::picture(this, QStringLiteral("icoLogo"), ShellPictures::logo(70), 16, 10);
    ShellLook::picture(this, QStringLiteral("icoTitolo"),
                       ShellPictures::banner(Maker::product(), QSize(320, 70), QColor(0x1F, 0x4E, 0x79), 34),
                       110, 10);
    ShellLook::picture(this, QStringLiteral("icoChiave"), ShellPictures::key(110), 22, 160);

    label(this, "lblRigo01", QStringLiteral("Per cambiare la password, compilare i campi"), 150, 104, 480);
    label(this, "lblRigo02", QStringLiteral("sottostanti e premere il pulsante OK."), 150, 124, 480);
    label(this, "lblRigo05", QStringLiteral("Vecchia PW:"), 150, 170, 175);
    label(this, "lblRigo06", QStringLiteral("Nuova PW:"), 150, 220, 175);
    label(this, "lblRigo07", QStringLiteral("Conferma nuova PW:"), 150, 270, 175);

    txtPasswordOld = masked(this, "txtPasswordOld", 165);
    txtPasswordNew = masked(this, "txtPasswordNew", 215);
    txtConferma = masked(this, "txtConferma", 265);
    effPasswordOld = FieldRules::focusHighlight(txtPasswordOld, QStringLiteral("effPasswordOld"));
    effPasswordNew = FieldRules::focusHighlight(txtPasswordNew, QStringLiteral("effPasswordNew"));
    effConferma = FieldRules::focusHighlight(txtConferma, QStringLiteral("effConferma"));
    // Return moves along the three fields, round again; it never runs OK.
    FieldRules::enterChain({txtPasswordOld, txtPasswordNew, txtConferma}, true);

    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    cmdEsci = button(this, "cmdEsci", QStringLiteral("Chiudi"), 330);
    cmdOK = button(this, "cmdOK", QStringLiteral("OK"), 500);
    cmdOK->setEnabled(false);

    connect(cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);
    for (QLineEdit *e : {txtPasswordOld, txtPasswordNew, txtConferma}) {
        connect(e, &QLineEdit::textChanged, this, &TfrmCambiaPassword::updateOK);
        e->installEventFilter(this);
    }
}

void TfrmCambiaPassword::updateOK()
{
    bool all = true;
    for (QLineEdit *e : {txtPasswordOld, txtPasswordNew, txtConferma})
        all = all && !Text::trimCodes(e->text()).isEmpty();
    cmdOK->setEnabled(all);
}

bool TfrmCambiaPassword::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyRelease &&
        (o == txtPasswordOld || o == txtPasswordNew || o == txtConferma))
        updateOK();
    return QWidget::eventFilter(o, e);
}

void TfrmCambiaPassword::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void TfrmCambiaPassword::FormShow()
{
    ShellLook::centre(this);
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
    lblMemory->setText(PasswordRules::normalised(txtPasswordOld->text()));
    const Change c = PasswordRules::change(txtPasswordOld->text(), txtPasswordNew->text(),
                                           txtConferma->text());
    lblMemory->clear();
    switch (c) {
    case Change::Done:
        Platform::plain(this, Msg::done());
        close();
        break;
    case Change::WrongOld:
        Platform::plain(this, Msg::wrongOld());
        txtPasswordOld->clear();
        txtPasswordOld->setFocus(Qt::OtherFocusReason);
        break;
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
    case Change::Failed:
        Platform::plain(this, Msg::changeError());
        break;
    }
}

void TfrmCambiaPassword::cmdEsciClick() { close(); }

void TfrmCambiaPassword::closeEvent(QCloseEvent *e)
{
    e->accept();
    FormClose();
}

void TfrmCambiaPassword::FormClose()
{
    // Back to the gate, with an empty password field.
    QWidget *gate = WindowRegistry::find(QStringLiteral("frmPassword"));
    if (!gate)
        return;
    if (auto *txt = gate->findChild<QLineEdit *>(QStringLiteral("txtPassword")))
        txt->clear();
    if (auto *mem = gate->findChild<QLabel *>(QStringLiteral("lblMemory")))
        mem->clear();
    gate->show();
    if (auto *txt = gate->findChild<QLineEdit *>(QStringLiteral("txtPassword")))
        txt->setFocus(Qt::OtherFocusReason);
}
