#include "core/ArchiveFile.h"

#include "core/Environment.h"

#include <QDeadlineTimer>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {
// How long an operation waits for another copy of the program to release the archive.
int g_lockWaitMs = 5000;
// Cards read at once by a scan: about kScanChunkBytes, at least one.
constexpr qint64 kScanChunkBytes = 1024 * 1024;
// The buffers a long scan reads ahead into.
constexpr qint64 kScanRing = 4;

// The locks are taken on two bytes far beyond any card (a lock may lie past the end of a file):
// the archive byte, shared by readers and held alone by a writer, and the turnstile, which a
// writer holds while it waits for the archive byte and readers pass through on their way in.
// So a writer that waits is not starved by a stream of readers. They are open-file-description
// locks: two openings of one file conflict within one process as across processes, and closing
// the file releases them.
constexpr off_t kArchiveByte = off_t(1) << 62;
constexpr off_t kTurnstileByte = kArchiveByte + 1;

int setLock(int fd, short type, off_t byte, bool wait)
{
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = byte;
    fl.l_len = 1;
    return ::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &fl);
}

void unlock(int fd, off_t byte) { setLock(fd, F_UNLCK, byte, false); }

// Whether another opening holds `byte` in a way that conflicts with `type`.
bool heldByOther(int fd, short type, off_t byte)
{
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = byte;
    fl.l_len = 1;
    return ::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
}

enum class Taken { Yes, Busy, Failed };

// Takes a lock at once when it is free; otherwise waits for it, asleep, until `deadline`. There
// is no timed form of the blocking lock, so the wait runs in a helper thread on a duplicate of
// the descriptor (the same open file description, hence the same lock). When the time is up
// the helper is left behind: the caller must close the file then, and the lock, if it is
// granted later, goes when the helper closes the last descriptor.
Taken take(int fd, short type, off_t byte, const QDeadlineTimer &deadline, int *error)
{
    if (setLock(fd, type, byte, false) == 0)
        return Taken::Yes;
    if (errno != EAGAIN && errno != EACCES && errno != EINTR) {
        *error = errno;
        return Taken::Failed;
    }
    const qint64 ms = deadline.remainingTime();
    if (ms == 0)
        return Taken::Busy;

    struct Waiter {
        std::mutex mutex;
        std::condition_variable cv;
        bool done = false;
        bool abandoned = false;
        int rc = -1;
        int error = 0;
        int fd = -1;
    };
    auto w = std::make_shared<Waiter>();
    w->fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (w->fd < 0) {
        *error = errno;
        return Taken::Failed;
    }
    std::thread([w, type, byte] {
        int rc;
        int err;
        do {
            rc = setLock(w->fd, type, byte, true);
            err = errno;
        } while (rc != 0 && err == EINTR);
        std::lock_guard<std::mutex> g(w->mutex);
        w->done = true;
        w->rc = rc;
        w->error = err;
        if (w->abandoned)
            ::close(w->fd);
        w->cv.notify_all();
    }).detach();
    std::unique_lock<std::mutex> g(w->mutex);
    if (w->cv.wait_for(g, std::chrono::milliseconds(ms), [&] { return w->done; })) {
        ::close(w->fd);
        if (w->rc == 0)
            return Taken::Yes;
        *error = w->error;
        return Taken::Failed;
    }
    w->abandoned = true;
    return Taken::Busy;
}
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

bool ArchiveFile::failErrno(const QString &what, int err)
{
    m_error = what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(err));
    return false;
}

bool ArchiveFile::lock(bool exclusive)
{
    const int fd = m_file.handle();
    const QDeadlineTimer deadline(g_lockWaitMs);
    const short type = exclusive ? F_WRLCK : F_RDLCK;
    int err = 0;
    // Through the turnstile (a writer keeps it while it waits), then the archive byte.
    Taken t = take(fd, type, kTurnstileByte, deadline, &err);
    if (t == Taken::Yes) {
        t = take(fd, type, kArchiveByte, deadline, &err);
        unlock(fd, kTurnstileByte);
    }
    if (t == Taken::Failed)
        return failErrno(QStringLiteral("lock failed"), err);
    if (t == Taken::Busy) {
        m_error = QStringLiteral("archive in use");
        return false;
    }
    m_exclusive = exclusive;
    return true;
}

