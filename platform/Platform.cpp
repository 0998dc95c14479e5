#include "platform/Platform.h"
#include "platform/LazyBuild.h"

#include "platform/FileFilter.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QWidget>

namespace Platform {

namespace {
Services *g_current = nullptr;

DesktopServices &desktop()
{
    static DesktopServices d;
    return d;
}

// Watches a window and ends a local event loop when the window is hidden or destroyed.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget *w, QEventLoop *loop) : m_loop(loop) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Hide)
            QMetaObject::invokeMethod(m_loop, "quit", Qt::QueuedConnection);
        return false;
    }

private:
    QEventLoop *m_loop;
};

// Every program that links this layer, the program and each of its tests alike, chooses Qt's
// media backend the same way as its application object is made, before anything can reach Qt
// Multimedia (the camera's devices, above all).
void chooseMediaBackendAtStart() { chooseMediaBackend(); }
Q_COREAPP_STARTUP_FUNCTION(chooseMediaBackendAtStart)
}  // namespace

Services &services() { return g_current ? *g_current : desktop(); }
void setServices(Services *s)
{
    g_current = s;
    Environment::setSource(s);
}

MsgAnswer message(QWidget *parent, MsgKind kind, const QString &text)
{
    return services().message(parent, kind, text);
}
void runModal(QWidget *window)
{
    LazyBuild::now(window);
    services().runModal(window);
}
void terminate() { services().terminate(); }
QDateTime now() { return Environment::now(); }
QString programDir() { return Environment::programDir(); }
QString programFile(const QString &name) { return Environment::programFile(name); }

MsgAnswer DesktopServices::message(QWidget *parent, MsgKind kind, const QString &text)
{
    QMessageBox box(parent);
    box.setText(text);
    box.setWindowTitle(QStringLiteral(" Velmora Pro 3.0"));
    switch (kind) {
    case MsgKind::Warning:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MsgKind::Information:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MsgKind::Error:
        box.setIcon(QMessageBox::Critical);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MsgKind::Question:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MsgKind::Plain:
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    default: return MsgAnswer::Ok;
    }
}

void DesktopServices::runModal(QWidget *window)
{
    if (!window)
        return;
    window->setWindowModality(Qt::ApplicationModal);
    QPointer<QWidget> guard(window);
    QEventLoop loop;
    HideWatcher watcher(window, &loop);
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->show();
    window->raise();
    window->activateWindow();
    if (guard && guard->isVisible())
        loop.exec(QEventLoop::DialogExec);
    if (guard)
        guard->hide();
}

QString DesktopServices::openFileName(QWidget *parent, const QString &title, const QString &filter,
                                      bool *failed)
{
    if (failed)
        *failed = false;
    return QFileDialog::getOpenFileName(parent, title, QString(), qtFileFilter(filter));
}

QString DesktopServices::saveFileName(QWidget *parent, const QString &title, const QString &filter,
                                      const QString &suggested, bool *failed, const QString &defaultSuffix)
{
    if (failed)
        *failed = false;
    // The dialog itself, rather than QFileDialog::getSaveFileName, which has no default suffix:
    // with one, the dialog completes a name typed without it before asking whether to replace
    // an existing file.
    QFileDialog dialog(parent, title, suggested, qtFileFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

bool DesktopServices::openWithDefault(const QString &target)
{
    // The target reaches the opener as one argument: no shell sees it.
#ifdef Q_OS_MACOS
    return QProcess::startDetached(QStringLiteral("open"), {target});
#else
    return QProcess::startDetached(QStringLiteral("xdg-open"), {target});
#endif
}

void DesktopServices::terminate() { QCoreApplication::quit(); }

QDateTime DesktopServices::now() { return Environment::systemNow(); }

QString DesktopServices::programDir()
{
    return QDir::cleanPath(Environment::systemProgramDir());
}

}  // namespace Platform
