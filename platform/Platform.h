#pragma once
// Our layer over Qt for everything that reaches outside a window: message boxes, modal runs of
// secondary windows, file dialogs, the "open" command, the clock, the program folder, printing,
// sound.
// The program uses DesktopServices; tests install a Recorder (platform/Recorder.h) that answers
// as a user would and remembers what the user would have seen.

#include "core/Environment.h"
#include "platform/SoundPlayer.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

class QWidget;

namespace Reports {
class Report;
}

namespace Platform {

using Reports::Report;

enum class MsgKind { Warning, Information, Error, Question, Plain };
enum class MsgAnswer { Ok, Cancel, Yes, No };

// Outcome of handing a report to the printer or to the preview window.
struct PrintOutcome {
    bool ok = true;
    QString error;  // what went wrong, for the message the caller shows
};

// The services are also the widget-free code's source of the clock and the program folder.
class Services : public Environment::Source {
public:
    ~Services() override = default;

    // A modal message box. Warning, Information and Error show OK and Cancel; Question shows
    // Yes and No; Plain shows OK alone. The text is shown exactly as given.
    virtual MsgAnswer message(QWidget *parent, MsgKind kind, const QString &text) = 0;

    // Shows a secondary window modally and returns when it has been closed or hidden.
    // The caller owns the window and destroys it afterwards.
    virtual void runModal(QWidget *window) = 0;

    // Open-file and save-file dialogs; an empty result means the user cancelled.
    // `failed` is set when the dialog itself could not run.
    virtual QString openFileName(QWidget *parent, const QString &title, const QString &filter,
                                 bool *failed = nullptr) = 0;
    // A save dialog given a `defaultSuffix` ("jpg") adds it to a name typed without one before it
    // checks the name, so that its question before replacing a file sees the final name. A
    // `suggested` name alone opens the dialog in the current folder; a full path opens it in
    // that path's folder, with its name proposed.
    virtual QString saveFileName(QWidget *parent, const QString &title, const QString &filter,
                                 const QString &suggested, bool *failed = nullptr,
                                 const QString &defaultSuffix = QString()) = 0;

    // Hands `target` (a path, a web address or a mailto link, already without the caller's
    // quotes) to the system's opener as one argument. Returns whether the opener could be
    // started; what the opener then does with the target is not known here.
    virtual bool openWithDefault(const QString &target) = 0;

    // Printing and preview of a prepared report.
    virtual PrintOutcome printReport(QWidget *parent, Report &report) = 0;
    virtual PrintOutcome previewReport(QWidget *parent, Report &report) = 0;

    // Ends the program (the event loop ends; nothing is saved).
    virtual void terminate() = 0;

    // Sound: plays the sound file at `path` once, from its start, in place of a sound still
    // playing; a file that is missing or cannot be played plays nothing and shows nothing.
    virtual void playSound(const QString &path) = 0;
    // Stops the sound still playing, if any.
    virtual void stopSound() = 0;
};

enum class SoundState { Silent, Playing };

// The real services of the desktop.
class DesktopServices : public Services {
public:
    MsgAnswer message(QWidget *parent, MsgKind kind, const QString &text) override;
    void runModal(QWidget *window) override;
    QString openFileName(QWidget *parent, const QString &title, const QString &filter,
                         bool *failed) override;
    QString saveFileName(QWidget *parent, const QString &title, const QString &filter,
                         const QString &suggested, bool *failed, const QString &defaultSuffix) override;
    bool openWithDefault(const QString &target) override;
    QDateTime now() override;
    QString programDir() override;
    PrintOutcome printReport(QWidget *parent, Report &report) override;
    PrintOutcome previewReport(QWidget *parent, Report &report) override;
    void terminate() override;
    void playSound(const QString &path) override;
    void stopSound() override;
    // Whether a sound player is running now (loading or playing its file).
    static SoundState soundState();
    // How the last sound asked for ended; SoundEnd::None while it plays.
    static SoundEnd lastSoundEnd();
    // The player started for each sound: `program` with `arguments` and the sound file after
    // them, ended when it runs longer than `limitMs`. An empty program restores the player beside
    // the executable and its time limit. For tests, which put a player that crashes or hangs in
    // its place.
    static void setSoundPlayer(const QString &program, const QStringList &arguments = {},
                               int limitMs = kSoundLimitMs);
};

// The services in use; DesktopServices unless a test installed its own.
Services &services();
void setServices(Services *s);  // nullptr restores the desktop services

// Short forms used by the windows.
MsgAnswer message(QWidget *parent, MsgKind kind, const QString &text);
inline MsgAnswer warning(QWidget *p, const QString &t) { return message(p, MsgKind::Warning, t); }
inline MsgAnswer information(QWidget *p, const QString &t) { return message(p, MsgKind::Information, t); }
inline MsgAnswer error(QWidget *p, const QString &t) { return message(p, MsgKind::Error, t); }
inline MsgAnswer plain(QWidget *p, const QString &t) { return message(p, MsgKind::Plain, t); }
// True unless the user answered No.
inline bool question(QWidget *p, const QString &t) { return message(p, MsgKind::Question, t) != MsgAnswer::No; }

void runModal(QWidget *window);

// The run of a secondary window: created afresh, owned by `owner`, prepared by `prepare`, shown
// modally and destroyed when it closes.
template <typename W, typename Prepare>
void runSecondary(QWidget *owner, Prepare &&prepare)
{
    std::unique_ptr<W> window(new W(owner));
    prepare(*window);
    runModal(window.get());
}
template <typename W>
void runSecondary(QWidget *owner)
{
    runSecondary<W>(owner, [](W &) {});
}

void terminate();
void playSound(const QString &path);
void stopSound();
QDateTime now();
QString programDir();
// The full path of a file of the program: the program folder followed by `name`.
QString programFile(const QString &name);

}  // namespace Platform
