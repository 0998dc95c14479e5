// How the contacts search window looks: its black-to-white gradient shows as a gradient through
// the panels, without a black band around them.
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

    // A thin rim of the bare gradient at most: just inside the top edge, the panel already.
    QVERIFY2(panel.top() <= 8 && panel.left() <= 8, qPrintable(QStringLiteral("%1,%2").arg(panel.left()).arg(panel.top())));
    const int x = 3;  // beside the panel's texts, inside the panel
    const int top = grey(shot.pixel(panel.left() + x, panel.top() + 2));
    const int middle = grey(shot.pixel(panel.left() + x, panel.center().y()));
    const int bottom = grey(shot.pixel(panel.left() + x, panel.bottom() - 2));
    // Dark enough at the top to see the gradient, light enough for black text; white below.
    QVERIFY2(top > 110 && top < 190, qPrintable(QString::number(top)));
    QVERIFY2(middle > top + 20 && bottom > middle + 20, qPrintable(QStringLiteral("%1 %2 %3").arg(top).arg(middle).arg(bottom)));
    QVERIFY2(bottom > 235, qPrintable(QString::number(bottom)));
    // The rim itself runs from black to white.
    QVERIFY(grey(shot.pixel(1, 1)) < 30);
    QVERIFY(grey(shot.pixel(1, shot.height() - 2)) > 225);
}

QTEST_MAIN(TstSearchLook)
#include "tst_searchlook.moc"
