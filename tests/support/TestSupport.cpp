#include "TestSupport.h"

#include <QWidget>

namespace TestSupport {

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
