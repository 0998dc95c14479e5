#pragma once
// What the gate and the change-password window decide, without their widgets.

#include <QString>

namespace PasswordRules {

// A typed password as it is compared and stored: blanks and control characters removed at both
// ends, the letters a-z upper-cased.
QString normalised(const QString &typed);

enum class Access { Granted, Refused, ReadError };
// Compares a typed password with the stored one (read and decoded now; the decoded password
// lives only inside this call).
Access check(const QString &typed);

enum class Change {
    Done,           // stored
    WrongOld,       // the old password does not match
    NotConfirmed,   // new and confirmation differ (letter case counts)
    TooLong,        // the new password has more characters than the scrambling keeps
    NotStorable,    // the new password has a character the scrambling cannot keep
    Failed,         // the store could not be read, decoded or written; it is as it was
};
// Checks the three fields and, when they are right, stores the new password.
Change change(const QString &oldTyped, const QString &newTyped, const QString &confirmTyped);

// The texts shown.
namespace Msg {
inline QString wrong() { return QStringLiteral("Attenzione: password errata."); }
inline QString readError()
{
    return QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura "
                          "della password. Si consiglia di reinstallare il software.");
}
inline QString wrongOld() { return QStringLiteral("Attenzione: vecchia password errata."); }
inline QString notConfirmed()
{
    return QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                          "E' necessario reinserire entrambi i valori.");
}
inline QString changeError()
{
    return QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica "
                          "della password. Si consiglia di reinstallare il software.");
}
inline QString done() { return QStringLiteral("Modifica della password completata con successo."); }
inline QString tooLong()
{
    return QStringLiteral("Attenzione: la nuova password è troppo lunga. Sono ammessi al massimo "
                          "255 caratteri.");
}
inline QString notStorable()
{
    return QStringLiteral("Attenzione: la nuova password contiene caratteri che non possono essere "
                          "memorizzati (ad esempio il simbolo dell'euro o lettere di alfabeti non "
                          "latini). Scegliere una password diversa.");
}
}  // namespace Msg

}  // namespace PasswordRules
