// Every window of the program, shown on a real desktop of 1366x768 pixels with a window manager
// (tests/desktop/on-desktop.sh starts both), fits the screen as a user sees it: the window with
// its frame lies inside the screen's available area, no panel needs a scroll bar, no component
// is cut by the screen or by its parent, every command and button is whole, a field label takes
// at most two lines, every label's text fits its box in width and height, the fields are wide enough for the values they hold (a tax code, a date, an
// amount), and the window manager offers no minimise or maximise command on a window that has no
// such buttons. Switching the sections of the projects window moves nothing but the section.
// Every window that is not maximised opens with its frame, title bar included, centred on the
// screen's available area or on the frame of the window that opens it, as the window asks.
// A window without window buttons offers none, not even closing (the camera window keeps closing
// and minimising).
// The test runs under fluxbox and under openbox, whose frames differ (VELMORA_DESKTOP_WM names the
// one running); the window buttons are checked under fluxbox only, which takes them from the
// window's hints.
// The deadlines window's two panels show their contents in one box at one place.
//
// VELMORA_DESKTOP_SHOTS=folder keeps a picture of the screen for every window checked.
#include "support/TestSupport.h"

#include "app/startup/Startup.h"
#include "platform/FakeCamera.h"
#include "platform/WindowRegistry.h"
#include "widgets/ClickImage.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

namespace {

QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The window manager that frames the windows (on-desktop.sh names it).
QString windowManager() { return qEnvironmentVariable("VELMORA_DESKTOP_WM", QStringLiteral("fluxbox")); }

// The window's frame as the window manager has it now (QWidget::frameGeometry() learns a frame
// only when the window moves after being framed, and a window placed before it shows does not).
QRect frameOf(QWidget *w) { return w->windowHandle() ? w->windowHandle()->frameGeometry() : w->frameGeometry(); }

// Waits until the window manager has framed and placed the window and its size has settled.
void settle(QWidget *w)
{
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QRect last;
    int still = 0;
    for (int i = 0; i < 60 && still < 4; ++i) {
        QTest::qWait(25);
        const QRect now = frameOf(w);
        still = now == last && now != w->geometry() ? still + 1 : 0;
        last = now;
    }
}

// Whether `w` lies inside a widget whose children scroll or are drawn by it (lists, grids, memos,
// the calendar, a combo's parts): those are laid out by their owner, not by the window.
bool insideScrolledContent(const QWidget *w, const QWidget *top)
{
    for (const QWidget *p = w->parentWidget(); p && p != top; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractItemView *>(p) || qobject_cast<const QPlainTextEdit *>(p) ||
            qobject_cast<const QTextEdit *>(p) || qobject_cast<const QCalendarWidget *>(p) ||
            qobject_cast<const QComboBox *>(p))
            return true;
    }
    return false;
}

// The value a field must show whole, or empty where there is no such rule.
QString sampleValue(const QLineEdit *e)
{
    const QString name = e->objectName();
    if (name.contains(QLatin1String("CodFisc")))
        return QStringLiteral("RSSMRA85T10A562S");
    if (name.startsWith(QLatin1String("txtData")))
        return QStringLiteral("15/12/2024");
    if (e->text() == QLatin1String("0,00"))  // an amount field shows it on a new card
        return QStringLiteral("1234567,89");
    return {};
}

QString where(const QWidget *top, const QWidget *w)
{
    return top->objectName() + QLatin1Char('.') +
           (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
}

// The window manager's allowed actions on the window (_NET_WM_ALLOWED_ACTIONS), as it sets them.
QString allowedActions(QWidget *w)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(w->winId()),
                                          QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
    xprop.waitForFinished(5000);
    return QString::fromLatin1(xprop.readAllStandardOutput());
}

bool maximised(const QWidget *w) { return w->windowState() & Qt::WindowMaximized; }

