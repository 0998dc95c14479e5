/*
 * Builders shared by the gate and the change-password window, plus the rule that keeps their OK
 * disabled until every field is filled. enableWhenFilled parents a FilledWatch to the OK button,
 * so the watch lives as long as the button. The watch refreshes on each textChanged and on each
 * key release in the fields. filled trims each text with Text::trimCodes before testing it, so a
 * field of blanks alone counts as empty.
 */
#include "shell/PasswordFrame.h"

#include "core/TextRules.h"
#include "shell/Maker.h"
#include "widgets/Look.h"
#include "widgets/ShellLook.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace PasswordFrame {

namespace {
// Refreshes the OK button when a key is released in one of the fields.
class FilledWatch : public QObject {
public:
    // The fields are held as QPointer, so that refresh skips a field deleted before the button.
    FilledWatch(QPushButton *ok, const QList<QLineEdit *> &fields) : QObject(ok), m_ok(ok)
    {
        for (QLineEdit *e : fields)
            m_fields.append(e);
    }
    void refresh()
    {
        QList<QLineEdit *> fields;
        for (const QPointer<QLineEdit> &e : m_fields)
            if (e)
                fields.append(e);
        // With every field gone the list is empty and filled returns true, which enables OK.
        m_ok->setEnabled(filled(fields));
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Every event is passed on; the watch only looks, so typing still reaches the field.
        if (e->type() == QEvent::KeyRelease)
            refresh();
        return QObject::eventFilter(o, e);
    }

private:
    QPushButton *m_ok;  // the parent
    QList<QPointer<QLineEdit>> m_fields;
};
}  // namespace

QColor textColour() { return Look::midnightBlue(); }

void build(QWidget *w, const QString &caption, const QString &pictureName, const Picture &picture, int pictureY)
{
    ShellLook::fixedWindow(w, QSize(640, 390), caption);
    Look::gradient(w, Qt::white, Look::greyBlue());
    ShellLook::rectangle(w, QStringLiteral("shpBianco"), Qt::white, 0, 0, 640, 90);
    ShellLook::picture(w, QStringLiteral("icoLogo"), ShellPictures::logo(70), 16, 10);
    ShellLook::picture(w, QStringLiteral("icoTitolo"),
                       ShellPictures::banner(Maker::product(), QSize(320, 70), Look::productBlue(), 34),
                       110, 10);
    ShellLook::picture(w, pictureName, picture, 22, pictureY);
}

QLabel *text(QWidget *parent, const char *name, const QString &text, const QRect &geometry, const QColor &colour)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setFont(Look::verdana(10, true));
    Look::textColour(l, colour);
    l->setGeometry(geometry);
    return l;
}

QLineEdit *passwordField(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setEchoMode(QLineEdit::Password);
    e->setFont(Look::verdana(14, true));
    e->setGeometry(geometry);
    return e;
}

QPushButton *button(QWidget *parent, const char *name, const QString &text, int x, int width)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    // Every button sits on the bottom row at y 330, 32 high, inside the 390-unit window that build
    // makes.
    b->setGeometry(x, 330, width, 32);
    // Not auto-default, so Return in a field does not press it.
    b->setAutoDefault(false);
    return b;
}

QLabel *memory(QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QStringLiteral("lblMemory"));
    // Hidden: the label only holds a value and never shows it.
    l->hide();
    return l;
}

bool filled(const QList<QLineEdit *> &fields)
{
    for (const QLineEdit *e : fields)
        if (Text::trimCodes(e->text()).isEmpty())
            return false;
    return true;
}

void enableWhenFilled(QPushButton *ok, const QList<QLineEdit *> &fields)
{
    auto *watch = new FilledWatch(ok, fields);
    for (QLineEdit *e : fields) {
        QObject::connect(e, &QLineEdit::textChanged, watch, &FilledWatch::refresh);
        e->installEventFilter(watch);
    }
    // Starts disabled whatever the fields hold; the first change or key release sets it right.
    ok->setEnabled(false);
}

}  // namespace PasswordFrame
