// Any file opened as an archive: counted, every card read and scanned (each card must be the
// file's own bytes at its place), then a card appended (the file must end after the last whole
// card and the new one).
//
// The input's first byte picks the card type, the rest is the file's content: each input writes
// and checks one file, not one of every type. The fields themselves are not decoded here:
// fuzz_card decodes any bytes as a card of every type. The files live on a memory-backed folder
// when the machine has one (/dev/shm), so that the run measures the archive code rather than
// the disk's flushes.
#include "core/ArchiveFile.h"
#include "support/CardTypes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

QString folderTemplate()
{
    const QString shm = QStringLiteral("/dev/shm");
    const QFileInfo info(shm);
    const QString base = info.isDir() && info.isWritable() ? shm : QDir::tempPath();
    return base + QStringLiteral("/velmora-fuzz-archive-XXXXXX");
}

void check(const QString &folder, const CardTypes::Type &t, const QByteArray &input)
{
    const CardLayout &l = *t.layout;
    // A few cards are enough to reach every path; the input is repeated to make them (at least
    // two whole cards, and a tail that depends on the input's length), so that short inputs
    // already fill whole cards.
    const QByteArray bytes = input.isEmpty() ? input : input.repeated(int((2 * l.size()) / input.size() + 1));
    const QString path = folder + QLatin1Char('/') + t.file;
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            std::abort();
    }
    const qint64 whole = bytes.size() / l.size();
    const auto cardAt = [&](qint64 p) { return bytes.constData() + p * l.size(); };
    ArchiveFile a(l, path);
    if (!a.open(ArchiveFile::Read) || a.count() != whole)
        std::abort();
    Card c(l);
    for (qint64 p = 0; p < whole; ++p)
        if (!a.read(p, c) || c.bytes().size() != l.size()
            || std::memcmp(c.bytes().constData(), cardAt(p), size_t(l.size())) != 0)
            std::abort();
    qint64 visited = 0;
    const bool scanned = a.scan([&](const CardView &v, auto p) {
        if (p != visited || std::memcmp(v.data(), cardAt(p), size_t(l.size())) != 0)
            std::abort();
        ++visited;
        return true;
    });
    if (!scanned || visited != whole || a.read(whole, c))
        std::abort();
    a.close();
    if (!a.open(ArchiveFile::ReadWrite) || !a.append(c))
        std::abort();
    a.close();
    if (QFileInfo(path).size() != (whole + 1) * l.size())
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir(folderTemplate());
    const QList<CardTypes::Type> &types = CardTypes::all();
    if (size == 0) {
        // The empty file of every type.
        for (const CardTypes::Type &t : types)
            check(dir.path(), t, QByteArray());
        return 0;
    }
    const QByteArray input(reinterpret_cast<const char *>(data) + 1, qsizetype(std::min<size_t>(size - 1, 200000)));
    check(dir.path(), types[data[0] % types.size()], input);
    return 0;
}
