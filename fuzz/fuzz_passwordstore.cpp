// Any text as the password store: read, and a value set and read back, both on the text and on
// the file in the program folder.
#include "core/PasswordStore.h"
#include "support/CoreFixture.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static CoreSupport::Fixture fx;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString ini = QString::fromLatin1(bytes);
    (void)PasswordStore::valueIn(ini, QStringLiteral("Accesso"), QStringLiteral("Valore"));
    const QString written = PasswordStore::withValue(ini, QStringLiteral("Accesso"), QStringLiteral("Valore"),
                                                     QStringLiteral("ABC123"));
    if (PasswordStore::valueIn(written, QStringLiteral("Accesso"), QStringLiteral("Valore")) != QLatin1String("ABC123"))
        std::abort();

    fx.writeFile(QStringLiteral("unins000.dll"), bytes);
    QString value;
    if (!PasswordStore::read(&value) || !PasswordStore::write(QStringLiteral("XYZ")))
        std::abort();
    if (!PasswordStore::read(&value) || value != QLatin1String("XYZ"))
        std::abort();
    return 0;
}
