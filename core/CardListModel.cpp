#include "core/CardListModel.h"

#include "core/TextRules.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>
#include <system_error>
#include <thread>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// The weight of each Windows-1252 byte in the list order: its character's code, with a-z folded
// to capitals (the bytes 80..9F stand for characters with codes above FF).
const std::array<quint16, 256> &weights()
{
    static const std::array<quint16, 256> w = [] {
        std::array<quint16, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const char c = char(b);
            t[size_t(b)] = Text::upperAZ(Text::fromWin1252(&c, 1).at(0).unicode());
        }
        return t;
    }();
    return w;
}

// The rank of each byte among the weights: the same order in 8 bits, so that eight characters
// pack into one number.
const std::array<quint8, 256> &ranks()
{
    static const std::array<quint8, 256> r = [] {
        const auto &w = weights();
        std::array<quint16, 256> sorted = w;
        std::sort(sorted.begin(), sorted.end());
        std::array<quint8, 256> t{};
        for (int b = 0; b < 256; ++b) {
            // Where the byte's weight first stands among the 256 sorted weights: equal weights
            // share it, and it keeps their order.
            const auto at = std::lower_bound(sorted.begin(), sorted.end(), w[size_t(b)]);
            t[size_t(b)] = quint8(at - sorted.begin());
        }
        return t;
    }();
    return r;
}

// The first 64 characters' ranks packed eight to a number, so that comparing the numbers orders
// the lines as the list does; a shorter line is padded with zeros, which sort first.
constexpr int kHeads = 8;
constexpr int kHeadChars = kHeads * 8;
struct SortKey {
    quint64 head[kHeads];
    int row;
};

// The list order of two lines known to be alike in their first `from` characters.
int compareFrom(const char *a, int na, const char *b, int nb, int from)
{
    const auto &w = weights();
    const int n = qMin(na, nb);
    int i = qMin(from, n);
    while (i < n) {
        // Equal bytes are skipped eight at a time; only where they differ are they weighed.
        while (i + 8 <= n && std::memcmp(a + i, b + i, 8) == 0)
            i += 8;
        while (i < n && a[i] == b[i])
            ++i;
        if (i == n)
            break;
        const quint16 x = w[static_cast<unsigned char>(a[i])];
        const quint16 y = w[static_cast<unsigned char>(b[i])];
        if (x != y)
            return x < y ? -1 : 1;
        ++i;
    }
    return na == nb ? 0 : (na < nb ? -1 : 1);
}

using Row = CardListModel::Lines::Row;

// The key of line `r`: its first characters turned into their ranks, zeros after its end, then
// read eight at a time with the first character highest.
void keyOf(const char *text, const Row *rows, size_t r, SortKey &k)
{
    const auto &rank = ranks();
    const Row &row = rows[r];
    unsigned char head[kHeadChars] = {};
    const auto *p = reinterpret_cast<const unsigned char *>(text + row.offset);
    const int chars = qMin(row.length, kHeadChars);
    for (int i = 0; i < chars; ++i)
        head[i] = rank[p[i]];
    k.row = int(r);
    for (int h = 0; h < kHeads; ++h) {
        quint64 word;
        std::memcpy(&word, head + 8 * h, 8);
        k.head[h] = qFromBigEndian(word);
    }
}

// The list order of two keyed lines. Equal lines keep their file order: the row is the last
// key, so the order is total.
struct KeyLess {
    const char *text;
    const Row *rows;
    bool operator()(const SortKey &a, const SortKey &b) const
    {
        for (int i = 0; i < kHeads; ++i)
            if (a.head[i] != b.head[i])
                return a.head[i] < b.head[i];
        const Row &x = rows[size_t(a.row)];
        const Row &y = rows[size_t(b.row)];
        const int c = compareFrom(text + x.offset, x.length, text + y.offset, y.length, kHeadChars);
        return c != 0 ? c < 0 : a.row < b.row;
    }
};

// Keys lines [from, to) into keys[from..to) and sorts them there.
void keyAndSort(const char *text, const Row *rows, SortKey *keys, size_t from, size_t to)
{
    for (size_t r = from; r < to; ++r)
        keyOf(text, rows, r, keys[r]);
    std::sort(keys + from, keys + to, KeyLess{text, rows});
}

// Runs `job` on a thread of its own, kept in `workers`; on this thread when none can be had.
template <typename Job>
void onThread(std::vector<std::thread> &workers, Job job)
{
    try {
        workers.emplace_back(job);
    } catch (const std::system_error &) {
        job();
    }
}

void joinAll(std::vector<std::thread> &workers)
{
    for (std::thread &w : workers)
        w.join();
    workers.clear();
}

