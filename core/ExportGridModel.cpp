/*
 * Keeps the grid's cells as packed byte rows in memory-mapped chunks and serves them through the
 * Qt table-model interface. A RowBuilder writes one row's offset table and cell bytes, either
 * straight at the end of the last chunk (obtained through room()) or into its own buffer.
 * appendRow then records the row's chunk, offset and size. Filling runs between beginFill and
 * endFill, which bracket a model reset. cell() decodes a cell from its offsets unless m_edits
 * holds typed text for it; sortRows reorders the row records and re-keys those edits.
 */
#include "core/ExportGridModel.h"

#include "core/TextRules.h"

#include <QStringList>

#include <algorithm>
#include <new>
#include <system_error>

#include <sys/mman.h>
#include <cstring>

namespace {
// Row in the upper 32 bits, column in the lower: row 3, column 2 gives 0x0000000300000002.
// sortRows splits keys back the same way.
quint64 key(int row, int column) { return (quint64(quint32(row)) << 32) | quint32(column); }

// memcpy reads the 32-bit offset at index i in native byte order whatever the block's alignment.
quint32 offsetAt(QByteArrayView block, int i)
{
    quint32 v;
    std::memcpy(&v, block.data() + qsizetype(i) * 4, 4);
    return v;
}
}  // namespace

// Unmaps the whole mapping, using the capacity stored when it was mapped.
void ExportGridModel::Chunk::Pages::operator()(char *p) const { ::munmap(p, size_t(size)); }

// --- RowBuilder ----------------------------------------------------------------------------

ExportGridModel::RowBuilder::RowBuilder(int cells) : m_cells(cells) {}

// Room asked of the grid for every row: the (cells + 1) offsets plus the most cell bytes. With 3
// cells and 100 bytes this is 16 + 100 = 116.
ExportGridModel::RowBuilder::RowBuilder(int cells, ExportGridModel &into, qsizetype maxCellBytes)
    : m_cells(cells), m_into(&into), m_maxBytes(qsizetype(cells + 1) * 4 + maxCellBytes)
{
}

// Places the write position and sets offset 0 to zero, so that the cell of column c spans offsets
// c-1 to c. It must be called again after beginFill or clear, since those unmap the chunk a
// previous position pointed into.
void ExportGridModel::RowBuilder::begin()
{
    m_added = 0;
    m_size = qsizetype(m_cells + 1) * 4;
    if (m_into) {
        m_base = m_into->room(m_maxBytes);
        m_room = m_maxBytes;
    } else {
        // The own block only grows, to at least 1024 bytes, and is reused row after row.
        if (m_block.size() < m_size)
            m_block.resize(qMax<qsizetype>(m_size, 1024));
        m_base = m_block.data();
        m_room = m_block.size();
    }
    const quint32 zero = 0;
    std::memcpy(m_base, &zero, 4);
}

void ExportGridModel::RowBuilder::spill(qsizetype size)
{
    // The row goes on in the block of its own, which grows to hold it.
    const qsizetype want = qMax<qsizetype>(2 * m_room, m_size + size);
    // Already in the own block, resize keeps its bytes. Otherwise the row so far sits in the
    // grid's chunk and is copied out, offsets included. With room 116 and 120 bytes needed, the
    // new block takes 232.
    if (m_base == m_block.constData()) {
        m_block.resize(want);
    } else {
        QByteArray block(want, Qt::Uninitialized);
        std::memcpy(block.data(), m_base, size_t(m_size));
        m_block = std::move(block);
    }
    m_base = m_block.data();
    m_room = m_block.size();
}

void ExportGridModel::RowBuilder::addText(const QString &text)
{
    const QByteArray b = Text::toWin1252(text);
    add(b.constData(), int(b.size()));
}

QByteArray ExportGridModel::RowBuilder::finish() const { return QByteArray(m_base, m_size); }

// --- ExportGridModel -----------------------------------------------------------------------

ExportGridModel::ExportGridModel(const QList<Column> &columns, QObject *parent)
    : QAbstractTableModel(parent), m_columns(columns)
{
}

// Joins the page-populating thread before the members go: a still-joinable std::thread ends the
// program when destroyed, and the chunks it touches are unmapped right after.
ExportGridModel::~ExportGridModel() { populated(); }

void ExportGridModel::populated()
{
    if (m_populating.joinable())
        m_populating.join();
}

// populated() runs before the chunks are released, so no thread is writing to pages being
// unmapped. Swapping with an empty vector also frees its capacity.
void ExportGridModel::clear()
{
    beginResetModel();
    m_rows.clear();
    m_rows.shrink_to_fit();
    populated();
    std::vector<Chunk>().swap(m_chunks);
    m_edits.clear();
    endResetModel();
}

void ExportGridModel::reserve(int rows) { m_rows.reserve(size_t(rows)); }

// The reset stays open until endFill, so views learn nothing of the rows while they are added.
void ExportGridModel::beginFill()
{
    beginResetModel();
    m_rows.clear();
    populated();
    m_chunks.clear();
    m_edits.clear();
}

