#include "core/SafeWrite.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace SafeWrite {

namespace {
bool cancel(QSaveFile &file, QString *error, const QString &why)
{
    if (error)
        *error = why.isEmpty() ? QStringLiteral("write failed") : why;
    file.cancelWriting();
    // cancelWriting() only marks the file; closing it removes the temporary file now.
    file.commit();
    return false;
}
}  // namespace

bool commit(QSaveFile &file, QString *error)
{
    if (!file.isOpen()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // What is still in the buffer goes to the disk here, where a failure can be seen.
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return cancel(file, error, file.errorString());
    // A disk that reports its failures late (network and quota-bound file systems) does so at
    // the sync; a file system that cannot sync says so with EINVAL, which is no failure.
    const int fd = file.handle();
    if (fd >= 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        return cancel(file, error, QString::fromLocal8Bit(std::strerror(errno)));
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool writeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size())
        return cancel(file, error, file.errorString());
    return commit(file, error);
}

}  // namespace SafeWrite
