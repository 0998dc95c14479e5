// The program-wide set-up of the look (Look::setUpApplication): the keys of focused buttons, Qt's
// own texts in Italian, the metric-compatible fonts; and the pictures and highlight the windows
// share.

#include "support/TestSupport.h"
#include "widgets/DialogFrame.h"
#include "widgets/FieldRules.h"
#include "widgets/Look.h"
#include "widgets/Pictures.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace {

void showActive(QWidget *w)
{
    w->show();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// A window with a field and two buttons: a plain window, or a dialog whose buttons come from
// the dialogs' own button maker.
struct Form {
    std::unique_ptr<QWidget> window;
    QLineEdit *field = nullptr;
    QPushButton *first = nullptr;
    QPushButton *second = nullptr;

    explicit Form(bool dialog)
    {
        window.reset(dialog ? new QDialog : new QWidget);
        auto *v = new QVBoxLayout(window.get());
        field = new QLineEdit(window.get());
        v->addWidget(field);
        if (dialog) {
            first = DialogFrame::button(window.get(), QStringLiteral("first"), QStringLiteral("Primo"));
            second = DialogFrame::button(window.get(), QStringLiteral("second"), QStringLiteral("Secondo"));
        } else {
            first = new QPushButton(QStringLiteral("Primo"), window.get());
            second = new QPushButton(QStringLiteral("Secondo"), window.get());
        }
        v->addWidget(first);
        v->addWidget(second);
    }
};

// The texts of the buttons of the message box that `ask` shows, read while it is on screen;
// the box is then closed with its Escape button.
QStringList buttonTexts(const std::function<void()> &ask)
{
    QStringList texts;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton *b : box->buttons())
            texts.append(b->text().remove(QLatin1Char('&')));
        box->done(QMessageBox::Cancel);
    });
    ask();
    texts.sort();
    return texts;
}

}  // namespace

class TstLook : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void focusedButtonAnswersReturn_data();
    void focusedButtonAnswersReturn();
    void buttonWithItsOwnEnterRule();
    void returnInFieldPressesNoButton();
    void focusedButtonLooksFocused_data();
    void focusedButtonLooksFocused();
    void italianStandardButtons_data();
    void italianStandardButtons();
    void metricCompatibleFonts_data();
    void metricCompatibleFonts();
    void focusHighlightGradient();
    void roundPicturesAreNotCut_data();
    void roundPicturesAreNotCut();
};

void TstLook::initTestCase() { Look::setUpApplication(); }

// A button that the program gives the focus (Return in the field before it, no Tab key) is drawn
// otherwise than when it has none, as one reached by Tab is.
void TstLook::focusedButtonLooksFocused_data()
{
    QTest::addColumn<bool>("byTab");
    QTest::newRow("focus moved by the program") << false;
    QTest::newRow("focus moved by Tab") << true;
}

void TstLook::focusedButtonLooksFocused()
{
    QFETCH(bool, byTab);
    QWidget w;
    auto *field = new QLineEdit(&w);
    auto *button = DialogFrame::button(&w, QStringLiteral("btnApri"), QStringLiteral("Apri"));
    auto *v = new QVBoxLayout(&w);
    v->addWidget(field);
    v->addWidget(button);
    FieldRules::enterMovesTo(field, button);
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    field->setFocus();
    const QImage before = button->grab().toImage();
    if (byTab)
        QTest::keyClick(field, Qt::Key_Tab);
    else
        QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(button->hasFocus());
    QVERIFY(button->grab().toImage() != before);
}

void TstLook::focusedButtonAnswersReturn_data()
{
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("clicks");
    QTest::newRow("window, Return") << false << int(Qt::Key_Return) << int(Qt::NoModifier) << 1;
    QTest::newRow("window, keypad Enter") << false << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
    QTest::newRow("window, Space") << false << int(Qt::Key_Space) << int(Qt::NoModifier) << 1;
    QTest::newRow("dialog, Return") << true << int(Qt::Key_Return) << int(Qt::NoModifier) << 1;
    QTest::newRow("dialog, keypad Enter") << true << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
    QTest::newRow("window, Ctrl+Return") << false << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0;
    QTest::newRow("window, a letter") << false << int(Qt::Key_A) << int(Qt::NoModifier) << 0;
}

void TstLook::focusedButtonAnswersReturn()
{
    QFETCH(bool, dialog);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, clicks);
    TestSupport::Fixture fx;
    Form f(dialog);
    showActive(f.window.get());
    QSignalSpy first(f.first, &QPushButton::clicked);
    QSignalSpy second(f.second, &QPushButton::clicked);
    f.second->setFocus();
    QTest::keyClick(f.second, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(second.count(), clicks);
    QCOMPARE(first.count(), 0);  // only the focused button answers
}

void TstLook::buttonWithItsOwnEnterRule()
{
    // A button in an Enter chain moves the focus on, as its window says, and is not pressed.
    TestSupport::Fixture fx;
    Form f(false);
    FieldRules::enterMovesTo(f.first, f.field);
    showActive(f.window.get());
    QSignalSpy first(f.first, &QPushButton::clicked);
    f.first->setFocus();
    QTest::keyClick(f.first, Qt::Key_Return);
    QCOMPARE(first.count(), 0);
    QCOMPARE(QApplication::focusWidget(), f.field);
}

