#pragma once
// The password store: `unins000.dll` in the program folder, an INI text with the scrambled
// access password under section `Accesso`, key `Valore`. Nothing else reads or writes it.

#include <QString>

namespace PasswordStore {

QString path();

// Reads the stored value. A missing file, section or key reads as an empty value; a store that
// exists but cannot be read returns false. The file is opened without asking first whether it
// is there: another copy of the program that replaces it meanwhile (a new file renamed over the
// old one) leaves either the old store or the new one to read, never none.
bool read(QString *value);

// Sets the stored value and writes the whole store back at once: the new content goes to a
// new file that then replaces the old one, so a failed write leaves the old store as it was.
// Other sections and keys, their order and the line endings are kept. The store is read and
// written again under a lock on it, so that two copies of the program that change it at once
// both work on the whole store and neither drops what the other wrote.
bool write(const QString &value);

// The INI rules, on the text of a store (section and key names compare without regard to the
// case of a-z, as INI files do; blanks around names and values do not count).
QString valueIn(const QString &ini, const QString &section, const QString &key);
QString withValue(const QString &ini, const QString &section, const QString &key,
                  const QString &value);

}  // namespace PasswordStore
