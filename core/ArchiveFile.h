#pragma once
// An archive file: fixed-size cards of one layout, no header, addressed by 0-based position.
//
// Every operation of a handler runs between open() and close() (the destructor closes too):
// open creates a missing file empty, and holds an advisory lock on the file until close, so that
// two copies of the program on one archive never interleave their writes: an opening for
// writing locks out every other opening, an opening for reading only other openings for writing.
// The lock is waited for, asleep, up to lockWaitMs(); a writer that waits goes before the readers
// that come after it, and a scan of an opening for reading lets such a writer through between
// two chunks of cards (each card it visits is still read whole, under the lock).
// A write that fails leaves the file as it was: an append cut part way is taken back, an update
// cut part way puts the card's previous bytes back.
// Every read and write is checked; a failure sets errorString() and returns false, and the
// caller reports it.
//
// Counts and positions are 64-bit: an archive of more than 2^31 cards (a sparse or damaged file)
// is counted as it is, and an append writes after its last card. The windows hold positions in
// an int: a position beyond MaxShown is refused by them as an access failure, never wrapped.
//
// Only the operations that write a card (save) open for writing: navigation, scans, lists,
// exports and searches open for reading, so that an archive the user may only read (a
// read-only file, a copy on a read-only medium) can still be browsed, searched and exported.

#include "core/CardLayout.h"

#include <QFile>
#include <QString>
#include <functional>
#include <limits>

class ArchiveFile {
public:
    ArchiveFile(const CardLayout &layout, const QString &path);
    ~ArchiveFile();
    ArchiveFile(const ArchiveFile &) = delete;
    ArchiveFile &operator=(const ArchiveFile &) = delete;

    // The full path of an archive file: the program folder followed by `fileName`.
    static QString locate(const QString &fileName);

    const CardLayout &layout() const { return m_layout; }
    const QString &path() const { return m_path; }

    enum class Access { Read, ReadWrite };
    static constexpr Access Read = Access::Read;
    static constexpr Access ReadWrite = Access::ReadWrite;

    // Opens the file, creating it empty when it does not exist (both ways). A file opened for
    // reading refuses update() and append().
    bool open(Access access = Access::ReadWrite);
    bool isOpen() const { return m_file.isOpen(); }
    void close();

    // The largest 1-based position, and so the most cards, that a window can show.
    static constexpr qint64 MaxShown = std::numeric_limits<int>::max();

    // Number of whole cards (a trailing partial card is not counted).
    qint64 count() const;

    // Reads card `p` whole into `out`; `out` is left untouched when the read fails.
    bool read(qint64 p, Card &out);
    // Writes `card` over card `p`; `p` beyond the last card is a failure (nothing is written).
    bool update(qint64 p, const Card &card);
    // Writes `card` after the last whole card; `newPosition` receives its 1-based position.
    bool append(const Card &card, qint64 *newPosition = nullptr);
    // Reads every card in file order, calling `visit(card, p)` with p 0-based; the visit returns
    // false to stop early. Returns false when a read fails (the cards before it were visited).
    // The visits run on the calling thread; a long archive is read ahead on a thread of its own.
    bool scan(const std::function<bool(const CardView &, qint64)> &visit);

    QString errorString() const { return m_error; }

    // How long open() waits for another copy of the program to release the archive before it
    // gives up (an access failure). Returns the previous value.
    static int setLockWaitMs(int ms);
    static int lockWaitMs();

private:
    bool fail(const QString &what);
    bool failErrno(const QString &what, int err);
    bool lock(bool exclusive);
    bool yieldToWriter();
    bool writable();
    bool readAt(qint64 pos, char *data, qint64 size);
    bool writeAt(qint64 pos, const char *data, qint64 size);

    const CardLayout &m_layout;
    QString m_path;
    QFile m_file;
    QString m_error;
    bool m_exclusive = false;
};
