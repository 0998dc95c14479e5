#include "core/CardListModel.h"

#include "core/TextRules.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>
#include <system_error>
#include <thread>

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

}  // namespace

void CardListModel::Lines::end(int position)
{
    m_rows.push_back({m_open, int(m_text.size() - m_open), position});
    m_open = m_text.size();
}

CardListModel::CardListModel(QObject *parent, Order order) : QAbstractListModel(parent), m_order(order) {}

void CardListModel::setLines(Lines lines)
{
    if (m_order == Order::AsGiven) {
        beginResetModel();
        m_text = std::move(lines.m_text);
        m_rows = std::move(lines.m_rows);
        endResetModel();
        return;
    }
    // Sorting compact keys first keeps a sort of 100,000 lines from chasing every line's bytes;
    // only lines that share their first characters are compared further.
    const auto &rank = ranks();
    const char *text = lines.m_text.constData();
    const auto &rows = lines.m_rows;
    const size_t n = rows.size();
    std::vector<SortKey> keys(n);
    const auto keyOf = [&](size_t r) {
        const Row &row = rows[r];
        // The line's first characters turned into their ranks, zeros after its end, then read
        // eight at a time with the first character highest.
        unsigned char head[kHeadChars] = {};
        const auto *p = reinterpret_cast<const unsigned char *>(text + row.offset);
        const int chars = qMin(row.length, kHeadChars);
        for (int i = 0; i < chars; ++i)
            head[i] = rank[p[i]];
        SortKey &k = keys[r];
        k.row = int(r);
        for (int h = 0; h < kHeads; ++h) {
            quint64 word;
            std::memcpy(&word, head + 8 * h, 8);
            k.head[h] = qFromBigEndian(word);
        }
    };
    // Equal lines keep their file order: the row is the last key, so the order is total.
    const auto less = [&](const SortKey &a, const SortKey &b) {
        for (int i = 0; i < kHeads; ++i)
            if (a.head[i] != b.head[i])
                return a.head[i] < b.head[i];
        const Row &x = rows[size_t(a.row)];
        const Row &y = rows[size_t(b.row)];
        const int c = compareFrom(text + x.offset, x.length, text + y.offset, y.length, kHeadChars);
        return c != 0 ? c < 0 : a.row < b.row;
    };
    const auto keyAndSort = [&](size_t from, size_t to) {
        for (size_t r = from; r < to; ++r)
            keyOf(r);
        std::sort(keys.begin() + qsizetype(from), keys.begin() + qsizetype(to), less);
    };
    // A long list is keyed and sorted in parts at once, one thread each, and the parts merged:
    // the order being total, the result is the one a single sort gives.
    constexpr size_t kParallelFrom = 20000;
    const size_t parts = n < kParallelFrom ? 1 : qBound<size_t>(1, std::thread::hardware_concurrency(), 4);
    std::vector<size_t> bound(parts + 1);
    for (size_t i = 0; i <= parts; ++i)
        bound[i] = n * i / parts;
    std::vector<std::thread> workers;
    for (size_t i = 1; i < parts; ++i) {
        try {
            workers.emplace_back(keyAndSort, bound[i], bound[i + 1]);
        } catch (const std::system_error &) {
            keyAndSort(bound[i], bound[i + 1]);  // no thread to be had: this one does it
        }
    }
    keyAndSort(bound[0], bound[1]);
    for (std::thread &w : workers)
        w.join();
    for (size_t width = 1; width < parts; width *= 2)
        for (size_t i = 0; i + width < parts; i += 2 * width)
            std::inplace_merge(keys.begin() + qsizetype(bound[i]), keys.begin() + qsizetype(bound[i + width]),
                               keys.begin() + qsizetype(bound[qMin(i + 2 * width, parts)]), less);
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    for (const SortKey &k : keys)
        sorted.push_back(rows[size_t(k.row)]);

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
