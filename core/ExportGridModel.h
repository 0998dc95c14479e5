#pragma once
// The cells of an export window's grid `grdRecords`. Column 0 is the row's number; every other
// cell is kept as the Windows-1252 bytes of its text, all cells of a row in one block, so that a
// grid of a whole archive takes little more memory than the cards' texts. A cell edited in the
// grid is kept apart, as typed.

#include <QAbstractTableModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <cstring>
#include <vector>

class ExportGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString component;  // "colCliente"
        QString header;     // the header shown
        bool editable = false;
    };
    // The component name of a column, from headerData.
    static constexpr int ComponentRole = Qt::UserRole + 1;

    explicit ExportGridModel(const QList<Column> &columns, QObject *parent = nullptr);

    // Builds one row's block: the cells of columns 1.. in order, as Windows-1252 bytes.
    class RowBuilder {
    public:
        explicit RowBuilder(int cells);
        void begin();
        void add(const char *data, int size);  // inline below: called for every cell
        // One cell made of `count` pieces joined by one blank.
        void addJoined(const QByteArrayView *pieces, int count);
        void addText(const QString &text);
        QByteArray finish() const;
        QByteArrayView block() const { return QByteArrayView(m_block.constData(), m_size); }

    private:
        int m_cells;
        int m_added = 0;
        // Ends a cell of `size` bytes and returns where its bytes go.
        char *grow(qsizetype size);

        QByteArray m_block;
        qsizetype m_size = 0;
    };

    // Replaces every row (`number` is what column 0 shows).
    void clear();
    void reserve(int rows);
    void appendRow(int number, QByteArrayView block);
    void appendRow(int number, const RowBuilder &row) { appendRow(number, row.block()); }
    // Ends a filling: the view learns the new rows at once.
    void beginFill();
    void endFill();

    // Orders the rows by the text of `column`, ascending, the letters a-z compared alike in
    // either case (the order of the sorted lists, Text::compareListOrder). Whole rows move: the
    // number in column 0 and a cell edited in the grid stay with their row.
    void sortRows(int column);

    int columnIndex(const QString &component) const;
    // The text of a cell as the grid shows it.
    QString cell(int row, int column) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;

private:
    struct Row {
        int number;
        int chunk;         // the chunk of m_chunks that holds the row's block
        qsizetype offset;  // where in it
        qsizetype size;
    };
    QList<Column> m_columns;
    // Every row's block, one after the other in chunks of about a megabyte: (cells + 1) 32-bit
    // offsets, then the cells' bytes. Chunks spare an allocation per row, and a growing grid
    // never copies the rows it already holds.
    std::vector<QByteArray> m_chunks;
    std::vector<Row> m_rows;
    QHash<quint64, QString> m_edits;  // (row << 32 | column) -> text typed in the grid
};

inline char *ExportGridModel::RowBuilder::grow(qsizetype size)
{
    Q_ASSERT(m_added < m_cells);
    // The scratch block is kept at its full size and m_size says how much of it the row uses:
    // a cell costs a copy, not a resize.
    if (m_size + size > m_block.size())
        m_block.resize(qMax<qsizetype>(2 * m_block.size(), m_size + size));
    char *to = m_block.data() + m_size;
    m_size += size;
    const quint32 end = quint32(m_size - qsizetype(m_cells + 1) * 4);
    ++m_added;
    std::memcpy(m_block.data() + qsizetype(m_added) * 4, &end, 4);
    return to;
}

inline void ExportGridModel::RowBuilder::add(const char *data, int size)
{
    std::memcpy(grow(size), data, size_t(size));
}

inline void ExportGridModel::RowBuilder::addJoined(const QByteArrayView *pieces, int count)
{
    qsizetype size = count > 0 ? count - 1 : 0;
    for (int i = 0; i < count; ++i)
        size += pieces[i].size();
    char *to = grow(size);
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            *to++ = ' ';
        std::memcpy(to, pieces[i].data(), size_t(pieces[i].size()));
        to += pieces[i].size();
    }
}