char *ExportGridModel::room(qsizetype size)
{
    // The first chunk takes 1 MB, the second 2 MB and every later one 4 MB (the shift stops at 2),
    // or the row's size when larger.
    constexpr qsizetype kChunk = qsizetype(1) << 20;
    // A new chunk is opened when the last lacks room; the unused tail of the old one is left as it
    // is.
    if (m_chunks.empty() || m_chunks.back().capacity - m_chunks.back().size < size) {
        Chunk c;
        c.capacity = qMax(kChunk << qMin<size_t>(m_chunks.size(), 2), size);
        void *p = ::mmap(nullptr, size_t(c.capacity), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            throw std::bad_alloc();
        c.bytes = std::unique_ptr<char, Chunk::Pages>(static_cast<char *>(p), Chunk::Pages{c.capacity});
        // m_populating holds one thread at a time, and assigning to a joinable thread would end
        // the program, so the previous chunk's thread is joined first.
        populated();
#ifdef MADV_POPULATE_WRITE
        // The pages are put in place without changing what they hold, so that the rows written
        // meanwhile are kept.
        const size_t bytes = size_t(c.capacity);
        // When no thread can be started, the pages are put in place on the calling thread. Without
        // MADV_POPULATE_WRITE they come in as they are first written.
        try {
            m_populating = std::thread([p, bytes] { ::madvise(p, bytes, MADV_POPULATE_WRITE); });
        } catch (const std::system_error &) {
            ::madvise(p, bytes, MADV_POPULATE_WRITE);
        }
#endif
        m_chunks.push_back(std::move(c));
    }
    Chunk &chunk = m_chunks.back();
    // Nothing is kept yet: the pointer is the chunk's used end, and commitRow moves that end.
    return chunk.bytes.get() + chunk.size;
}

void ExportGridModel::commitRow(int number, qsizetype size)
{
    // The row's bytes must already sit at the end of the last chunk, with no room() call since
    // that could have opened another.
    Chunk &chunk = m_chunks.back();
    m_rows.push_back({number, int(m_chunks.size() - 1), chunk.size, size});
    chunk.size += size;
}

void ExportGridModel::appendRow(int number, QByteArrayView block)
{
    std::memcpy(room(block.size()), block.data(), size_t(block.size()));
    commitRow(number, block.size());
}

void ExportGridModel::appendRow(int number, const RowBuilder &row)
{
    // In place, the bytes are already at the chunk's end and only the record is added. A builder
    // without a grid, or one that spilled, has its block copied in.
    if (row.inPlace())
        commitRow(number, row.block().size());
    else
        appendRow(number, row.block());
}

void ExportGridModel::endFill() { endResetModel(); }

void ExportGridModel::sortRows(int column)
{
    // An out-of-range column or fewer than two rows leave rows and edits as they are.
    if (column < 0 || column >= m_columns.size() || m_rows.size() < 2)
        return;
    const int n = int(m_rows.size());
    QStringList keys;
    keys.reserve(n);
    // Keys are read through cell(), so typed text is what sorts, and column 0 sorts by its number
    // as text. stable_sort keeps rows with equal keys in their current order.
    for (int r = 0; r < n; ++r)
        keys.append(cell(r, column));
    std::vector<int> order(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r)
        order[size_t(r)] = r;
    std::stable_sort(order.begin(), order.end(),
                     [&keys](int a, int b) { return Text::listLess(keys.at(a), keys.at(b)); });

    beginResetModel();
    std::vector<Row> rows;
    rows.reserve(size_t(n));
    // Maps old row to new: with order [2, 0, 1], old row 2 becomes 0, old 0 becomes 1 and old 1
    // becomes 2. Edits are re-keyed with it.
    std::vector<int> newIndex(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        rows.push_back(std::move(m_rows[size_t(order[size_t(i)])]));
        newIndex[size_t(order[size_t(i)])] = i;
    }
    m_rows = std::move(rows);
    QHash<quint64, QString> edits;
    for (auto e = m_edits.constBegin(); e != m_edits.constEnd(); ++e) {
        const int row = int(e.key() >> 32);
        const int col = int(e.key() & 0xFFFFFFFFu);
        edits.insert(key(newIndex[size_t(row)], col), e.value());
    }
    m_edits = std::move(edits);
    endResetModel();
}

int ExportGridModel::columnIndex(const QString &component) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).component == component)
            return i;
    return -1;
}

QString ExportGridModel::cell(int row, int column) const
{
    if (row < 0 || row >= int(m_rows.size()) || column < 0 || column >= m_columns.size())
        return {};
    // Column 0 is not stored in the block; it is the row's number.
    if (column == 0)
        return QString::number(m_rows[size_t(row)].number);
    const auto edit = m_edits.constFind(key(row, column));
    if (edit != m_edits.constEnd())
        return *edit;
    const Row &r = m_rows[size_t(row)];
    const QByteArrayView block(m_chunks[size_t(r.chunk)].bytes.get() + r.offset, r.size);
    const int cells = int(m_columns.size()) - 1;
    // A block shorter than its offset table gives empty text instead of a read past it.
    if (column > cells || block.size() < qsizetype(cells + 1) * 4)
        return {};
    // The cells' bytes start after the (cells + 1) offsets: with 3 cells they start at byte 16.
    const quint32 from = offsetAt(block, column - 1), to = offsetAt(block, column);
    const char *base = block.data() + qsizetype(cells + 1) * 4;
    return Text::fromWin1252(base + from, int(to - from));
}

int ExportGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ExportGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ExportGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return cell(index.row(), index.column());
    return {};
}

bool ExportGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only EditRole on a column marked editable is accepted. The text is stored as given and
    // reported changed for both display and edit roles.
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    m_edits.insert(key(index.row(), index.column()), value.toString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags ExportGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_columns.at(index.column()).editable)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant ExportGridModel::headerData(int section, Qt::Orientation o, int role) const
{
    // Vertical headers and out-of-range sections go to the base class.
    if (o != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return QAbstractTableModel::headerData(section, o, role);
    if (role == Qt::DisplayRole)
        return m_columns.at(section).header;
    if (role == ComponentRole)
        return m_columns.at(section).component;
    return {};
}
