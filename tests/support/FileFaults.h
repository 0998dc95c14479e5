#pragma once
// Faults of the file system, made for real around a piece of a test. Header only, so that the
// core's tests can use them too.
//
//  - DiskFull: every file of the process stops growing past a few bytes, as on a full disk: a
//    write beyond the limit fails (EFBIG) and a buffered write is cut. It is the process's
//    file-size limit, so it needs no special file system and no privilege.
//  - OrdinaryUser: file modes as an ordinary user meets them. Root's access is never denied by
//    a file's mode, so while the tests run as root the guard takes the effective identity of
//    "nobody" for its life. The folders it must reach have to let it in (openUp()).

#include <QFile>
#include <QString>

#include <csignal>
#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>

namespace FileFaults {

class DiskFull {
public:
    // Files can grow to `room` bytes, not beyond.
    explicit DiskFull(rlim_t room = 0)
    {
        // Past the limit the kernel sends SIGXFSZ, which would end the process; ignored, the
        // write fails instead, as it does on a full disk.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        m_active = ::getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        if (m_active) {
            rlimit limit = m_old;
            limit.rlim_cur = room;
            m_active = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        }
    }
    ~DiskFull()
    {
        if (m_active)
            ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    DiskFull(const DiskFull &) = delete;
    DiskFull &operator=(const DiskFull &) = delete;

    bool active() const { return m_active; }

private:
    rlimit m_old{};
    bool m_active = false;
    void (*m_oldHandler)(int) = SIG_DFL;
};

class OrdinaryUser {
public:
    OrdinaryUser()
    {
        if (::geteuid() != 0) {
            m_honoured = true;
            return;
        }
        const passwd *pw = ::getpwnam("nobody");
        const uid_t uid = pw ? pw->pw_uid : uid_t(65534);
        m_switched = ::seteuid(uid) == 0;
        m_honoured = m_switched;
    }
    ~OrdinaryUser()
    {
        if (m_switched)
            (void)::seteuid(0);
    }
    OrdinaryUser(const OrdinaryUser &) = delete;
    OrdinaryUser &operator=(const OrdinaryUser &) = delete;

    // Whether file modes now deny access (false: running as root and unable to leave it).
    bool honoured() const { return m_honoured; }

    // Lets everyone into `folder` and its files (call it before taking the identity).
    static void openUp(const QString &folder)
    {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                          QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
    }

private:
    bool m_switched = false;
    bool m_honoured = false;
};

// A file that may be read, not written.
inline bool makeReadOnly(const QString &file)
{
    return QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

// A folder that nobody but root may enter, list or write; `restore` gives it back.
inline bool lockFolder(const QString &folder) { return QFile::setPermissions(folder, QFileDevice::Permissions()); }
inline void restoreFolder(const QString &folder) { OrdinaryUser::openUp(folder); }

}  // namespace FileFaults
