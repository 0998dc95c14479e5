#include "widgets/Look.h"

#include "widgets/FieldRules.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QStyleOption>
#include <QPushButton>
#include <QSet>
#include <QGuiApplication>
#include <QScreen>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QToolButton>
#include <QTranslator>
#include <QWidget>

namespace Look {

namespace {
class GradientPainter : public QObject {
public:
    GradientPainter(QWidget *w, QColor top, QColor bottom) : QObject(w), m_top(top), m_bottom(bottom) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            auto *w = static_cast<QWidget *>(o);
            QPainter p(w);
            QLinearGradient g(0, 0, 0, w->height());
            g.setColorAt(0, m_top);
            g.setColorAt(1, m_bottom);
            p.fillRect(w->rect(), g);
        }
        return false;
    }

private:
    QColor m_top, m_bottom;
};

// The families the windows and reports name, each with the installed family that has the same
// metrics: a text set in the substitute takes the room it would take in the original.
struct Substitute {
    const char *family;
    const char *metricTwin;
};
constexpr Substitute kSubstitutes[] = {
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
};

// Presses the focused push button on Return and Enter, as Space does. It watches the whole
// application, so every window's buttons answer alike, also those made later.
class ButtonKeys : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
            return false;
        if (k->modifiers() & ~Qt::KeypadModifier)
            return false;
        auto *b = qobject_cast<QAbstractButton *>(o);
        if (!b || !(qobject_cast<QPushButton *>(b) || qobject_cast<QToolButton *>(b)))
            return false;
        if (!b->hasFocus() || !b->isEnabled() || FieldRules::hasEnterRule(b))
            return false;
        if (!k->isAutoRepeat())
            b->click();
        return true;
    }
};
// Draws a focused button as focused however it got the focus. The platform's style marks the
// focus of a button only once the Tab key has moved it, while the program also moves the focus
// by its own rules (Return in a field onto the button that follows it), after which the button
// answers Return and must look it.
class FocusShown : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement e, const QStyleOption *o, QPainter *p, const QWidget *w) const override
    {
        QProxyStyle::drawPrimitive(e, marked(o, w), p, w);
    }
    void drawControl(ControlElement e, const QStyleOption *o, QPainter *p, const QWidget *w) const override
    {
        QProxyStyle::drawControl(e, marked(o, w), p, w);
    }

private:
    // The option of a focused button with the keyboard's focus mark on it; other options as given.
    static const QStyleOption *marked(const QStyleOption *o, const QWidget *w)
    {
        if (o && (o->state & State_HasFocus) && qobject_cast<const QAbstractButton *>(w))
            const_cast<QStyleOption *>(o)->state |= State_KeyboardFocusChange;
        return o;
    }
};

}  // namespace

void gradient(QWidget *w, const QColor &top, const QColor &bottom)
{
    w->installEventFilter(new GradientPainter(w, top, bottom));
}

void solid(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QFont font(const QString &family, int pointSize, bool bold)
{
    // Which families are installed is asked once; a missing family is replaced by its fallback
    // at once, so that no window pays for looking it up again when it draws its text.
    static const QSet<QString> installed = [] {
        const QStringList all = QFontDatabase::families();
        return QSet<QString>(all.begin(), all.end());
    }();
    const bool mono = family.contains(QLatin1String("Courier"), Qt::CaseInsensitive);
    QString use = family;
    if (!installed.contains(family)) {
        QStringList candidates;
        for (const Substitute &s : kSubstitutes)
            if (family.compare(QLatin1String(s.family), Qt::CaseInsensitive) == 0)
                candidates.append(QString::fromLatin1(s.metricTwin));
        candidates.append(mono ? QStringLiteral("Liberation Mono") : QStringLiteral("DejaVu Sans"));
        use.clear();
        for (const QString &c : candidates)
            if (installed.contains(c)) {
                use = c;
                break;
            }
    }
    QFont f = use.isEmpty() ? QFont() : QFont(use);
    f.setPointSize(pointSize);
    f.setBold(bold);
    f.setStyleHint(mono ? QFont::TypeWriter : QFont::SansSerif);
    if (mono)
        f.setFixedPitch(true);
    return f;
}

void maximised(QWidget *w)
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        w->setGeometry(screen->availableGeometry());
    w->setWindowState(w->windowState() | Qt::WindowMaximized);
}

QFrame *centredPanel(QWidget *window, int width)
{
    auto *outer = new QGridLayout(window);
    auto *panel = new QFrame(window);
    panel->setObjectName(QStringLiteral("panContainer"));
    panel->setFixedWidth(width);
    panel->setFrameShape(QFrame::StyledPanel);
    solid(panel, Qt::white);
    outer->addWidget(panel, 0, 0, Qt::AlignCenter);
    return panel;
}

void textColour(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

void substituteFonts()
{
    for (const Substitute &s : kSubstitutes) {
        const QString family = QString::fromLatin1(s.family);
        const QString twin = QString::fromLatin1(s.metricTwin);
        // The twin goes first, ahead of any substitute set before (Qt keeps them lower-cased).
        QStringList list{twin};
        for (const QString &other : QFont::substitutes(family))
            if (other.compare(twin, Qt::CaseInsensitive) != 0)
                list.append(other);
        QFont::removeSubstitutions(family);
        QFont::insertSubstitutions(family, list);
    }
}

bool installItalian()
{
    static QTranslator *installedTranslator = nullptr;
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    QLocale::setDefault(italian);
    if (installedTranslator)
        return true;
    auto *t = new QTranslator(QCoreApplication::instance());
    if (!t->load(italian, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    installedTranslator = t;
    return true;
}

void installButtonKeys()
{
    static QObject *filter = nullptr;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new ButtonKeys(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

void setUpApplication()
{
    if (!installItalian())
        qWarning("Qt's Italian translation (qtbase_it) is not installed: Qt's own texts stay in English");
    substituteFonts();
    installButtonKeys();
    showButtonFocus();
}

void showButtonFocus()
{
    if (!dynamic_cast<FocusShown *>(QApplication::style()))
        QApplication::setStyle(new FocusShown);
}

}  // namespace Look
