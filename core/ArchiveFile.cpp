#include "core/ArchiveFile.h"

#include "core/Environment.h"

#include <QElapsedTimer>
#include <QThread>

#include <cerrno>
#include <sys/file.h>
#include <unistd.h>

namespace {
// How long an operation waits for another copy of the program to release the archive.
int g_lockWaitMs = 5000;
// Cards read at once by a scan.
constexpr int kScanChunkCards = 256;
}  // namespace

ArchiveFile::ArchiveFile(const CardLayout &layout, const QString &path)
    : m_layout(layout), m_path(path), m_file(path)
{
}

ArchiveFile::~ArchiveFile() { close(); }

int ArchiveFile::setLockWaitMs(int ms)
{
    const int old = g_lockWaitMs;
    g_lockWaitMs = qMax(0, ms);
    return old;
}

int ArchiveFile::lockWaitMs() { return g_lockWaitMs; }

QString ArchiveFile::locate(const QString &fileName) { return Environment::programFile(fileName); }

bool ArchiveFile::fail(const QString &what)
{
    m_error = what + QStringLiteral(": ") + m_file.errorString();
    return false;
}

bool ArchiveFile::lock(bool exclusive)
{
    const int fd = m_file.handle();
    QElapsedTimer t;
    t.start();
    for (;;) {
        if (::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR) {
            m_error = QStringLiteral("lock failed");
            return false;
        }
        if (t.elapsed() >= g_lockWaitMs) {
            m_error = QStringLiteral("archive in use");
            return false;
        }
        QThread::msleep(20);
    }
}

bool ArchiveFile::open(Access access)
{
    if (m_file.isOpen())
        return true;
    m_error.clear();
    // ReadWrite creates a missing file; an existing one is kept as it is. A reader creates a
    // missing file the same way, then reads it like any other.
    const bool write = access == Access::ReadWrite;
    if (!write && !QFile::exists(m_path)) {
        QFile create(m_path);
        if (!create.open(QIODevice::ReadWrite)) {
            m_error = QStringLiteral("create: ") + create.errorString();
            return false;
        }
        create.close();
    }
    if (!m_file.open(write ? QIODevice::ReadWrite : QIODevice::ReadOnly))
        return fail(QStringLiteral("open"));
    if (!lock(write)) {
        m_file.close();
        return false;
    }
    return true;
}

bool ArchiveFile::writable()
{
    if (!m_file.isOpen())
        return fail(QStringLiteral("write"));
    if (!m_file.isWritable()) {
        m_error = QStringLiteral("write: archive opened for reading");
        return false;
    }
    return true;
}

void ArchiveFile::close()
{
    if (!m_file.isOpen())
        return;
    m_file.flush();
    ::flock(m_file.handle(), LOCK_UN);
    m_file.close();
}

int ArchiveFile::count() const
{
    if (!m_file.isOpen())
        return 0;
    return int(m_file.size() / m_layout.size());
}

bool ArchiveFile::read(int p, Card &out)
{
    if (!m_file.isOpen())
        return fail(QStringLiteral("read"));
    if (p < 0 || p >= count()) {
        m_error = QStringLiteral("read beyond the last card");
        return false;
    }
    const qint64 size = m_layout.size();
    if (!m_file.seek(qint64(p) * size))
        return fail(QStringLiteral("seek"));
    const QByteArray data = m_file.read(size);
    if (data.size() != size)
        return fail(QStringLiteral("read"));
    out.setBytes(data);
    return true;
}

bool ArchiveFile::update(int p, const Card &card)
{
    if (!writable())
        return false;
    if (p < 0 || p >= count()) {
        m_error = QStringLiteral("update beyond the last card");
        return false;
    }
    const qint64 size = m_layout.size();
    if (!m_file.seek(qint64(p) * size))
        return fail(QStringLiteral("seek"));
    if (m_file.write(card.bytes()) != size || !m_file.flush())
        return fail(QStringLiteral("write"));
    return true;
}

bool ArchiveFile::append(const Card &card, int *newPosition)
{
    if (!writable())
        return false;
    // Under the lock the count is the file's true end; a trailing partial card is overwritten.
    const int n = count();
    const qint64 size = m_layout.size();
    if (!m_file.seek(qint64(n) * size))
        return fail(QStringLiteral("seek"));
    if (m_file.write(card.bytes()) != size || !m_file.flush())
        return fail(QStringLiteral("write"));
    if (newPosition)
        *newPosition = n + 1;
    return true;
}

bool ArchiveFile::scan(const std::function<bool(const CardView &, int)> &visit)
{
    if (!m_file.isOpen())
        return fail(QStringLiteral("read"));
    const int n = count();
    const qint64 size = m_layout.size();
    if (!m_file.seek(0))
        return fail(QStringLiteral("seek"));
    // One buffer for the whole scan: a fresh one per chunk costs a page fault per 4 KB read.
    QByteArray buffer(qint64(qMin(kScanChunkCards, qMax(n, 1))) * size, Qt::Uninitialized);
    for (int first = 0; first < n; first += kScanChunkCards) {
        const int cards = qMin(kScanChunkCards, n - first);
        const qint64 want = qint64(cards) * size;
        if (m_file.read(buffer.data(), want) != want)
            return fail(QStringLiteral("read"));
        for (int i = 0; i < cards; ++i)
            if (!visit(CardView(&m_layout, buffer.constData() + qint64(i) * size), first + i))
                return true;
    }
    return true;
}
