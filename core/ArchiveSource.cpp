/*
 * Each factory wraps a callback in a fullPath source, and path() runs that callback anew on every
 * call; a source with no callback gives an empty path.
 */
#include "core/ArchiveSource.h"

#include "core/ArchiveFile.h"

ArchiveSource ArchiveSource::fixed(const QString &fileName)
{
    return fullPath([fileName] { return ArchiveFile::locate(fileName); });
}

ArchiveSource ArchiveSource::beside(std::function<QString()> fileName)
{
    return fullPath([fileName = std::move(fileName)] {
        const QString name = fileName ? fileName() : QString();
        // An empty or absent name stays empty instead of being passed to locate.
        return name.isEmpty() ? QString() : ArchiveFile::locate(name);
    });
}

ArchiveSource ArchiveSource::fullPath(std::function<QString()> path)
{
    ArchiveSource s;
    s.m_path = std::move(path);
    return s;
}

QString ArchiveSource::path() const { return m_path ? m_path() : QString(); }
