#include "widgets/Look.h"

#include <QEvent>
#include <QFontDatabase>
#include <QSet>
#include <QGuiApplication>
#include <QScreen>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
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
        const QString fallback = mono ? QStringLiteral("Liberation Mono") : QStringLiteral("DejaVu Sans");
        use = installed.contains(fallback) ? fallback : QString();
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

void textColour(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

}  // namespace Look
