#include "core/PasswordStore.h"

#include "core/Environment.h"
#include "core/SafeWrite.h"
#include "core/TextRules.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStringList>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PasswordStore {

namespace {

const QString Section = QStringLiteral("Accesso");
const QString Key = QStringLiteral("Valore");

bool sameName(const QString &a, const QString &b)
{
    return Text::upperAZ(Text::trimCodes(a)) == Text::upperAZ(Text::trimCodes(b));
}

// The name of a section line "[name]", or a null string when the line is no section line.
QString sectionOf(const QString &line)
{
    const QString t = Text::trimCodes(line);
    if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
        return t.mid(1, t.size() - 2);
    return QString();
}

bool isComment(const QString &line)
{
    const QString t = Text::trimCodes(line);
    return t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'));
}

// Whether `line` is "key = value" for `key`; the value goes to `value`.
bool keyLine(const QString &line, const QString &key, QString *value = nullptr)
{
    if (isComment(line))
        return false;
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0 || !sameName(line.left(eq), key))
        return false;
    if (value)
        *value = Text::trimCodes(line.mid(eq + 1));
    return true;
}

bool anyKeyLine(const QString &line)
{
    return !isComment(line) && line.indexOf(QLatin1Char('=')) > 0;
}

// The file's text split in lines, without their ends; `eol` receives the line end the file
// uses (CR LF unless the file uses bare LF), `lastEnded` whether the last line had one.
QStringList splitLines(const QString &text, QString *eol, bool *lastEnded)
{
    *eol = (text.contains(QLatin1Char('\n')) && !text.contains(QLatin1String("\r\n")))
               ? QStringLiteral("\n") : QStringLiteral("\r\n");
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    *lastEnded = t.isEmpty() || t.endsWith(QLatin1Char('\n'));
    if (t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
}

}  // namespace

QString valueIn(const QString &ini, const QString &section, const QString &key)
{
    QString eol;
    bool ended;
    bool inSection = false;
    for (const QString &line : splitLines(ini, &eol, &ended)) {
        const QString s = sectionOf(line);
        if (!s.isNull()) {
            inSection = sameName(s, section);
            continue;
        }
        QString v;
        if (inSection && keyLine(line, key, &v))
            return v;
    }
    return QString();
}

QString withValue(const QString &ini, const QString &section, const QString &key,
                  const QString &value)
{
    QString eol;
    bool ended;
    QStringList lines = splitLines(ini, &eol, &ended);
    const QString entry = key + QLatin1Char('=') + value;

    int sectionAt = -1;   // the section line of `section`
    int insertAt = -1;    // just after the last key line of that section
    for (int i = 0; i < lines.size(); ++i) {
        const QString s = sectionOf(lines[i]);
        if (!s.isNull()) {
            if (sectionAt >= 0)
                break;  // the section has ended without the key
            if (sameName(s, section)) {
                sectionAt = i;
                insertAt = i + 1;
            }
            continue;
        }
        if (sectionAt < 0)
            continue;
        if (keyLine(lines[i], key)) {
            lines[i] = entry;
            return lines.join(eol) + (ended ? eol : QString());
        }
        if (anyKeyLine(lines[i]))
            insertAt = i + 1;
    }
    if (sectionAt >= 0) {
        lines.insert(insertAt, entry);
    } else {
        lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        lines.append(entry);
        ended = true;
    }
    return lines.join(eol) + (ended ? eol : QString());
}

QString path() { return Environment::programFile(QStringLiteral("unins000.dll")); }

namespace {

// How long a change waits for another copy that is changing the store (it holds the lock only
// while it reads and writes the small file).
constexpr int kLockWaitMs = 5000;

// The store, opened for reading (and writing, to be locked); -1 with `missing` set when there is
// no such file, -1 alone when it cannot be opened.
int openStore(bool *missing, bool forWriting = false)
{
    const QByteArray name = QFile::encodeName(path());
    int fd;
    do {
        fd = ::open(name.constData(), (forWriting ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    *missing = fd < 0 && (errno == ENOENT || errno == ENOTDIR);
    return fd;
}

// The whole text of an open store; each byte is one character, so that whatever stands in the
// file is written back as it was.
bool readAll(int fd, QString *text)
{
    QByteArray data;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        data.append(chunk, n);
    }
    *text = QString::fromLatin1(data);
    return true;
}

class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);  // closing releases the lock
        m_fd = fd;
    }

private:
    int m_fd;
};

// Takes the write lock on the whole of an open store, waiting for another copy that holds it.
// It is an open-file-description lock, as the archives' are: it conflicts within one process
// as across processes.
bool lockStore(int fd, const QDeadlineTimer &deadline)
{
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    for (;;) {
        if (::fcntl(fd, F_OFD_SETLK, &fl) == 0)
            return true;
        if (errno != EAGAIN && errno != EACCES && errno != EINTR)
            return false;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(2);
    }
}

// Whether the open store is still the file at the store's path: another copy that changed it
// meanwhile put a new file there.
bool stillInPlace(int fd)
{
    struct stat opened, now;
    if (::fstat(fd, &opened) != 0 || ::stat(QFile::encodeName(path()).constData(), &now) != 0)
        return false;
    return opened.st_dev == now.st_dev && opened.st_ino == now.st_ino;
}

}  // namespace

bool read(QString *value)
{
    bool missing = false;
    Fd fd(openStore(&missing));
    QString text;
    if (fd.get() < 0 && !missing)
        return false;
    if (fd.get() >= 0 && !readAll(fd.get(), &text))
        return false;
    *value = valueIn(text, Section, Key);
    return true;
}

bool write(const QString &value)
{
    // The lock is taken on the store itself; a store that another copy replaced while this one
    // waited is opened again, until the file locked is the one in place. It is held until the
    // new store has replaced it.
    const QDeadlineTimer deadline(kLockWaitMs);
    bool missing = false;
    Fd fd(openStore(&missing, true));
    for (;;) {
        if (fd.get() < 0) {
            if (!missing)
                return false;
            break;  // no store to lock: a new one is written
        }
        if (!lockStore(fd.get(), deadline))
            return false;
        if (stillInPlace(fd.get()))
            break;
        fd.reset(openStore(&missing, true));
    }
    QString text;
    if (fd.get() >= 0 && !readAll(fd.get(), &text))
        return false;
    const QString updated = withValue(text, Section, Key, value);
    // Every byte must reach the new file before it replaces the old one (a full disk keeps the
    // old store).
    return SafeWrite::writeFile(path(), updated.toLatin1());
}

}  // namespace PasswordStore
