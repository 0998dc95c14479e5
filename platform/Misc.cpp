/*
 * Strips one pair of enclosing double quotes, so "\"a b.txt\"" opens a b.txt, then calls the
 * services' opener.
 */
#include "platform/Misc.h"

#include "platform/Platform.h"

QString TMisc::target(const QString &arg)
{
    if (arg.size() >= 2 && arg.startsWith(QLatin1Char('"')) && arg.endsWith(QLatin1Char('"')))
        return arg.mid(1, arg.size() - 2);
    return arg;
}

bool TMisc::Open(const QString &arg) { return Platform::services().openWithDefault(target(arg)); }