// Makes the pages of `bytes` at `at` ready to be written, without changing what they hold, so
// that a thread writing into them later does not stop at each new page.
void populate(char *at, qsizetype bytes)
{
#ifdef MADV_POPULATE_WRITE
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr from = (quintptr(at) + page - 1) & ~(page - 1);
    const quintptr to = (quintptr(at) + quintptr(bytes)) & ~(page - 1);
    if (to > from)
        ::madvise(reinterpret_cast<void *>(from), to - from, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(at);
    Q_UNUSED(bytes);
#endif
}

// A list of 20,000 lines or more is keyed and sorted in parts at once.
constexpr size_t kParallelFrom = 20000;

// Where a merge stands in one sorted run.
struct Cursor {
    const SortKey *at;
    const SortKey *end;
};

// Merges the runs of `cursors` (none empty) into `out`, the rows of the keys in list order: the
// cursors are kept as a heap with the one whose key comes first on top.
void mergeInto(const KeyLess &less, const Row *rows, std::vector<Cursor> cursors, Row *out)
{
    const auto after = [&](const Cursor &x, const Cursor &y) { return less(*y.at, *x.at); };
    std::make_heap(cursors.begin(), cursors.end(), after);
    while (!cursors.empty()) {
        Cursor &top = cursors.front();
        *out++ = rows[size_t(top.at->row)];
        if (++top.at == top.end) {
            std::pop_heap(cursors.begin(), cursors.end(), after);
            cursors.pop_back();
            continue;
        }
        // The top moved on: it sinks to its place.
        const Cursor moved = top;
        const size_t m = cursors.size();
        size_t i = 0;
        for (;;) {
            const size_t l = 2 * i + 1;
            if (l >= m)
                break;
            const size_t r = l + 1;
            const size_t s = r < m && less(*cursors[r].at, *cursors[l].at) ? r : l;
            if (!less(*cursors[s].at, *moved.at))
                break;
            cursors[i] = cursors[s];
            i = s;
        }
        cursors[i] = moved;
    }
}

// The lines in list order, from keys sorted in consecutive runs (bounds[i]..bounds[i + 1]). A
// long list is cut into parts by keys sampled from every run, each part being the keys of every
// run from one cut key up to the next; the parts are merged at once, one thread each, each
// straight into its own stretch of the rows. The order being total, the result is that of one
// merge.
std::vector<Row> mergeRuns(const char *text, const std::vector<Row> &rows, SortKey *keys, const std::vector<size_t> &bounds)
{
    const KeyLess less{text, rows.data()};
    const size_t runs = bounds.size() - 1;
    const size_t n = bounds.back() - bounds.front();
    std::vector<Row> sorted(n);
    const size_t parts = n < kParallelFrom || runs < 2 ? 1 : qBound<size_t>(1, std::thread::hardware_concurrency(), 8);
    // cuts[p * runs + i]: where part p starts in run i.
    std::vector<size_t> cuts((parts + 1) * runs);
    for (size_t i = 0; i < runs; ++i) {
        cuts[i] = bounds[i];
        cuts[parts * runs + i] = bounds[i + 1];
    }
    if (parts > 1) {
        std::vector<SortKey> samples;
        for (size_t i = 0; i < runs; ++i) {
            const size_t step = qMax<size_t>(1, (bounds[i + 1] - bounds[i]) / (parts * 16));
            for (size_t j = bounds[i]; j < bounds[i + 1]; j += step)
                samples.push_back(keys[j]);
        }
        std::sort(samples.begin(), samples.end(), less);
        for (size_t p = 1; p < parts; ++p) {
            const SortKey &cut = samples[samples.size() * p / parts];
            for (size_t i = 0; i < runs; ++i)
                cuts[p * runs + i] = size_t(std::lower_bound(keys + bounds[i], keys + bounds[i + 1], cut, less) - keys);
        }
    }
    std::vector<std::thread> workers;
    size_t at = 0;
    for (size_t p = 0; p < parts; ++p) {
        std::vector<Cursor> cursors;
        size_t length = 0;
        for (size_t i = 0; i < runs; ++i) {
            const size_t from = cuts[p * runs + i], to = cuts[(p + 1) * runs + i];
            if (from < to)
                cursors.push_back({keys + from, keys + to});
            length += to - from;
        }
        Row *out = sorted.data() + at;
        at += length;
        if (p + 1 < parts)
            onThread(workers, [&less, &rows, cursors = std::move(cursors), out] { mergeInto(less, rows.data(), cursors, out); });
        else
            mergeInto(less, rows.data(), std::move(cursors), out);
    }
    joinAll(workers);
    return sorted;
}

}  // namespace

// --- sorting while the lines are collected ------------------------------------------------

