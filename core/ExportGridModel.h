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
#include <memory>
#include <thread>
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
    ~ExportGridModel() override;

    // Builds one row's block: the cells of columns 1.. in order, as Windows-1252 bytes. Made
    // with a grid and the most bytes a row's cells can take, it writes each row straight into
    // that grid's storage (a row that turns out longer goes on in a block of its own); made
    // without, it writes into a block of its own, which finish() hands out.
    class RowBuilder {
    public:
        explicit RowBuilder(int cells);
        RowBuilder(int cells, ExportGridModel &into, qsizetype maxCellBytes);
        void begin();
        void add(const char *data, int size);  // inline below: called for every cell
        // One cell made of `count` pieces joined by one blank.
        void addJoined(const QByteArrayView *pieces, int count);
        void addText(const QString &text);
        QByteArray finish() const;
        QByteArrayView block() const { return QByteArrayView(m_base, m_size); }
        bool inPlace() const { return m_into && m_base != m_block.constData(); }

    private:
        int m_cells;
        int m_added = 0;
        // Ends a cell of `size` bytes and returns where its bytes go.
        char *grow(qsizetype size);
        void spill(qsizetype size);

        ExportGridModel *m_into = nullptr;
        qsizetype m_maxBytes = 0;  // offsets and cells, in the grid's storage
        QByteArray m_block;         // the block of its own
        char *m_base = nullptr;     // where the row is being written
        qsizetype m_room = 0;       // bytes there
        qsizetype m_size = 0;
    };

    // Replaces every row (`number` is what column 0 shows).
    void clear();
    void reserve(int rows);
    void appendRow(int number, QByteArrayView block);
    void appendRow(int number, const RowBuilder &row);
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
    // Room for a row of `size` bytes at the end of the last chunk, a new chunk when it has none;
    // the row is kept by commitRow().
    char *room(qsizetype size);
    void commitRow(int number, qsizetype size);
    // Waits for the pages of the last chunk to be in place (before chunks go).
    void populated();

    QList<Column> m_columns;
    // Every row's block, one after the other in chunks of about a megabyte: (cells + 1) 32-bit
    // offsets, then the cells' bytes. Chunks spare an allocation per row, and a growing grid
    // never copies the rows it already holds.
    struct Chunk {
        // The chunk's memory, its pages put in place on a thread of their own as soon as it is
        // mapped, ahead of the rows written into it: a grid of a whole archive writes tens of
        // megabytes, and taking them a page at a time as they are first written costs more than
        // taking them at once. Chunks grow from one megabyte to four.
        struct Pages {
            void operator()(char *p) const;
            qsizetype size;
        };
        std::unique_ptr<char, Pages> bytes;
        qsizetype size = 0;
        qsizetype capacity = 0;
    };
    std::vector<Chunk> m_chunks;
    std::thread m_populating;  // putting the last chunk's pages in place
    std::vector<Row> m_rows;
    QHash<quint64, QString> m_edits;  // (row << 32 | column) -> text typed in the grid
};

inline char *ExportGridModel::RowBuilder::grow(qsizetype size)
{
    Q_ASSERT(m_added < m_cells);
    // The block is kept at its full size and m_size says how much of it the row uses: a cell
    // costs a copy, not a resize.
    if (m_size + size > m_room)
        spill(size);
    char *to = m_base + m_size;
    m_size += size;
    const quint32 end = quint32(m_size - qsizetype(m_cells + 1) * 4);
    ++m_added;
    std::memcpy(m_base + qsizetype(m_added) * 4, &end, 4);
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
