// Any file opened as an archive of each type: counted, every card read and scanned, then a card
// appended (the file must end after the last whole card and the new one).
#include "core/ArchiveFile.h"
#include "support/CardTypes.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    // A few cards are enough to reach every path; the input is repeated to make them (at least
    // two whole cards, and a tail that depends on the input's length), so that short inputs
    // already fill whole cards.
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(std::min<size_t>(size, 200000)));
    for (const CardTypes::Type &t : CardTypes::all()) {
        const CardLayout &l = *t.layout;
        const QByteArray bytes = input.isEmpty() ? input : input.repeated(int((2 * l.size()) / input.size() + 1));
        const QString path = dir.path() + QLatin1Char('/') + t.file;
        {
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                std::abort();
            f.write(bytes);
        }
        const int whole = int(bytes.size() / l.size());
        ArchiveFile a(l, path);
        if (!a.open(ArchiveFile::Read) || a.count() != whole)
            std::abort();
        Card c(l);
        for (int p = 0; p < whole; ++p)
            if (!a.read(p, c))
                std::abort();
        int visited = 0;
        a.scan([&](const CardView &v, int) {
            for (int i = 0; i < l.fieldCount(); ++i)
                (void)v.text(i);
            ++visited;
            return true;
        });
        if (visited != whole || a.read(whole, c))
            std::abort();
        a.close();
        if (!a.open(ArchiveFile::ReadWrite) || !a.append(c))
            std::abort();
        a.close();
        if (QFileInfo(path).size() != qint64(whole + 1) * l.size())
            std::abort();
    }
    return 0;
}