struct CardListModel::Lines::Runs {
    std::unique_ptr<SortKey[]> keys;  // one per line that can come; only those keyed are touched
    size_t capacity = 0;
    size_t runLength = 0;
    std::vector<size_t> bounds = {0};  // the runs handed over: bounds[i]..bounds[i + 1]
    std::vector<std::thread> workers;
    bool active = true;

    ~Runs() { joinAll(workers); }
};

CardListModel::Lines CardListModel::collect(qsizetype lines, qsizetype lineBytes) const
{
    Lines l;
    lines = qMax<qsizetype>(lines, 0);
    // Room for every line at its longest, up to half a kilobyte a line: a list of long open
    // parts grows its block beyond that as usual (and stops the runs when it does).
    l.m_text.reserve(lines * qMin<qsizetype>(lineBytes, 512) + 1);
    l.m_rows.reserve(size_t(lines));
    if (m_order == Order::Sorted && size_t(lines) >= kParallelFrom) {
        auto runs = std::make_shared<Lines::Runs>();
        runs->keys.reset(new SortKey[size_t(lines)]);
        runs->capacity = size_t(lines);
        // About eight runs of the longest list, so that most of the sorting is done by the time
        // the last line comes.
        runs->runLength = qMax<size_t>(kParallelFrom / 2, size_t(lines) / 8);
        l.m_line.reserve(lineBytes);
        // The block's pages are made ready on a thread of their own while the first lines are
        // written.
        char *block = l.m_text.data();
        const qsizetype room = l.m_text.capacity();
        onThread(runs->workers, [block, room] { populate(block, room); });
        l.m_runs = std::move(runs);
        l.m_sorting = true;
    }
    return l;
}

CardListModel::Lines &CardListModel::Lines::operator=(Lines &&other) noexcept
{
    // The runs of these lines end before the lines they read go.
    m_runs.reset();
    m_text = std::move(other.m_text);
    m_line = std::move(other.m_line);
    m_rows = std::move(other.m_rows);
    m_open = other.m_open;
    m_runs = std::move(other.m_runs);
    m_sorting = other.m_sorting;
    other.m_sorting = false;
    return *this;
}

void CardListModel::Lines::end(int position)
{
    if (m_sorting) {
        // The line comes into the block only here, so that the block never moves under the
        // runs: a line that does not fit, or a row too many, stops them first.
        if (m_text.capacity() - m_text.size() < m_line.size() || m_rows.size() == m_runs->capacity)
            stopRuns();
        m_text.append(QByteArrayView(m_line));
        m_line.resize(0);
    }
    m_rows.push_back({m_open, int(m_text.size() - m_open), position});
    m_open = m_text.size();
    if (m_sorting)
        handOver();
}

char *CardListModel::Lines::room(qsizetype bytes)
{
    // A line that does not fit would move the block: the runs stop first.
    if (m_sorting && (m_text.capacity() - m_open < bytes || m_rows.size() == m_runs->capacity))
        stopRuns();
    m_text.resize(m_open + bytes);
    return m_text.data() + m_open;
}

void CardListModel::Lines::end(int position, qsizetype written)
{
    m_text.resize(m_open + written);
    m_rows.push_back({m_open, int(written), position});
    m_open = m_text.size();
    if (m_sorting)
        handOver();
}

void CardListModel::Lines::handOver()
{
    Runs &r = *m_runs;
    const size_t from = r.bounds.back(), to = m_rows.size();
    if (to - from < r.runLength)
        return;
    const char *text = m_text.constData();
    const Row *rows = m_rows.data();
    SortKey *keys = r.keys.get();
    if (to == r.capacity) {
        // No line can follow: the last run is sorted in four at once, to be merged as soon as
        // possible.
        for (size_t i = 1; i <= 4; ++i) {
            const size_t a = from + (to - from) * (i - 1) / 4, b = from + (to - from) * i / 4;
            r.bounds.push_back(b);
            onThread(r.workers, [=] { keyAndSort(text, rows, keys, a, b); });
        }
        return;
    }
    r.bounds.push_back(to);
    onThread(r.workers, [=] { keyAndSort(text, rows, keys, from, to); });
}

void CardListModel::Lines::stopRuns()
{
    joinAll(m_runs->workers);
    m_runs->active = false;
    m_sorting = false;
}

// --- the model -----------------------------------------------------------------------------

CardListModel::CardListModel(QObject *parent, Order order) : QAbstractListModel(parent), m_order(order) {}