// What does not fit in the window as it stands on the screen.
QStringList problems(QWidget *top)
{
    QStringList found;
    const QRect screen = available();
    const QRect frame = frameOf(top);
    if (!screen.contains(frame))
        found << QStringLiteral("%1 frame %2,%3 %4x%5 leaves the screen")
                     .arg(top->objectName())
                     .arg(frame.x())
                     .arg(frame.y())
                     .arg(frame.width())
                     .arg(frame.height());

    for (QScrollArea *area : top->findChildren<QScrollArea *>()) {
        if (!area->isVisible())
            continue;
        if (area->horizontalScrollBar()->isVisible())
            found << where(top, area) + QStringLiteral(" has a horizontal scroll bar");
        if (area->verticalScrollBar()->isVisible())
            found << where(top, area) + QStringLiteral(" has a vertical scroll bar");
    }

    for (QWidget *w : top->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->isWindow() || w->size().isEmpty() || insideScrolledContent(w, top))
            continue;
        if (qobject_cast<QScrollBar *>(w))
            continue;
        const QWidget *parent = w->parentWidget();
        // A scroll area's content is its own business: a content larger than its view shows
        // up as a scroll bar above.
        const bool scrolled = parent && parent->parentWidget() &&
                              qobject_cast<const QScrollArea *>(parent->parentWidget()) &&
                              static_cast<const QScrollArea *>(parent->parentWidget())->viewport() == parent;
        if (parent && !scrolled && !parent->rect().contains(w->geometry()))
            found << where(top, w) + QStringLiteral(" is cut by %1").arg(where(top, parent));
        const QRect global(w->mapToGlobal(QPoint(0, 0)), w->size());
        if (!scrolled && !screen.contains(global))
            found << where(top, w) + QStringLiteral(" leaves the screen");

        if (qobject_cast<ClickImage *>(w) || qobject_cast<QAbstractButton *>(w)) {
            const QSize need = w->minimumSizeHint();
            if (w->width() < need.width() || w->height() < need.height())
                found << where(top, w) + QStringLiteral(" is not whole (%1x%2 of %3x%4)")
                                             .arg(w->width())
                                             .arg(w->height())
                                             .arg(need.width())
                                             .arg(need.height());
        }
        if (auto *l = qobject_cast<QLabel *>(w); l && l->wordWrap() && !l->text().isEmpty() &&
                                                  top->findChild<QWidget *>(QStringLiteral("panContainer")) &&
                                                  top->findChild<QWidget *>(QStringLiteral("panContainer"))->isAncestorOf(l)) {
            const int lines = l->heightForWidth(l->contentsRect().width()) / l->fontMetrics().lineSpacing();
            if (lines > 2)
                found << where(top, l) + QStringLiteral(" \"%1\" takes %2 lines").arg(l->text()).arg(lines);
        }
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            const QString value = sampleValue(e);
            const int need = e->fontMetrics().horizontalAdvance(value);
            if (!value.isEmpty() && TestSupport::textRoom(e) < need)
                found << where(top, e) + QStringLiteral(" shows %1 of the %2 pixels of \"%3\"")
                                             .arg(TestSupport::textRoom(e))
                                             .arg(need)
                                             .arg(value);
        }
    }

    // A window that the program does not open maximised has no minimise or maximise command;
    // the camera window alone keeps its minimise button. Only fluxbox takes the buttons from the
    // window's hints (openbox offers its own whatever a window asks).
    if (!maximised(top) && windowManager() == QLatin1String("fluxbox")) {
        const QString actions = allowedActions(top);
        if (actions.contains(QLatin1String("MAXIMIZE")))
            found << top->objectName() + QStringLiteral(" can be maximised");
        if (actions.contains(QLatin1String("MINIMIZE")) && top->objectName() != QLatin1String("frmWebCam"))
            found << top->objectName() + QStringLiteral(" can be minimised");
    }
    return found;
}

// Every label whose text does not fit its box, in width or in height: a wrapped label needs the
// height of its lines at its width, any other the size of its text.
QStringList labelProblems(QWidget *top)
{
    QStringList found;
    for (QLabel *l : top->findChildren<QLabel *>()) {
        if (!l->isVisible() || l->text().isEmpty() || insideScrolledContent(l, top))
            continue;
        const QRect room = l->contentsRect();
        const QSize need = l->wordWrap() ? QSize(0, l->heightForWidth(l->width()) - (l->height() - room.height()))
                                         : l->sizeHint() - (l->size() - room.size());
        if (need.width() > room.width() || need.height() > room.height())
            found << where(top, l) + QStringLiteral(" \"%1\" needs %2x%3 in a box of %4x%5")
                                         .arg(l->text())
                                         .arg(need.width())
                                         .arg(need.height())
                                         .arg(room.width())
                                         .arg(room.height());
    }
    return found;
}

