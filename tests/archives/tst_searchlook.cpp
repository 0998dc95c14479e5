// How the contacts search window looks: its black-to-white gradient shows as a gradient through
// the panels, which reach the window's edges: no band of the bare dark gradient runs around them.
#include "ContactsFixture.h"
#include "archives/contacts/ContactsWindows.h"

#include <QImage>
#include <QTest>

namespace {
int grey(QRgb c) { return qGray(c); }
}  // namespace

class TstSearchLook : public QObject {
    Q_OBJECT
private slots:
    void gradientShowsThroughThePanels();
};

void TstSearchLook::gradientShowsThroughThePanels()
{
    TestSupport::Fixture fx;
    QVERIFY(ContactsFixture::contactsWindow());
    QImage shot;
    QRect panel;
    fx.rec->modalScripts.enqueue([&](QWidget *w) {
        QWidget *p = w->findChild<QWidget *>(QStringLiteral("panAvvio"));
        QVERIFY(p && p->isVisible());
        panel = p->geometry();
        shot = w->grab().toImage();
    });
    ContactsWindows::openSearch(nullptr, QStringLiteral("clienti"));
    QVERIFY(!shot.isNull());

    // No rim of the bare gradient: the panel starts at the window's edges.
    QVERIFY2(panel.top() == 0 && panel.left() == 0 && panel.right() == shot.width() - 1,
             qPrintable(QStringLiteral("%1,%2 %3").arg(panel.left()).arg(panel.top()).arg(panel.width())));
    const int x = 3;  // beside the panel's texts, inside the panel
    const int top = grey(shot.pixel(panel.left() + x, panel.top() + 2));
    const int middle = grey(shot.pixel(panel.left() + x, panel.center().y()));
    const int bottom = grey(shot.pixel(panel.left() + x, panel.bottom() - 2));
    // Dark enough at the top to see the gradient, light enough for black text; white below.
    QVERIFY2(top > 110 && top < 190, qPrintable(QString::number(top)));
    QVERIFY2(middle > top + 20 && bottom > middle + 20, qPrintable(QStringLiteral("%1 %2 %3").arg(top).arg(middle).arg(bottom)));
    QVERIFY2(bottom > 235, qPrintable(QString::number(bottom)));
    // The window's top corners are the panel's veiled gradient, not a dark band.
    QVERIFY2(grey(shot.pixel(1, 1)) > 110, qPrintable(QString::number(grey(shot.pixel(1, 1)))));
    QVERIFY2(grey(shot.pixel(shot.width() - 2, 1)) > 110, qPrintable(QString::number(grey(shot.pixel(shot.width() - 2, 1)))));
    QVERIFY(grey(shot.pixel(1, shot.height() - 2)) > 225);
}

QTEST_MAIN(TstSearchLook)
#include "tst_searchlook.moc"
