#pragma once
// What the widget-free code needs to know of the world around it: the clock and the folder of
// the program. The program reads the system's; the platform layer installs its own services as
// the source (so a test's recorder answers for both, on a fixed date and in a temporary folder).

#include <QDateTime>
#include <QString>

namespace Environment {

class Source {
public:
    virtual ~Source() = default;
    virtual QDateTime now() = 0;
    // The folder that holds the executable, without a trailing separator.
    virtual QString programDir() = 0;
};

// The source in use: the system's unless one was installed.
Source &source();
void setSource(Source *s);  // nullptr restores the system's

// The system's own clock and folder.
QDateTime systemNow();
QString systemProgramDir();

QDateTime now();
QString programDir();
// The full path of a file of the program: the program folder followed by `name`.
QString programFile(const QString &name);

}  // namespace Environment