void keepShot(const QString &name)
{
    const QString folder = qEnvironmentVariable("VELMORA_DESKTOP_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QGuiApplication::primaryScreen()->grabWindow(0).save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// The places of the command pictures of a window, by name.
QMap<QString, QRect> commandPlaces(QWidget *w)
{
    QMap<QString, QRect> places;
    for (ClickImage *c : w->findChildren<ClickImage *>())
        if (c->isVisible() && c->objectName().startsWith(QLatin1String("cmd")))
            places.insert(c->objectName(), QRect(c->mapToGlobal(QPoint(0, 0)), c->size()));
    return places;
}

// Where a window stands against the rectangle it is centred on, its frame included: empty when
// the middle of its frame lies within two pixels of the middle of `over`, or, where a frame so
// centred would leave the screen's available area, when it lies inside that area instead.
QString placement(QWidget *w, const QRect &over)
{
    const QRect frame = frameOf(w);
    QRect centred(QPoint(0, 0), frame.size());
    centred.moveCenter(over.center());
    const QPoint off = frame.center() - over.center();
    if (available().contains(centred) ? qAbs(off.x()) <= 2 && qAbs(off.y()) <= 2 : available().contains(frame))
        return {};
    return QStringLiteral("%1 frame %2,%3 %4x%5: its middle lies %6,%7 from the middle of %8,%9 %10x%11")
        .arg(w->objectName())
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(off.x())
        .arg(off.y())
        .arg(over.x())
        .arg(over.y())
        .arg(over.width())
        .arg(over.height());
}

enum class Where { Screen, Caller };

}  // namespace

Q_DECLARE_METATYPE(Where)

class TstDesktopFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyWindowFits();
    void projectSectionsKeepTheCommandsInPlace();
    void everyWindowOpensCentredOnTheScreen();
    void secondaryWindowsOpenWhereTheirCallerPutsThem_data();
    void secondaryWindowsOpenWhereTheirCallerPutsThem();
    void windowsWithoutButtonsOfferNone();
    void deadlinePanelsTakeOnePlace();

private:
    std::unique_ptr<TestSupport::Fixture> m_fx;
    QList<QWidget *> m_windows;
    QStringList m_problems;
    void check(QWidget *w, const QString &state);
};

void TstDesktopFit::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1366, 768));
    m_fx = std::make_unique<TestSupport::Fixture>();
    m_windows = WindowRegistry::createAll(Startup::creationOrder());
    QVERIFY(m_windows.size() >= 70);
}

void TstDesktopFit::check(QWidget *w, const QString &state)
{
    settle(w);
    keepShot(state.isEmpty() ? w->objectName() : w->objectName() + QLatin1Char('-') + state);
    for (const QString &p : problems(w) + labelProblems(w))
        m_problems << (state.isEmpty() ? p : p + QStringLiteral(" (") + state + QLatin1Char(')'));
}

void TstDesktopFit::everyWindowFits()
{
    for (QWidget *w : std::as_const(m_windows)) {
        w->show();
        check(w, QString());
        // The deadlines window: its record panel, once a year is opened.
        if (auto *year = w->findChild<QLineEdit *>(QStringLiteral("txtAnno")); year && year->isVisible() &&
                                                                                 w->objectName() == QLatin1String("frmScadenzario")) {
            year->setText(QStringLiteral("2024"));
            TestSupport::click(w->findChild<QWidget *>(QStringLiteral("btnApri")));
            check(w, QStringLiteral("anno"));
        }
        // A search window: its results panel, after a search.
        if (auto *search = w->findChild<QAbstractButton *>(QStringLiteral("btnCerca")); search && search->isVisible()) {
            TestSupport::click(search);
            check(w, QStringLiteral("risultati"));
        }
        // The projects window: each of its sections.
        if (w->objectName() == QLatin1String("frmReferti")) {
            for (const char *page : {"Partecipanti", "Materiali", "Registro", "Costi", "Descrizione"}) {
                TestSupport::click(w->findChild<QWidget *>(QStringLiteral("btn%1_A").arg(QLatin1String(page))));
                check(w, QString::fromLatin1(page));
            }
        }
        w->hide();
        QTest::qWait(20);
    }
    for (const QString &p : std::as_const(m_problems))
        qWarning("%s", qPrintable(p));
    QVERIFY2(m_problems.isEmpty(), qPrintable(QStringLiteral("%1 problems, listed above").arg(m_problems.size())));
}

