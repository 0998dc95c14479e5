#include "TestSupport.h"

#include <QWidget>

namespace TestSupport {

QByteArray Fixture::readFile(const QString &name) const
{
    QFile f(path(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void Fixture::writeFile(const QString &name, const QByteArray &data) const
{
    QFile f(path(name));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(data);
}

void click(QWidget *w)
{
    if (!w)
        return;
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

void doubleClick(QWidget *w, const QPoint &pos)
{
    if (!w)
        return;
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, pos);
}

void typeInto(QWidget *w, const QString &text)
{
    if (!w)
        return;
    QTest::keyClicks(w, text);
}

QString kindName(Platform::MsgKind k) { return QString::fromLatin1(Platform::kindName(k)); }

}  // namespace TestSupport
