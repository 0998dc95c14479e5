#pragma once
#include <QString>

// Opening with the default application.
class TMisc {
public:
    // Hands `arg` to the system's "open" command. Callers enclose file paths, web searches and
    // e-mail links in double quotes; the text between the quotes (or the bare text) reaches the
    // opener whole, as one argument, with no shell on the way. Nothing is shown here; returns
    // whether the command could be started, for the callers that warn when it could not (the
    // web searches).
    static bool Open(const QString &arg);
    // The text that reaches the opener for `arg`.
    static QString target(const QString &arg);
};