void TstLook::returnInFieldPressesNoButton()
{
    TestSupport::Fixture fx;
    Form f(true);
    showActive(f.window.get());
    QVERIFY(!f.first->autoDefault() && !f.first->isDefault());
    QVERIFY(!f.second->autoDefault() && !f.second->isDefault());
    QSignalSpy first(f.first, &QPushButton::clicked);
    QSignalSpy second(f.second, &QPushButton::clicked);
    f.field->setFocus();
    QTest::keyClick(f.field, Qt::Key_Return);
    QTest::keyClick(f.field, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(first.count(), 0);
    QCOMPARE(second.count(), 0);
    QVERIFY(f.window->isVisible());
}

void TstLook::italianStandardButtons_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("warning") << int(Platform::MsgKind::Warning) << QStringList{"Annulla", "OK"};
    QTest::newRow("error") << int(Platform::MsgKind::Error) << QStringList{"Annulla", "OK"};
    QTest::newRow("question") << int(Platform::MsgKind::Question) << QStringList{"No", QString::fromUtf8("Sì")};
}

void TstLook::italianStandardButtons()
{
    QFETCH(int, kind);
    QFETCH(QStringList, buttons);
    // The desktop's own message box, as the program shows it.
    Platform::DesktopServices desktop;
    const QStringList seen = buttonTexts(
        [&] { desktop.message(nullptr, Platform::MsgKind(kind), QStringLiteral("Attenzione: prova.")); });
    QCOMPARE(seen, buttons);
}

void TstLook::metricCompatibleFonts_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Arial") << "Arial" << "Liberation Sans";
    QTest::newRow("Times New Roman") << "Times New Roman" << "Liberation Serif";
    QTest::newRow("Courier New") << "Courier New" << "Liberation Mono";
}

void TstLook::metricCompatibleFonts()
{
    QFETCH(QString, family);
    QFETCH(QString, shown);
    if (QFontDatabase::hasFamily(family))
        QSKIP("the family itself is installed here");
    QVERIFY2(QFontDatabase::hasFamily(shown), "fonts-liberation is not installed (tools/deps.sh)");
    // The windows' fonts and a font named directly (the reports') alike.
    QCOMPARE(QFontInfo(Look::font(family, 12)).family(), shown);
    QCOMPARE(QFontInfo(Look::font(family, 12, true)).family(), shown);
    QFont named(family);
    named.setPointSize(10);
    QCOMPARE(QFontInfo(named).family(), shown);
    QCOMPARE(QFont::substitutes(family).value(0).toLower(), shown.toLower());  // Qt keeps them in lower case
}

void TstLook::focusHighlightGradient()
{
    TestSupport::Fixture fx;
    QWidget w;
    w.resize(400, 200);
    auto *field = new QLineEdit(&w);
    field->setGeometry(40, 40, 300, 30);
    auto *other = new QLineEdit(&w);
    other->setGeometry(40, 120, 300, 30);
    QFrame *eff = FieldRules::focusHighlight(field, QStringLiteral("effCampo"));
    showActive(&w);
    other->setFocus();
    QVERIFY(!eff->isVisible());
    QTest::mouseClick(field, Qt::LeftButton);
    QVERIFY(eff->isVisible());
    QCOMPARE(eff->geometry(), field->geometry().adjusted(-4, -4, 4, 4));

    // Filled yellow; its border runs from yellow at the top to white at the bottom.
    const QImage img = eff->grab().toImage();
    const int mx = img.width() / 2, my = img.height() / 2;
    const QColor yellow(0xFF, 0xFF, 0x00);
    QCOMPARE(QColor(img.pixel(3, my)), yellow);              // the fill, beside the field
    const QColor top = img.pixel(mx, 0);
    QVERIFY2(top.red() == 255 && top.green() == 255 && top.blue() < 16, qPrintable(top.name()));  // yellow at the top
    const QColor bottom = img.pixel(mx, img.height() - 1);
    QVERIFY2(bottom.blue() > 230, qPrintable(bottom.name()));  // near white at the bottom
    const QColor side = img.pixel(0, my);
    QVERIFY2(side.blue() > 60 && side.blue() < 200, qPrintable(side.name()));  // in between halfway

    other->setFocus();
    QVERIFY(!eff->isVisible());
}

void TstLook::roundPicturesAreNotCut_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("size");
    QTest::newRow("logo of the credits box") << "logo" << 160;  // ShellPictures::splash draws it so
    QTest::newRow("logo of the about box") << "logo" << 140;
    QTest::newRow("logo of the gate") << "logo" << 70;
    QTest::newRow("round command of the start menu") << "round" << 56;
    QTest::newRow("large round command") << "round" << 120;
}

void TstLook::roundPicturesAreNotCut()
{
    QFETCH(QString, which);
    QFETCH(int, size);
    const QImage img = (which == "logo" ? ShellPictures::logo(size)
                                        : ShellPictures::roundCommand(QStringLiteral("i"), Qt::blue, size))
                           .pixmap()
                           .toImage()
                           .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(img.size(), QSize(size, size));
    // Nothing of the circle touches the picture's edge: its outline is whole.
    for (int i = 0; i < size; ++i)
        for (const QPoint p : {QPoint(i, 0), QPoint(i, size - 1), QPoint(0, i), QPoint(size - 1, i)})
            QVERIFY2(qAlpha(img.pixel(p)) == 0, qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
    // And the outline is there, just inside the edge, at the middle of each side.
    const int half = size / 2;
    for (const QPoint p : {QPoint(half, 1), QPoint(half, size - 2), QPoint(1, half), QPoint(size - 2, half)})
        QVERIFY2(qAlpha(img.pixel(p)) > 100, qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
}

QTEST_MAIN(TstLook)
#include "tst_look.moc"
