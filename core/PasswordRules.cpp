#include "core/PasswordRules.h"

#include "core/TextRules.h"
#include "core/Crypt.h"
#include "core/PasswordStore.h"

namespace PasswordRules {

QString normalised(const QString &typed) { return Text::upperAZ(Text::trimCodes(typed)); }

namespace {
// The stored password, decoded; false when the store cannot be read or decoded.
bool storedPassword(QString *password)
{
    QString value;
    if (!PasswordStore::read(&value))
        return false;
    bool ok = false;
    *password = Text::trimCodes(TCrypt::Desencripta(value, &ok));
    return ok;
}
}  // namespace

Access check(const QString &typed)
{
    QString stored;
    if (!storedPassword(&stored))
        return Access::ReadError;
    return stored == normalised(typed) ? Access::Granted : Access::Refused;
}

Change change(const QString &oldTyped, const QString &newTyped, const QString &confirmTyped)
{
    QString stored;
    if (!storedPassword(&stored))
        return Change::Failed;
    if (stored != normalised(oldTyped))
        return Change::WrongOld;
    if (Text::trimCodes(newTyped) != Text::trimCodes(confirmTyped))
        return Change::NotConfirmed;
    // A password the scrambling cannot keep whole would lock the user out: refuse it.
    const QString password = normalised(newTyped);
    if (password.size() > TCrypt::MaxLength)
        return Change::TooLong;
    if (!TCrypt::keeps(password))
        return Change::NotStorable;
    return PasswordStore::write(TCrypt::Encripta(password)) ? Change::Done : Change::Failed;
}

}  // namespace PasswordRules