// Between two chunks of a scan for reading: when a writer waits, the scan lets go of the archive
// and queues behind the writer; the cards it reads next are read whole after the writer's card.
bool ArchiveFile::yieldToWriter()
{
    const int fd = m_file.handle();
    if (m_exclusive || !heldByOther(fd, F_RDLCK, kTurnstileByte))
        return true;
    unlock(fd, kArchiveByte);
    if (!lock(false)) {
        // A lock given up on may still be granted to this opening later: the file goes.
        const QString error = m_error;
        m_file.close();
        m_error = error;
        return false;
    }
    return true;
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
    // Unbuffered: every read and write reaches the file at once, where its outcome is seen, and
    // nothing read before another copy's write is served from a buffer after it.
    if (!m_file.open((write ? QIODevice::ReadWrite : QIODevice::ReadOnly) | QIODevice::Unbuffered))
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
    unlock(m_file.handle(), kArchiveByte);
    m_file.close();
}

qint64 ArchiveFile::count() const
{
    if (!m_file.isOpen())
        return 0;
    return m_file.size() / m_layout.size();
}

bool ArchiveFile::readAt(qint64 pos, char *data, qint64 size)
{
    const int fd = m_file.handle();
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, data + done, size_t(size - done), off_t(pos + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failErrno(QStringLiteral("read"), errno);
        if (n == 0) {
            m_error = QStringLiteral("read: the archive ended before the card");
            return false;
        }
        done += n;
    }
    return true;
}

bool ArchiveFile::writeAt(qint64 pos, const char *data, qint64 size)
{
    const int fd = m_file.handle();
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, data + done, size_t(size - done), off_t(pos + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return failErrno(QStringLiteral("write"), n < 0 ? errno : EIO);
        done += n;
    }
    return true;
}

bool ArchiveFile::read(qint64 p, Card &out)
{
    if (!m_file.isOpen())
        return fail(QStringLiteral("read"));
    if (p < 0 || p >= count()) {
        m_error = QStringLiteral("read beyond the last card");
        return false;
    }
    const qint64 size = m_layout.size();
    QByteArray data(size, Qt::Uninitialized);
    if (!readAt(p * size, data.data(), size))
        return false;
    out.setBytes(data);
    return true;
}

bool ArchiveFile::update(qint64 p, const Card &card)
{
    if (!writable())
        return false;
    if (p < 0 || p >= count()) {
        m_error = QStringLiteral("update beyond the last card");
        return false;
    }
    const qint64 size = m_layout.size();
    const qint64 at = p * size;
    QByteArray previous(size, Qt::Uninitialized);
    if (!readAt(at, previous.data(), size))
        return false;
    if (!writeAt(at, card.bytes().constData(), size)) {
        // Cut part way: the card's previous bytes go back where the new ones reached (a write
        // that failed part way reaches no further than the same write of the old bytes does).
        const QString error = m_error;
        writeAt(at, previous.constData(), size);
        m_error = error;
        return false;
    }
    return true;
}

bool ArchiveFile::append(const Card &card, qint64 *newPosition)
{
    if (!writable())
        return false;
    // Under the lock the count is the file's true end; a trailing partial card is overwritten.
    const qint64 n = count();
    const qint64 size = m_layout.size();
    if (!writeAt(n * size, card.bytes().constData(), size)) {
        // Cut part way: what was written of the card is taken back, and the file ends after its
        // last whole card.
        const QString error = m_error;
        if (::ftruncate(m_file.handle(), off_t(n * size)) != 0) {
            // The part stays; it is not a whole card, so it is never counted nor read.
        }
        m_error = error;
        return false;
    }
    if (newPosition)
        *newPosition = n + 1;
    return true;
}

