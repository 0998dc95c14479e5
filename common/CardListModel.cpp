/*
 * Holds the list window's entries in sorted order and serves them to a view as display text.
 * Sorting compares packed keys of the first 16 characters and compares whole lines only on a tie.
 * The other members read the sorted entries: `cardFor` maps a row to a card, and `findNext`
 * searches with the folded test in `containsFolded`.
 */
#include "common/CardListModel.h"

#include "common/TextRules.h"

#include <algorithm>
#include <vector>

CardListModel::CardListModel(QObject *parent) : QAbstractListModel(parent) {}

namespace {
// The first characters of a line, folded a-z to capitals, packed four to a number so that
// comparing the numbers orders them as the list does; a shorter line is padded with zeros, which
// sort first.
constexpr int kHeads = 4;
// Sixteen characters fit in the four 64-bit heads, four 16-bit characters in each.
constexpr int kHeadChars = kHeads * 4;
struct SortKey {
    quint64 head[kHeads];
    // The entry's index in the list before sorting, so its entry can be moved into place
    // afterwards.
    int index;
};

SortKey sortKey(const QString &line, int index)
{
    SortKey k{{}, index};
    const qsizetype n = qMin<qsizetype>(line.size(), kHeadChars);
    const QChar *p = line.constData();
    for (qsizetype i = 0; i < kHeadChars; ++i) {
        char16_t c = i < n ? p[i].unicode() : 0;
        if (c >= u'a' && c <= u'z')
            c = char16_t(c - 32);
        // Example: "ab" and "AB" both give head[0] = 0x0041004200000000 and zeros after it. Small
        // letters are folded before comparison, so '_' (0x5F) sorts after 'Z' (0x5A).
        k.head[i / 4] = (k.head[i / 4] << 16) | c;
    }
    return k;
}

bool keyLess(const SortKey &a, const SortKey &b)
{
    for (int i = 0; i < kHeads; ++i)
        if (a.head[i] != b.head[i])
            return a.head[i] < b.head[i];
    return false;
}

bool keyEqual(const SortKey &a, const SortKey &b)
{
    for (int i = 0; i < kHeads; ++i)
        if (a.head[i] != b.head[i])
            return false;
    return true;
}
}  // namespace

void CardListModel::sortEntries(QList<Entry> &entries)
{
    // Sorting compact keys first keeps a sort of 100,000 lines from chasing every line's text;
    // only lines that share their first characters are compared whole.
    std::vector<SortKey> keys;
    keys.reserve(size_t(entries.size()));
    for (int i = 0; i < entries.size(); ++i)
        keys.push_back(sortKey(entries.at(i).line, i));
    // A stable sort, so entries equal by both tests keep their incoming order.
    std::stable_sort(keys.begin(), keys.end(), [&entries](const SortKey &a, const SortKey &b) {
        if (!keyEqual(a, b))
            return keyLess(a, b);
        // Reached only when the first 16 folded characters agree; the whole lines then decide,
        // with `kHeadChars` passed along.
        return Text::compareListOrder(entries.at(a.index).line, entries.at(b.index).line, kHeadChars) < 0;
    });
    QList<Entry> sorted;
    sorted.reserve(entries.size());
    for (const SortKey &k : keys)
        sorted.append(std::move(entries[k.index]));
    entries = std::move(sorted);
}

void CardListModel::setEntries(QList<Entry> entries)
{
    // Sorted before the reset begins, so the view sees the old rows until the swap.
    sortEntries(entries);
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

void CardListModel::clear()
{
    beginResetModel();
    m_entries.clear();
    endResetModel();
}

QStringList CardListModel::lines() const
{
    QStringList r;
    r.reserve(m_entries.size());
    for (const Entry &e : m_entries)
        r.append(e.line);
    return r;
}

int CardListModel::cardFor(int row) const
{
    if (row < 0 || row >= count())
        return -1;
    const QString wanted = Text::trimCodes(m_entries.at(row).line);
    int last = -1;
    // Scans every entry on each call. An entry whose position is -1 never wins, because `last`
    // starts at -1. Example: trimmed-equal lines at positions 3 and 7 give 7.
    for (const Entry &e : m_entries)
        if (e.position > last && Text::trimCodes(e.line) == wanted)
            last = e.position;
    return last;
}

bool CardListModel::containsFolded(const QString &line, const QString &key)
{
    const qsizetype n = line.size(), k = key.size();
    if (k == 0 || k > n)
        return false;
    const QChar *l = line.constData();
    const QChar *q = key.constData();
    // Only the line is folded, so a key holding capitals never matches.
    auto fold = [](char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c; };
    for (qsizetype i = 0; i + k <= n; ++i) {
        qsizetype j = 0;
        while (j < k && fold(l[i + j].unicode()) == q[j].unicode())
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
    if (startFirst && containsFolded(line(start), key))
        return start;
    // Example: with n = 5, start = 3 and `startFirst` false, rows 4, 0, 1, 2 and 3 are tested,
    // then the search returns -1. With n = 1, row 0 is tested once.
    for (int i = (start + 1) % n;; i = (i + 1) % n) {
        if (containsFolded(line(i), key))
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
        return m_entries.at(index.row()).line;
    case Qt::SizeHintRole:
        // With no size set, the view measures each line itself.
        return m_itemSize.isValid() ? QVariant(m_itemSize) : QVariant();
    default:
        return {};
    }
}