void CardListModel::setLines(Lines lines)
{
    std::shared_ptr<Lines::Runs> runs = std::move(lines.m_runs);
    if (m_order == Order::AsGiven) {
        runs.reset();
        beginResetModel();
        m_text = std::move(lines.m_text);
        m_rows = std::move(lines.m_rows);
        endResetModel();
        return;
    }
    // Sorting compact keys first keeps a sort of 100,000 lines from chasing every line's bytes;
    // only lines that share their first characters are compared further.
    const char *text = lines.m_text.constData();
    const auto &rows = lines.m_rows;
    const size_t n = rows.size();
    std::unique_ptr<SortKey[]> own;
    SortKey *keys = nullptr;
    std::vector<size_t> bounds;
    std::vector<std::thread> workers;
    if (runs && runs->active && runs->bounds.size() > 1) {
        // The runs handed over while collecting, and the rest as the last runs, sorted here.
        keys = runs->keys.get();
        bounds = runs->bounds;
        // The last lines are cut into up to four runs, sorted at once.
        const size_t from = bounds.back();
        const size_t pieces = qBound<size_t>(1, (n - from) / (kParallelFrom / 8), 4);
        for (size_t i = 1; i <= pieces && from < n; ++i)
            bounds.push_back(from + (n - from) * i / pieces);
        for (size_t i = bounds.size() - pieces; from < n && i + 1 < bounds.size(); ++i)
            onThread(workers, [=, &rows] { keyAndSort(text, rows.data(), keys, bounds[i - 1], bounds[i]); });
        if (from < n)
            keyAndSort(text, rows.data(), keys, bounds[bounds.size() - 2], n);
        joinAll(workers);
        joinAll(runs->workers);
    } else {
        runs.reset();
        // A long list is keyed and sorted in parts at once, one thread each, and the parts
        // merged: the order being total, the result is the one a single sort gives.
        own.reset(new SortKey[qMax<size_t>(n, 1)]);
        keys = own.get();
        const size_t parts = n < kParallelFrom ? 1 : qBound<size_t>(1, std::thread::hardware_concurrency(), 4);
        for (size_t i = 0; i <= parts; ++i)
            bounds.push_back(n * i / parts);
        for (size_t i = 1; i < parts; ++i)
            onThread(workers, [=, &rows] { keyAndSort(text, rows.data(), keys, bounds[i], bounds[i + 1]); });
        keyAndSort(text, rows.data(), keys, bounds[0], bounds[1]);
        joinAll(workers);
    }
    std::vector<Row> sorted = mergeRuns(text, rows, keys, bounds);

    beginResetModel();
    m_text = std::move(lines.m_text);
    m_rows = std::move(sorted);
    endResetModel();
}

void CardListModel::setEntries(const QList<Entry> &entries)
{
    Lines lines;
    for (const Entry &e : entries) {
        lines.text() += Text::toWin1252(e.line);
        lines.end(e.position);
    }
    setLines(std::move(lines));
}

void CardListModel::clear()
{
    beginResetModel();
    m_text = QByteArray();
    m_rows = {};
    endResetModel();
}

QString CardListModel::line(int row) const
{
    const Row &r = m_rows.at(size_t(row));
    return Text::fromWin1252(bytes(r), r.length);
}

QStringList CardListModel::lines() const
{
    QStringList all;
    all.reserve(qsizetype(m_rows.size()));
    for (const Row &r : m_rows)
        all.append(Text::fromWin1252(bytes(r), r.length));
    return all;
}

int CardListModel::cardFor(int row) const
{
    if (row < 0 || row >= count())
        return -1;
    const Row &chosen = m_rows[size_t(row)];
    const QByteArrayView wanted = Text::trimBytes(QByteArrayView(bytes(chosen), chosen.length));
    int last = -1;
    for (const Row &r : m_rows)
        if (r.position > last && Text::trimBytes(QByteArrayView(bytes(r), r.length)) == wanted)
            last = r.position;
    return last;
}

bool CardListModel::contains(const Row &r, const QByteArray &key) const
{
    const int n = r.length, k = int(key.size());
    if (k == 0 || k > n)
        return false;
    const char *l = bytes(r);
    for (int i = 0; i + k <= n; ++i) {
        int j = 0;
        while (j < k && Text::lowerAZ(l[i + j]) == key[j])
            ++j;
        if (j == k)
            return true;
    }
    return false;
}

int CardListModel::findNext(int start, const QString &key, bool startFirst) const
{
    const int n = count();
    if (n == 0 || key.isEmpty() || start < 0 || start >= n)
        return -1;
    // A key with a character that no line can hold matches nothing.
    for (QChar c : key)
        if (!Text::inWin1252(c))
            return -1;
    const QByteArray k = Text::toWin1252(key);
    if (startFirst && contains(m_rows[size_t(start)], k))
        return start;
    for (int i = (start + 1) % n;; i = (i + 1) % n) {
        if (contains(m_rows[size_t(i)], k))
            return i;
        if (i == start)
            return -1;
    }
}

int CardListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant CardListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return line(index.row());
    case Qt::SizeHintRole:
        return m_itemSize.isValid() ? QVariant(m_itemSize) : QVariant();
    default:
        return {};
    }
}
