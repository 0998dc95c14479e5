#pragma once
// The lines of a list window: one line per listed card, each keeping the position of its card,
// in the order of the sorted list boxes (a-z folded to capitals, then character code; equal
// lines stay in file order). A plain model, so that a list of 100,000 cards is shown by a
// QListView without an item object per line.

#include <QAbstractListModel>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class CardListModel : public QAbstractListModel {
    Q_OBJECT
public:
    struct Entry {
        QString line;
        int position = -1;  // the card's 0-based position in the archive
    };

    explicit CardListModel(QObject *parent = nullptr);

    // Sorts `entries` in the list order; equal lines keep their order.
    static void sortEntries(QList<Entry> &entries);

    // Replaces the lines with `entries`, sorted.
    void setEntries(QList<Entry> entries);
    void clear();

    int count() const { return int(m_entries.size()); }
    const QString &line(int row) const { return m_entries.at(row).line; }
    int position(int row) const { return m_entries.at(row).position; }
    QStringList lines() const;

    // The card that the line at `row` stands for: among the listed lines equal to it (compared
    // trimmed), the one whose card comes last in the file. -1 for a row out of range.
    int cardFor(int row) const;

    // The find box's search: the next line containing `key` (already folded to small letters
    // a-z, not trimmed), going on from `start` and wrapping around. `startFirst` tests `start`
    // itself first (a new key); otherwise `start` is tested last, when the search comes back to
    // it. An empty key matches nothing. Returns the row found, or -1.
    int findNext(int start, const QString &key, bool startFirst) const;
    // Whether `line` contains `key` (folded to small letters a-z) after folding a-z.
    static bool containsFolded(const QString &line, const QString &key);

    // Every line is shown at this size (the list's item width and the font's line height).
    void setItemSize(const QSize &s) { m_itemSize = s; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<Entry> m_entries;
    QSize m_itemSize;
};
