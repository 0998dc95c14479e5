/*
 * Builds a card type's field table from its declaration, giving each slot its offset and size, and
 * reads and writes slot bytes for CardView and Card. Each FieldRef adds itself to a mutex-guarded
 * list when it is made and leaves it when destroyed, so resolveAll can look every one up by name
 * in its layout and cache the index. CardView decodes slots from Windows-1252 in place. Card owns
 * a zero-filled byte array and encodes texts into it.
 */
#include "core/CardLayout.h"

#include "core/Names.h"
#include "core/TextRules.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstring>

CardLayout::CardLayout(const QString &typeName, std::initializer_list<FieldDef> fields,
                       Attachments attachments, Shown texts, Shown attachmentTexts)
    : m_type(typeName)
{
    QList<FieldDef> all(fields.begin(), fields.end());
    // tableFields marks where the declared fields end, so the six attachment fields appended after
    // them take attachmentTexts instead of texts.
    const qsizetype tableFields = all.size();
    if (attachments != Attachments::None) {
        const SlotKind kind = attachments == Attachments::Slots ? SlotKind::Text : SlotKind::Chars;
        // Either way each attachment slot is 251 bytes: a Text slot of 250 plus its length byte,
        // or a Chars array of 251 with its NUL.
        const int capacity = attachments == Attachments::Slots ? 250 : 251;
        for (const char *c : {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
            all.append({c, kind, capacity});
    }
    // Slots are packed end to end in table order: a Text field of capacity 30 at offset 0 takes 31
    // bytes, so the next field starts at 31, and the final offset is the card size.
    int offset = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const FieldDef &f = all.at(i);
        CardField cf;
        cf.component = QString::fromLatin1(f.component);
        cf.name = Text::bareName(cf.component);
        cf.kind = f.kind;
        cf.capacity = f.capacity;
        cf.offset = offset;
        cf.slotSize = f.kind == SlotKind::Chars ? f.capacity : f.capacity + 1;
        cf.shown = i < tableFields ? texts : attachmentTexts;
        cf.onWindow = f.onWindow == OnWindow::Shown;
        offset += cf.slotSize;
        m_fields.append(cf);
    }
    // The first field that carries a name or a component answers for it: filled from the last
    // field up, so that an earlier field overwrites a later one.
    for (int i = int(m_fields.size()) - 1; i >= 0; --i) {
        m_index.insert(m_fields.at(i).component, i);
        m_index.insert(m_fields.at(i).name, i);
    }
    m_size = offset;
}

int CardLayout::indexOf(const QString &n) const
{
    return m_index.value(n, -1);
}

int CardLayout::at(const QString &n) const
{
    const int i = indexOf(n);
    if (i < 0)
        Names::missing(m_type, n);
    return i;
}

// --- FieldRef --------------------------------------------------------------------------------

namespace {
// Every FieldRef that exists. Made on first use, since FieldRefs are made while the program
// loads, in whatever order its files are initialised.
struct FieldRefs {
    QMutex mutex;
    QList<const FieldRef *> list;
};
FieldRefs &fieldRefs()
{
    // A function-local static is built on its first call, and that first call is thread-safe, so a
    // FieldRef made during any file's static initialisation finds the list ready.
    static FieldRefs refs;
    return refs;
}
}  // namespace

FieldRef::FieldRef(Layout layout, const char *name) : m_layout(layout), m_name(name)
{
    FieldRefs &r = fieldRefs();
    QMutexLocker lock(&r.mutex);
    r.list.append(this);
}

FieldRef::~FieldRef()
{
    FieldRefs &r = fieldRefs();
    QMutexLocker lock(&r.mutex);
    r.list.removeOne(this);
}

int FieldRef::resolve() const
{
    // at() stops the program on an unknown name, so what is stored is a real index.
    const int i = m_layout().at(QString::fromLatin1(m_name));
    m_index.store(i, std::memory_order_relaxed);
    return i;
}

void FieldRef::resolveAll()
{
    for (const FieldRef *f : all())
        f->resolve();
}

QList<const FieldRef *> FieldRef::all()
{
    FieldRefs &r = fieldRefs();
    QMutexLocker lock(&r.mutex);
    // A copy is returned under the lock, so resolveAll runs each resolve without holding the
    // mutex.
    return r.list;
}

// --- CardView ------------------------------------------------------------------------------


QByteArray CardView::bytes(int i) const { return slot(i).toByteArray(); }

QString CardView::raw(int i) const
{
    const QByteArrayView s = slot(i);
    return Text::fromWin1252(s.data(), int(s.size()));
}

QString CardView::text(int i) const
{
    const QByteArrayView s = trimmedSlot(i);
    return Text::fromWin1252(s.data(), int(s.size()));
}

QString CardView::shown(int i) const
{
    return m_layout->field(i).shown == Shown::AsStored ? raw(i) : text(i);
}

std::optional<bool> CardView::flag(int i) const
{
    // The stored bytes against the two texts in Windows-1252: no string is made, as lists test
    // a flag on every card.
    static const QByteArray yes = Text::toWin1252(CardFlag::yes());
    // Both encodings are made once, on the first call.
    static const QByteArray no = Text::toWin1252(CardFlag::no());
    const QByteArrayView t = trimmedSlot(i);
    if (t == QByteArrayView(yes))
        return true;
    if (t == QByteArrayView(no))
        return false;
    return std::nullopt;
}

// --- Card ----------------------------------------------------------------------------------

Card::Card(const CardLayout &layout) : m_layout(&layout), m_bytes(layout.size(), '\0') {}

void Card::setBytes(const QByteArray &data)
{
    // Q_ASSERT checks the size only in debug builds.
    Q_ASSERT(data.size() == m_layout->size());
    m_bytes = data;
}

void Card::setText(int i, const QString &value)
{
    const CardField &f = m_layout->field(i);
    char *p = m_bytes.data() + f.offset;
    // The whole slot, length byte included, is zeroed first, so nothing of a longer earlier text
    // remains after the new one.
    std::memset(p, 0, size_t(f.slotSize));
    if (f.kind == SlotKind::Chars) {
        // Cutting at capacity - 1 leaves at least one zero as the terminator: capacity 251 keeps
        // 250 bytes.
        const QByteArray b = Text::toWin1252(value).left(f.capacity - 1);
        std::memcpy(p, b.constData(), size_t(b.size()));
        return;
    }
    // Trimming comes before encoding and the cut comes after it, so the length byte never exceeds
    // capacity; "Sì" encodes to two bytes and stores length 2.
    const QByteArray b = Text::toWin1252(Text::trimCodes(value)).left(f.capacity);
    p[0] = char(b.size());
    std::memcpy(p + 1, b.constData(), size_t(b.size()));
}

// Flag slots are not Chars, so the flag texts go through the length-prefixed branch of setText.
void Card::setFlag(int i, bool yes) { setText(i, yes ? CardFlag::yes() : CardFlag::no()); }
