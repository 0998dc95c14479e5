// Where the dialogs open: centred on the screen's available area or on their owner's frame,
// moved into the screen where they would leave it, title bar first; and their frame, a title bar
// without window buttons. (The frames that a window manager draws are checked on a real desktop
// by tests/desktop/tst_desktopfit.)
#include "widgets/DialogFrame.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

// Checks where DialogFrame places dialogs, both through the pure computation and on shown windows,
// and the window flags it sets.
class TestDialogFrame : public QObject {
    Q_OBJECT
private slots:
    void centred_data();
    void centred();
    void screenCentre();
    void overOwner();
    void overHiddenOwnerTakesTheScreen();
    void noWindowButtons();
};

void TestDialogFrame::centred_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("over");
    QTest::addColumn<QRect>("expected");
    // The same screen as the one passed to centred() below, so every expected rectangle is
    // measured in these coordinates.
    const QRect screen(0, 0, 1366, 740);
    // The frame is centred in `over`: x = (1366 - 300) / 2 = 533 and y = (740 - 200) / 2 = 270.
    QTest::newRow("on the screen") << QSize(300, 200) << screen << QRect(533, 270, 300, 200);
    // On an owner: x = 20 + (900 - 300) / 2 = 320 and y = 40 + (600 - 200) / 2 = 240.
    QTest::newRow("on an owner") << QSize(300, 200) << QRect(20, 40, 900, 600) << QRect(320, 240, 300, 200);
    // Centring first gives x = 1200 + (160 - 300) / 2 = 1130 and y = -10. The right edge at 1430
    // passes 1366, so x moves back to 1066, and the negative y moves down to 0.
    QTest::newRow("past the right edge") << QSize(300, 200) << QRect(1200, 40, 160, 100) << QRect(1066, 0, 300, 200);
    QTest::newRow("past the bottom") << QSize(300, 200) << QRect(100, 650, 100, 100) << QRect(0, 540, 300, 200);
    QTest::newRow("above the top") << QSize(300, 200) << QRect(400, -300, 100, 100) << QRect(300, 0, 300, 200);
    // Larger than the screen: the title bar and the left edge stay on it.
    QTest::newRow("taller than the screen") << QSize(400, 900) << screen << QRect(483, 0, 400, 900);
    // Centring first gives x = (1366 - 1500) / 2 = -67. That moves to 0 so the left edge stays on
    // screen, while y = 220 is kept. Likewise, a frame 900 tall gets y 0.
    QTest::newRow("wider than the screen") << QSize(1500, 300) << screen << QRect(0, 220, 1500, 300);
}

void TestDialogFrame::centred()
{
    QFETCH(QSize, frame);
    QFETCH(QRect, over);
    QFETCH(QRect, expected);
    QCOMPARE(DialogFrame::centred(frame, over, QRect(0, 0, 1366, 740)), expected);
}

namespace {
// Builds a dialog of fixed content (a 200 by 100 filler) and hands it to DialogFrame::fixed with
// the given placement.
QDialog *dialog(QWidget *owner, DialogFrame::Place place)
{
    auto *d = new QDialog(owner);
    auto *v = new QVBoxLayout(d);
    auto *filler = new QWidget(d);
    filler->setFixedSize(200, 100);
    v->addWidget(filler);
    DialogFrame::fixed(d, QStringLiteral(" Prova"), place);
    return d;
}

// Measures the window's frame geometry, which includes any decoration the window manager draws, so
// centres are compared frame to frame. It needs a window handle, so call it only after the widget
// has been shown.
QRect frameOf(QWidget *w) { return w->windowHandle()->frameGeometry(); }
}  // namespace

void TestDialogFrame::screenCentre()
{
    QWidget owner;
    owner.setGeometry(10, 10, 300, 200);
    owner.show();
    std::unique_ptr<QDialog> d(dialog(&owner, DialogFrame::Place::ScreenCentre));
    // Every showing, also after the dialog has been moved.
    for (int i = 0; i < 2; ++i) {
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        QCOMPARE(frameOf(d.get()).center(), QGuiApplication::primaryScreen()->availableGeometry().center());
        d->hide();
        // Moving the hidden dialog to the corner checks that the second showing centres it again
        // rather than keeping the moved place.
        d->move(0, 0);
    }
}

void TestDialogFrame::overOwner()
{
    QWidget owner;
    owner.setGeometry(30, 40, 500, 400);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    std::unique_ptr<QDialog> d(dialog(&owner, DialogFrame::Place::OverOwner));
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    // Makes sure the owner is not already centred on the screen, so the next comparison cannot
    // pass by coincidence.
    QVERIFY(frameOf(&owner).center() != QGuiApplication::primaryScreen()->availableGeometry().center());
    QCOMPARE(frameOf(d.get()).center(), frameOf(&owner).center());
}

void TestDialogFrame::overHiddenOwnerTakesTheScreen()
{
    QWidget owner;
    owner.setGeometry(30, 40, 500, 400);
    // The owner is never shown here, so the dialog falls back to the screen's centre.
    std::unique_ptr<QDialog> d(dialog(&owner, DialogFrame::Place::OverOwner));
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    QCOMPARE(frameOf(d.get()).center(), QGuiApplication::primaryScreen()->availableGeometry().center());
}

void TestDialogFrame::noWindowButtons()
{
    std::unique_ptr<QDialog> d(dialog(nullptr, DialogFrame::Place::ScreenCentre));
    // Masking to these four flags checks that customize and title are set while the minimize,
    // maximize and close buttons are off.
    QCOMPARE(d->windowFlags() & (Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint |
                                 Qt::WindowCloseButtonHint),
             Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Removing the buttons keeps the window type itself unchanged.
    QCOMPARE(DialogFrame::withoutWindowButtons(Qt::Window) & Qt::WindowType_Mask, Qt::Window);
    QVERIFY(!(DialogFrame::withoutWindowButtons(Qt::Window) & Qt::WindowCloseButtonHint));
}

QTEST_MAIN(TestDialogFrame)
#include "tst_dialogframe.moc"
