// Every window of the program, shown on a real desktop of 1366x768 pixels with a window manager
// (tests/desktop/on-desktop.sh starts both), fits the screen as a user sees it: the window with
// its frame lies inside the screen's available area, no panel needs a scroll bar, no component
// is cut by the screen or by its parent, every command and button is whole, a field label takes
// at most two lines, every label's text fits its box in width and height, the fields are wide enough for the values they hold (a tax code, a date, an
// amount), and the window manager offers no minimise or maximise command on a window that has no
// such buttons. Switching the sections of the projects window moves nothing but the section.
//
// VELMORA_DESKTOP_SHOTS=folder keeps a picture of the screen for every window checked.
#include "support/TestSupport.h"

#include "app/startup/Startup.h"
#include "platform/WindowRegistry.h"
#include "widgets/ClickImage.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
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

namespace {

QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Waits until the window manager has framed and placed the window and its size has settled.
void settle(QWidget *w)
{
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QRect last;
    int still = 0;
    for (int i = 0; i < 60 && still < 4; ++i) {
        QTest::qWait(25);
        const QRect now = w->frameGeometry();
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

// The width a line edit has for its text.
int textRoom(const QLineEdit *e)
{
    QStyleOptionFrame o;
    o.initFrom(e);
    o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
    const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e);
    const QMargins m = e->textMargins();
    return r.width() - m.left() - m.right() - 4;  // the edit's own margin of 2 on either side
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
    if (!screen.contains(top->frameGeometry()))
        found << QStringLiteral("%1 frame %2,%3 %4x%5 leaves the screen")
                     .arg(top->objectName())
                     .arg(top->frameGeometry().x())
                     .arg(top->frameGeometry().y())
                     .arg(top->frameGeometry().width())
                     .arg(top->frameGeometry().height());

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
            if (!value.isEmpty() && textRoom(e) < need)
                found << where(top, e) + QStringLiteral(" shows %1 of the %2 pixels of \"%3\"")
                                             .arg(textRoom(e))
                                             .arg(need)
                                             .arg(value);
        }
    }

    // A window that the program does not open maximised has no minimise or maximise command;
    // the camera window alone keeps its minimise button.
    if (!maximised(top)) {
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

}  // namespace

class TstDesktopFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyWindowFits();
    void projectSectionsKeepTheCommandsInPlace();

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

QTEST_MAIN(TstDesktopFit)
#include "tst_desktopfit.moc"
