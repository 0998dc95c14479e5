#pragma once
// Where the archive file of a window lies, told once and asked afresh at every operation.
//
// Every window of an archive (record, search, list, export) takes one ArchiveSource: a fixed
// file beside the executable ("Contatti.pro"), a file beside the executable whose name is worked
// out when asked (this year's diary), or a full path given by a callback (the year file that a
// year window wrote into a hidden label of the record window; see widgets/LabelSource.h).
// A source without a file gives an empty path, which every operation reports as an access
// failure.

#include <QString>
#include <functional>

class ArchiveSource {
public:
    ArchiveSource() = default;

    // The file `fileName` beside the executable.
    static ArchiveSource fixed(const QString &fileName);
    // The file beside the executable that `fileName` names when asked.
    static ArchiveSource beside(std::function<QString()> fileName);
    // The full path that `path` gives when asked.
    static ArchiveSource fullPath(std::function<QString()> path);

    // The archive file's full path, worked out now; empty when the source names no file.
    QString path() const;
    bool isNull() const { return !m_path; }

private:
    std::function<QString()> m_path;
};