void TstDesktopFit::projectSectionsKeepTheCommandsInPlace()
{
    QWidget *w = WindowRegistry::find(QStringLiteral("frmReferti"));
    QVERIFY(w);
    w->show();
    settle(w);
    const QMap<QString, QRect> first = commandPlaces(w);
    QVERIFY(first.size() >= 10);
    QWidget *panelArea = nullptr;
    for (const char *page : {"Partecipanti", "Materiali", "Registro", "Costi", "Descrizione"}) {
        auto *tab = w->findChild<QWidget *>(QStringLiteral("btn%1_A").arg(QLatin1String(page)));
        QVERIFY(tab);
        // The real pointer, as a user clicks: the tab must lie where it is drawn.
        QTest::mouseClick(tab, Qt::LeftButton, Qt::NoModifier, tab->rect().center());
        QTest::qWait(50);
        auto *panel = w->findChild<QWidget *>(QStringLiteral("pan") + QLatin1String(page));
        QVERIFY(panel && panel->isVisible());
        QCOMPARE(commandPlaces(w), first);
        // Every section takes the same place.
        if (panelArea)
            QCOMPARE(QRect(panel->mapTo(w, QPoint(0, 0)), panel->size()),
                     QRect(panelArea->mapTo(w, QPoint(0, 0)), panelArea->size()));
        panelArea = panel;
    }
    w->hide();
}

// Every window that the program does not open maximised, shown on its own (the start-up
// instances have no owner), opens with its frame centred on the screen's available area.
void TstDesktopFit::everyWindowOpensCentredOnTheScreen()
{
    QStringList found;
    for (QWidget *w : std::as_const(m_windows)) {
        w->show();
        settle(w);
        if (!maximised(w)) {
            if (const QString p = placement(w, available()); !p.isEmpty())
                found << p;
            if (frameOf(w).top() < available().top())
                found << w->objectName() + QStringLiteral(" has its title bar off the screen");
        }
        w->hide();
        QTest::qWait(20);
    }
    for (const QString &p : std::as_const(found))
        qWarning("%s", qPrintable(p));
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 windows out of place, listed above").arg(found.size())));
}

void TstDesktopFit::secondaryWindowsOpenWhereTheirCallerPutsThem_data()
{
    QTest::addColumn<QString>("caller");
    QTest::addColumn<QString>("command");  // a command to click, or a date field to type in
    QTest::addColumn<QString>("opened");
    QTest::addColumn<Where>("where");
    QTest::newRow("search") << "frmLibri" << "cmdTrova" << "frmTrovaLibri" << Where::Screen;
    QTest::newRow("export") << "frmLibri" << "cmdEsporta" << "frmExpLibri" << Where::Screen;
    QTest::newRow("help") << "frmLibri" << "cmdGuida" << "frmGuida" << Where::Screen;
    QTest::newRow("attachments") << "frmLibri" << "cmdFile" << "frmAllegaCartella" << Where::Screen;
    QTest::newRow("list") << "frmAltri" << "cmdDaCompletare" << "frmDaCompletare" << Where::Screen;
    QTest::newRow("books print") << "frmLibri" << "cmdStampa" << "frmStampaLibro" << Where::Caller;
    QTest::newRow("documents print") << "frmAltri" << "cmdStampa" << "frmStampaAltri" << Where::Caller;
    QTest::newRow("date picker") << "frmLibri" << "txtScadenza" << "frmCalendario" << Where::Caller;
    QTest::newRow("rtf sheet") << "frmBibliografie" << "cmdWord" << "frmCreaRTF" << Where::Caller;
    QTest::newRow("camera") << "frmBolletta" << "btnAcquisisciFoto" << "frmWebCam" << Where::Caller;
    QTest::newRow("bills print") << "frmBolletta" << "btnStampa" << "frmStampaBol" << Where::Caller;
    QTest::newRow("bills preview") << "frmBolletta" << "btnAnteprima" << "frmAnteprimaPrev" << Where::Caller;
}

