#pragma once
// The end of every whole-file write of the program (spreadsheet exports, RTF sheets, the password
// store, PDF cards): the new file takes the old one's place only when every byte has reached the
// disk.
//
// A QSaveFile keeps the last bytes written in its buffer, and its commit() pushes them out while
// closing without looking at the outcome: on a full disk it renames a cut file over the old one
// and reports success. Here the buffer is flushed and the device's error looked at first, and the
// file is synced before it is committed; on any failure the writing is cancelled, the old file
// stays as it was and nothing is left beside it.

#include <QByteArray>
#include <QString>

class QSaveFile;

namespace SafeWrite {

// Ends the writing of `file` (open, with everything written into it). Returns true when the
// new file replaced the old one; otherwise `error`, when given, says what went wrong.
bool commit(QSaveFile &file, QString *error = nullptr);

// Writes `bytes` as the whole file at `path` the same way.
bool writeFile(const QString &path, const QByteArray &bytes, QString *error = nullptr);

}  // namespace SafeWrite