bool ArchiveFile::scan(const std::function<bool(const CardView &, qint64)> &visit)
{
    if (!m_file.isOpen())
        return fail(QStringLiteral("read"));
    const qint64 n = count();
    const qint64 size = m_layout.size();
    const qint64 chunkCards = qMax<qint64>(1, kScanChunkBytes / size);
    const qint64 chunks = (n + chunkCards - 1) / chunkCards;
    const auto visitChunk = [&](const char *bytes, qint64 chunk) {
        const qint64 first = chunk * chunkCards;
        const qint64 cards = qMin(chunkCards, n - first);
        for (qint64 i = 0; i < cards; ++i)
            if (!visit(CardView(&m_layout, bytes + i * size), first + i))
                return false;
        return true;
    };
    const auto readChunk = [&](char *to, qint64 chunk) {
        const qint64 first = chunk * chunkCards;
        return (chunk == 0 || yieldToWriter()) && readAt(first * size, to, qMin(chunkCards, n - first) * size);
    };

    // Each chunk read, then visited, in one buffer.
    const auto inTurn = [&] {
        QByteArray buffer(qMax<qint64>(qMin(chunkCards, n), 1) * size, Qt::Uninitialized);
        for (qint64 c = 0; c < chunks; ++c) {
            if (!readChunk(buffer.data(), c))
                return false;
            if (!visitChunk(buffer.constData(), c))
                return true;
        }
        return true;
    };
    if (chunks <= kScanRing)
        return inTurn();

    // A long one is read ahead by a thread of its own into a ring of buffers, so that copying
    // the file's bytes and visiting the cards go on at once. The reader fills a buffer only once
    // its cards have been visited; each chunk is still read whole under the lock, and the reader
    // lets a waiting writer through between two chunks as before. The visits stay on this
    // thread. The two wait for each other asleep (a mutex and a condition), never by yielding
    // the processor, which on a busy machine would hand it to another program for a whole slice
    // at every chunk.
    const qint64 chunkBytes = chunkCards * size;
    std::unique_ptr<char[]> ring(new char[size_t(chunkBytes * kScanRing)]);
    struct Handover {
        std::mutex mutex;
        std::condition_variable changed;
        qint64 ready = 0;    // chunks read
        qint64 visited = 0;  // chunks visited: their buffers are free again
        bool failed = false; // the read of chunk `ready` failed
        bool stop = false;   // no more chunks are wanted
    } h;
    const auto read = [&] {
        for (qint64 c = 0; c < chunks; ++c) {
            {
                std::unique_lock<std::mutex> lock(h.mutex);
                h.changed.wait(lock, [&] { return h.stop || c - h.visited < kScanRing; });
                if (h.stop)
                    return;
            }
            const bool ok = readChunk(ring.get() + (c % kScanRing) * chunkBytes, c);
            {
                std::lock_guard<std::mutex> lock(h.mutex);
                if (ok)
                    h.ready = c + 1;
                else
                    h.failed = true;
            }
            h.changed.notify_all();
            if (!ok)
                return;
        }
    };
    std::thread reader;
    try {
        reader = std::thread(read);
    } catch (const std::system_error &) {
        return inTurn();  // no thread to be had
    }
    // Whatever way this ends (a visit that stops the scan, a failed read), the reader is
    // stopped and waited for before the ring goes.
    struct Join {
        std::thread &reader;
        Handover &h;
        ~Join()
        {
            {
                std::lock_guard<std::mutex> lock(h.mutex);
                h.stop = true;
            }
            h.changed.notify_all();
            reader.join();
        }
    } join{reader, h};
    for (qint64 c = 0; c < chunks; ++c) {
        {
            std::unique_lock<std::mutex> lock(h.mutex);
            h.changed.wait(lock, [&] { return h.ready > c || h.failed; });
            if (h.ready <= c)
                return false;  // the read of this chunk failed: the ones before it were visited
        }
        if (!visitChunk(ring.get() + (c % kScanRing) * chunkBytes, c))
            return true;
        {
            std::lock_guard<std::mutex> lock(h.mutex);
            h.visited = c + 1;
        }
        h.changed.notify_all();
    }
    return true;
}
