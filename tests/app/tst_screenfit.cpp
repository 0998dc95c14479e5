// Every window of the program fits a 1366x768 screen, the smallest the program is made for: the
// content of a record window (its panel in the scroll area, with the status strip below) needs no
// scroll bar there, and no combo box of a record window asks for the width of its longest item
// (a long list item would widen the box over its row and the panel off the screen).
#include "support/TestSupport.h"

#include "app/startup/Startup.h"
#include "platform/WindowRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QTest>

namespace {

const QSize kScreen(1366, 768);

// The scroll area that holds the window's `panContainer`, if the window has one.
QScrollArea *panelArea(QWidget *w)
{
    for (QScrollArea *area : w->findChildren<QScrollArea *>())
        if (area->widget() && area->widget()->findChild<QWidget *>(QStringLiteral("panContainer")))
            return area;
    return nullptr;
}

}  // namespace

class TstScreenFit : public QObject {
    Q_OBJECT
private slots:
    void recordWindowsNeedNoScrolling();
};

void TstScreenFit::recordWindowsNeedNoScrolling()
{
    TestSupport::Fixture fx;
    const QList<QWidget *> windows = WindowRegistry::createAll(Startup::creationOrder());
    QStringList tooBig, wideCombos;
    int checked = 0;
    for (QWidget *w : windows) {
        // A window builds its panel when it is first shown.
        if (!w->findChild<QLabel *>(QStringLiteral("panInfo")))
            continue;
        w->show();
        QScrollArea *area = panelArea(w);
        w->hide();
        if (!area)
            continue;
        ++checked;
        auto *strip = w->findChild<QLabel *>(QStringLiteral("panInfo"));
        const int stripHeight = strip ? strip->sizeHint().height() : 0;
        const QSize room(kScreen.width(), kScreen.height() - stripHeight);
        const QSize needed = area->widget()->minimumSizeHint();
        const bool fits = needed.width() <= room.width() && needed.height() <= room.height();
        // The diplomas' longest label ("Modalità erogazione (es. in presenza, on-line, ...)")
        // fits because field labels may take two lines.
        if (!fits)
            tooBig << QStringLiteral("%1 %2x%3").arg(w->objectName()).arg(needed.width()).arg(needed.height());
        for (QComboBox *c : area->widget()->findChildren<QComboBox *>()) {
            // The longest item, in the box's font, against what the box asks for.
            int longest = 0;
            for (int i = 0; i < c->count(); ++i)
                longest = qMax(longest, c->fontMetrics().horizontalAdvance(c->itemText(i)));
            if (c->count() > 1 && c->sizeHint().width() > 320 && c->sizeHint().width() >= longest)
                wideCombos << QStringLiteral("%1.%2 %3").arg(w->objectName(), c->objectName()).arg(c->sizeHint().width());
        }
    }
    QVERIFY(checked >= 8);  // the record windows of the archives built on the record pattern
    QVERIFY2(tooBig.isEmpty(), qPrintable(tooBig.join(QStringLiteral(", "))));
    QVERIFY2(wideCombos.isEmpty(), qPrintable(wideCombos.join(QStringLiteral(", "))));
    qDeleteAll(windows);
}

QTEST_MAIN(TstScreenFit)
#include "tst_screenfit.moc"