// A secondary window opened by its caller, created afresh as the program does: centred on the
// screen, or on its caller's frame. The caller stands off the middle of the screen, not
// maximised, so that the two differ.
void TstDesktopFit::secondaryWindowsOpenWhereTheirCallerPutsThem()
{
    QFETCH(QString, caller);
    QFETCH(QString, command);
    QFETCH(QString, opened);
    QFETCH(Where, where);
    Platform::FakeCamera camera;
    QWidget *w = WindowRegistry::find(caller);
    QVERIFY(w);
    w->show();
    settle(w);
    w->setWindowState(Qt::WindowNoState);
    const QRect normal(available().topLeft() + QPoint(20, 40), QSize(900, 600));
    w->setGeometry(normal);
    // The window manager has put the caller where it was asked, in its frame.
    QTRY_COMPARE(w->windowHandle()->geometry(), normal);
    QTRY_COMPARE(frameOf(w), normal.marginsAdded(w->windowHandle()->frameMargins()));
    settle(w);

    QString name;
    QString problem;
    QRect callerFrame;
    m_fx->rec->modalScripts.enqueue([&](QWidget *d) {
        settle(d);
        name = d->objectName();
        callerFrame = frameOf(w);
        problem = placement(d, where == Where::Screen ? available() : callerFrame);
        keepShot(QStringLiteral("%1-over-%2").arg(name, caller));
    });
    QWidget *c = w->findChild<QWidget *>(command);
    QVERIFY(c);
    if (auto *field = qobject_cast<QLineEdit *>(c)) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Space);
    } else {
        TestSupport::click(c);
    }
    m_fx->rec->modalScripts.clear();
    w->hide();
    w->setWindowState(Qt::WindowMaximized);
    QCOMPARE(name, opened);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(where == Where::Screen || callerFrame.center() != available().center());
}

// Under fluxbox, which takes a window's buttons from its hints: a window that the program does
// not open maximised offers no window command (closing included: each closes through its own
// commands); the camera window offers closing and minimising.
void TstDesktopFit::windowsWithoutButtonsOfferNone()
{
    if (windowManager() != QLatin1String("fluxbox"))
        QSKIP("only fluxbox takes a window's buttons from its hints");
    QStringList found;
    bool camera = false;
    for (QWidget *w : std::as_const(m_windows)) {
        w->show();
        settle(w);
        if (!maximised(w)) {
            const QString actions = allowedActions(w);
            if (w->objectName() == QLatin1String("frmWebCam")) {
                camera = true;
                if (!actions.contains(QLatin1String("CLOSE")) || !actions.contains(QLatin1String("MINIMIZE")))
                    found << QStringLiteral("frmWebCam cannot be closed and minimised: ") + actions;
            } else if (actions.contains(QLatin1String("CLOSE"))) {
                found << w->objectName() + QStringLiteral(" offers a close button");
            }
        }
        w->hide();
        QTest::qWait(20);
    }
    for (const QString &p : std::as_const(found))
        qWarning("%s", qPrintable(p));
    QVERIFY(camera);
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 windows, listed above").arg(found.size())));
}

// The deadlines window's two panels show their contents in one box of one size at one place:
// nothing moves when a year opens.
void TstDesktopFit::deadlinePanelsTakeOnePlace()
{
    QWidget *w = WindowRegistry::find(QStringLiteral("frmScadenzario"));
    QVERIFY(w);
    w->show();
    settle(w);
    auto *start = w->findChild<QWidget *>(QStringLiteral("panAvvio"));
    QVERIFY(start && start->isVisible());
    // The start panel's content: the one box on it.
    const QList<QFrame *> boxes = start->findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(boxes.size(), 1);
    const QRect startBox(boxes.first()->mapTo(w, QPoint(0, 0)), boxes.first()->size());

    w->findChild<QLineEdit *>(QStringLiteral("txtAnno"))->setText(QStringLiteral("2024"));
    TestSupport::click(w->findChild<QWidget *>(QStringLiteral("btnApri")));
    settle(w);
    auto *record = w->findChild<QWidget *>(QStringLiteral("panContainer"));
    QVERIFY(record && record->isVisible() && !start->isVisible());
    const QRect recordBox(record->mapTo(w, QPoint(0, 0)), record->size());
    w->hide();
    QCOMPARE(recordBox, startBox);
}

QTEST_MAIN(TstDesktopFit)
#include "tst_desktopfit.moc"
