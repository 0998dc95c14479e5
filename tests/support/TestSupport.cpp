/*
 * Helpers that drive widgets the way a user does for the widget tests: real mouse presses and
 * releases through QTest, mouse moves and key presses sent straight to the widget, typing one
 * character at a time, and lookups of a label by its text. Most helpers return at once when given
 * a null widget, so a missing component fails at the test's own check. pressInDatePicker works
 * with the recorder's queue of modal scripts. It queues a script before pressing the key, so the
 * script runs inside the picker's modal loop, and it clears the queue once the key press returns.
 */
#include "TestSupport.h"

#include "dialogs/Calendario.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

namespace TestSupport {

void click(QWidget *w)
{
    if (!w)
        return;
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

void clickInText(QLineEdit *e, int position)
{
    if (!e)
        return;
    // The span of the field's middle line over which a click puts the cursor at `position`;
    // its middle is the boundary between the two characters.
    const int y = e->rect().center().y();
    // Scans every x along the middle line and keeps the first and last x where cursorPositionAt
    // gives `position`. For example, if x 10 to 17 all give 2, the click lands at 13, well clear
    // of both neighbouring positions.
    int from = -1, to = -1;
    for (int x = 0; x < e->width(); ++x)
        if (e->cursorPositionAt(QPoint(x, y)) == position) {
            if (from < 0)
                from = x;
            to = x;
        }
    if (from < 0) {
        qWarning("no point of the field puts the cursor at %d", position);
        return;
    }
    QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, QPoint((from + to) / 2, y));
}

int textRoom(const QLineEdit *e)
{
    QStyleOptionFrame o;
    o.initFrom(e);
    // The frame width counts only when the edit draws a frame, matching how the style lays out a
    // framed edit compared with a flat one.
    o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
    const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e);
    const QMargins m = e->textMargins();
    // The 4 is the edit's own margin of 2 pixels on each side, taken off after the contents rect
    // and the text margins.
    return r.width() - m.left() - m.right() - 4;
}

void doubleClick(QWidget *w, const QPoint &pos)
{
    if (!w)
        return;
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, pos);
}

void hover(QWidget *w)
{
    if (!w)
        return;
    const QPointF centre(w->rect().center());
    // The event is built here and sent synchronously, so the widget has handled the move before
    // hover returns.
    QMouseEvent move(QEvent::MouseMove, centre, w->mapToGlobal(centre), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

QLabel *labelShowing(QWidget *window, const QString &text)
{
    // A null window gives an empty list, so it falls through to the warning.
    const QList<QLabel *> labels = window ? window->findChildren<QLabel *>() : QList<QLabel *>();
    for (QLabel *l : labels) {
        if (l->text() == text)
            return l;
    }
    qWarning("no label shows %s", qPrintable(text));
    return nullptr;
}

void typeInto(QWidget *w, const QString &text)
{
    if (!w)
        return;
    for (QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(w, char(c.unicode()));
            continue;
        }
        // Qt names a key for each Latin-1 capital (Key_Egrave, ...), none for the rest.
        const char16_t capital = c.toUpper().unicode();
        // For example, "è" (U+00E8) uppercases to U+00C8, which lies in 0xA0 to 0xFF, so it goes
        // out as Qt::Key(0xC8) carrying "è". "€" uppercases to itself, which lies above 0xFF, so
        // it goes out as Key_unknown carrying only its text.
        const Qt::Key key = capital >= 0xA0 && capital <= 0xFF ? Qt::Key(capital) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Press, w, key, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, key, QString(c), Qt::NoModifier);
    }
}

QString kindName(Platform::MsgKind k) { return QString::fromLatin1(Platform::kindName(k)); }

void standInStartMenu()
{
    // Registers only when the name is absent, so a real start menu that is already registered
    // stays in place.
    if (!WindowRegistry::has("TfrmAvvio"))
        WindowRegistry::add("TfrmAvvio", "frmAvvio", [] {
            auto *m = new QWidget;
            m->setObjectName("frmAvvio");
            return m;
        });
}

QString pressInDatePicker(Platform::Recorder &rec, QWidget *field, int key, const QDate &pick, QWidget *owner)
{
    QString tag;
    // The script captures by reference and is meant to run during the keyClick below, while tag,
    // pick and owner are still alive. A failing QVERIFY or QCOMPARE here returns only from the
    // lambda.
    rec.modalScripts.enqueue([&](QWidget *dlg) {
        auto *picker = qobject_cast<TfrmCalendario *>(dlg);
        QVERIFY(picker);
        if (owner)
            QCOMPARE(picker->parentWidget(), owner);
        tag = picker->lblMemory->text();
        if (pick.isValid()) {
            picker->calAppuntamenti->setSelectedDate(pick);
            click(picker->btnImportaData);
        } else {
            click(picker->btnAnnulla);
        }
    });
    QTest::keyClick(field, Qt::Key(key));
    // Clearing leaves no script from this call queued for a later modal dialog, where its
    // reference to `tag` would outlive this function.
    rec.modalScripts.clear();  // the picker did not open
    return tag;
}

}  // namespace TestSupport
