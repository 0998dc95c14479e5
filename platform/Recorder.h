#pragma once
// The layer's stand-in for tests: it answers as a user would and remembers what the user saw.
// Install it with Recorder::install(); it removes itself when destroyed.

#include "platform/Platform.h"

#include <QDir>
#include <QList>
#include <QQueue>
#include <QString>
#include <functional>

namespace Platform {

class Recorder : public Services {
public:
    struct Message {
        MsgKind kind;
        QString text;
    };

    explicit Recorder(const QString &programDir = QString());
    ~Recorder() override;

    // --- what the user saw -------------------------------------------------------------
    QList<Message> messages;        // every message box, in order
    QStringList opened;             // every target handed to the opener, in order
    QStringList notOpened;          // targets handed to the opener while it failed, in order
    QStringList modalWindows;       // object names of the windows run modally, in order
    QStringList printed;            // object names (or titles) of reports printed
    QStringList previewed;          // object names (or titles) of reports previewed
    QList<QString> printedText;     // plain text of each printed or previewed report
    // Every file dialog run, in order: how it was asked.
    struct FileDialog {
        bool save = false;  // a save dialog (else an open dialog)
        QString title;
        QString filter;
        QString suggested;  // the proposed name of a save dialog
        QString defaultSuffix;  // the suffix a save dialog adds to a name typed without one
    };
    QList<FileDialog> fileDialogs;
    int terminations = 0;           // how many times the program was asked to end
    QStringList sounds;             // every sound file asked to play, in order
    int soundStops = 0;             // how many times a sound was asked to stop
    // Set to play the sounds through the desktop's own player as well, as the program does.
    bool realSound = false;

    // --- how the user answers ----------------------------------------------------------
    // Answers for the next message boxes, in order. Without one, a question is answered Yes
    // and every other box OK.
    QQueue<MsgAnswer> answers;
    // What the next file dialogs return (an empty text is a cancel). Without one: cancel.
    QQueue<QString> fileAnswers;
    // Set to make the next file dialog fail.
    bool nextFileDialogFails = false;
    // What the user does in the next modal windows, in order. The window is shown when the
    // script runs; when the script returns, a window still open is closed. Without a script
    // the window is closed at once.
    QQueue<std::function<void(QWidget *)>> modalScripts;
    // Makes printing or preview fail with this text, when not empty.
    QString printFailure;
    // Set to make the opener fail to start (every call while it is set).
    bool openerFails = false;

    QDateTime clock;    // what "now" is
    QString folder;     // the program folder

    // Convenience for tests.
    Message lastMessage() const { return messages.isEmpty() ? Message{MsgKind::Plain, {}} : messages.last(); }
    void clear();

    // --- Services ----------------------------------------------------------------------
    MsgAnswer message(QWidget *parent, MsgKind kind, const QString &text) override;
    void runModal(QWidget *window) override;
    QString openFileName(QWidget *parent, const QString &title, const QString &filter,
                         bool *failed) override;
    QString saveFileName(QWidget *parent, const QString &title, const QString &filter,
                         const QString &suggested, bool *failed, const QString &defaultSuffix) override;
    bool openWithDefault(const QString &target) override;
    QDateTime now() override { return clock; }
    QString programDir() override { return folder; }
    PrintOutcome printReport(QWidget *parent, Report &report) override;
    PrintOutcome previewReport(QWidget *parent, Report &report) override;
    void terminate() override { ++terminations; }
    void playSound(const QString &path) override;
    void stopSound() override;

private:
    PrintOutcome recordReport(Report &report, QStringList &into);
    QString fileAnswer(bool *failed);
    DesktopServices m_desktop;
};

const char *kindName(MsgKind k);

}  // namespace Platform
