/*
 * Routes the clock and the program folder through one replaceable Source. While none is installed,
 * calls go to a static SystemSource that asks Qt; after setSource, every later call of now,
 * programDir and programFile goes to the given object.
 */
#include "core/Environment.h"

#include <QCoreApplication>

namespace Environment {

namespace {

class SystemSource : public Source {
public:
    QDateTime now() override { return systemNow(); }
    QString programDir() override { return systemProgramDir(); }
};

SystemSource &system()
{
    static SystemSource s;
    return s;
}

// Not owned: an installed source must outlive its use, and setSource(nullptr) goes back to the
// system's.
Source *g_current = nullptr;

}  // namespace

Source &source() { return g_current ? *g_current : system(); }
void setSource(Source *s) { g_current = s; }

QDateTime systemNow() { return QDateTime::currentDateTime(); }
QString systemProgramDir() { return QCoreApplication::applicationDirPath(); }

QDateTime now() { return source().now(); }
QString programDir() { return source().programDir(); }
// Joins with '/': folder "/opt/app" and name "x.ini" give "/opt/app/x.ini".
QString programFile(const QString &name) { return programDir() + QLatin1Char('/') + name; }

}  // namespace Environment
