/*
 * Stands in for the desktop services and installs itself as the current services when it is made.
 * Each call is recorded in a public list. Answers come from queues the test fills: message
 * answers, file names and modal scripts. When a queue is empty, a default answer is used.
 */
#include "platform/Recorder.h"

#include "core/Report.h"

#include <QFileInfo>
#include <QPointer>
#include <QWidget>

namespace Platform {


const char *kindName(MsgKind k)
{
    switch (k) {
    case MsgKind::Warning: return "warning";
    case MsgKind::Information: return "information";
    case MsgKind::Error: return "error";
    case MsgKind::Question: return "question";
    case MsgKind::Plain: return "plain";
    }
    // Reached only for a value outside the enum.
    return "?";
}

Recorder::Recorder(const QString &programDir)
    : clock(QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53))), folder(programDir)
{
    setServices(this);
}

Recorder::~Recorder()
{
    // A real sound does not outlive the test that started it.
    if (realSound)
        m_desktop.stopSound();
    // Restores the desktop services only if no other services have been installed since.
    if (&services() == this)
        setServices(nullptr);
}

void Recorder::clear()
{
    // Empties the records only; fileDialogs and the queued answers, scripts and failure flags stay
    // as they are.
    messages.clear();
    opened.clear();
    notOpened.clear();
    modalWindows.clear();
    printed.clear();
    previewed.clear();
    printedText.clear();
    sounds.clear();
    soundStops = 0;
}

MsgAnswer Recorder::message(QWidget *, MsgKind kind, const QString &text)
{
    messages.append({kind, text});
    // Queued answers are used in order; once they run out a question gets Yes and the rest Ok, so
    // question() reports true.
    if (!answers.isEmpty())
        return answers.dequeue();
    return kind == MsgKind::Question ? MsgAnswer::Yes : MsgAnswer::Ok;
}

void Recorder::runModal(QWidget *window)
{
    if (!window)
        return;
    modalWindows.append(window->objectName());
    QPointer<QWidget> guard(window);
    window->show();
    // Each modal run uses up one script; without one the window is shown and closed at once.
    if (!modalScripts.isEmpty()) {
        auto script = modalScripts.dequeue();
        script(window);
    }
    // The guard covers a script or close() that destroys the window; hide() also ends a window
    // whose close was refused.
    if (guard && guard->isVisible())
        guard->close();
    if (guard)
        guard->hide();
}

QString Recorder::openFileName(QWidget *, const QString &title, const QString &filter, bool *failed)
{
    fileDialogs.append({false, title, filter, QString(), QString()});
    return fileAnswer(failed);
}

QString Recorder::fileAnswer(bool *failed)
{
    // A failing dialog fails once: it returns empty, the flag resets, and the next dialog answers
    // from fileAnswers, where an empty queue means cancel.
    if (failed)
        *failed = nextFileDialogFails;
    if (nextFileDialogFails) {
        nextFileDialogFails = false;
        return {};
    }
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}

QString Recorder::saveFileName(QWidget *, const QString &t, const QString &f, const QString &suggested,
                               bool *failed, const QString &defaultSuffix)
{
    fileDialogs.append({true, t, f, suggested, defaultSuffix});
    // The name as the dialog hands it back: a file name typed without any point gets the
    // default suffix, as the desktop's dialog adds it.
    QString chosen = fileAnswer(failed);
    // With suffix jpg, "out" becomes "out.jpg", while "out.png" stays as it is; a cancelled
    // (empty) answer is left empty.
    if (!chosen.isEmpty() && !defaultSuffix.isEmpty() && !QFileInfo(chosen).fileName().contains(QLatin1Char('.')))
        chosen += QLatin1Char('.') + defaultSuffix;
    return chosen;
}

bool Recorder::openWithDefault(const QString &target)
{
    // A failing opener still records the target, in notOpened instead of opened.
    if (openerFails) {
        notOpened.append(target);
        return false;
    }
    opened.append(target);
    return true;
}

PrintOutcome Recorder::recordReport(Report &report, QStringList &into)
{
    // A set printFailure fails every print and preview without recording the report.
    if (!printFailure.isEmpty())
        return {false, printFailure};
    into.append(report.name());
    // printedText gathers the text of printed and previewed reports alike.
    printedText.append(report.plainText());
    return {};
}

PrintOutcome Recorder::printReport(QWidget *, Report &report) { return recordReport(report, printed); }
PrintOutcome Recorder::previewReport(QWidget *, Report &report) { return recordReport(report, previewed); }

void Recorder::playSound(const QString &path)
{
    sounds.append(path);
    // With realSound the desktop player also plays it, besides the record.
    if (realSound)
        m_desktop.playSound(path);
}

void Recorder::stopSound()
{
    ++soundStops;
    if (realSound)
        m_desktop.stopSound();
}

}  // namespace Platform
