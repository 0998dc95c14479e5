#pragma once
// The lines of a list window: one line per listed card, each keeping the position of its card,
// in the order of the sorted list boxes (a-z folded to capitals, then character code; equal
// lines stay in file order), or in the order given (Order::AsGiven). A plain model, so that a
// list of 100,000 cards is shown by a QListView without an item object per line.
//
// List lines are built from card fields and literals, so they are Windows-1252 text: the model
// keeps them as bytes, one after the other in one block, and decodes a line only when it is
// shown, printed or compared with a text.

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class CardListModel : public QAbstractListModel {
    Q_OBJECT
public:
    // Lines being collected, in file order.
    class Lines {
    public:
        Lines() = default;
        // Moved, never copied: the sorting that goes on while lines are collected reads them
        // where they are.
        Lines(Lines &&) = default;
        Lines &operator=(Lines &&other) noexcept;
        Lines(const Lines &) = delete;
        Lines &operator=(const Lines &) = delete;

        // Where the next line is appended; close it with end(). (While runs are sorted as the
        // lines come, a line is written apart and joins the block on end().)
        QByteArray &text() { return m_sorting ? m_line : m_text; }
        // Ends the line appended since the last end(), standing for card `position` (0-based).
        void end(int position);
        // The same written in place: room for a line of at most `bytes` bytes, then the line
        // ended with the bytes written there.
        char *room(qsizetype bytes);
        void end(int position, qsizetype written);
        int count() const { return int(m_rows.size()); }

        // Where a line lies in the block, and its card.
        struct Row {
            qsizetype offset;
            int length;
            int position;
        };

    private:
        friend class CardListModel;
        // The sorting of a long list while it is collected (CardListModel::collect).
        struct Runs;
        void handOver();
        void stopRuns();

        QByteArray m_text;
        QByteArray m_line;  // the line being written while runs are sorted
        std::vector<Row> m_rows;
        qsizetype m_open = 0;  // where the line being appended starts
        std::shared_ptr<Runs> m_runs;
        bool m_sorting = false;  // runs are being sorted
    };

    // Lines about to be collected for this model: at most `lines` lines of at most `lineBytes`
    // bytes each. Room for all of them is taken at once (only what is written is ever touched),
    // and in a sorted model a long list is keyed and sorted in runs, on threads of their own,
    // while the rest is still being collected: setLines() then sorts only the last run and
    // merges. The order is the one a single sort gives. A longer line than said, or more lines,
    // only stop the sorting as they come.
    Lines collect(qsizetype lines, qsizetype lineBytes) const;

    // A line given as text (characters outside Windows-1252 are kept as "?").
    struct Entry {
        QString line;
        int position = -1;  // the card's 0-based position in the archive
    };

    // Sorted: the lines take the order of the sorted list boxes. AsGiven: they keep the order in
    // which they were collected (a fixed table shown as it stands).
    enum class Order { Sorted, AsGiven };

    explicit CardListModel(QObject *parent = nullptr, Order order = Order::Sorted);

    // Replaces the lines, in the model's order.
    void setLines(Lines lines);
    void setEntries(const QList<Entry> &entries);
    void clear();

    int count() const { return int(m_rows.size()); }
    QString line(int row) const;
    int position(int row) const { return m_rows.at(size_t(row)).position; }
    QStringList lines() const;

    // The card that the line at `row` stands for: among the listed lines equal to it (compared
    // trimmed), the one whose card comes last in the file. -1 for a row out of range.
    int cardFor(int row) const;

    // The find box's search: the next line containing `key` (already folded to small letters
    // a-z, not trimmed), going on from `start` and wrapping around. `startFirst` tests `start`
    // itself first (a new key); otherwise `start` is tested last, when the search comes back to
    // it. An empty key matches nothing. Returns the row found, or -1.
    int findNext(int start, const QString &key, bool startFirst) const;

    // Every line is shown at this size (the list's item width and the font's line height).
    void setItemSize(const QSize &s) { m_itemSize = s; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // A list view asks an index of every line when it lays the list out: this one is made
    // without the virtual calls of the inherited one.
    QModelIndex index(int row, int column = 0, const QModelIndex &parent = QModelIndex()) const override
    {
        if (parent.isValid() || column != 0 || row < 0 || row >= int(m_rows.size()))
            return {};
        return createIndex(row, 0);
    }
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    using Row = Lines::Row;
    const char *bytes(const Row &r) const { return m_text.constData() + r.offset; }
    bool contains(const Row &r, const QByteArray &key) const;

    QByteArray m_text;
    std::vector<Row> m_rows;
    QSize m_itemSize;
    Order m_order;
};
