/*
 * Builds one text line per card straight from the stored bytes of its fields. `CardBytes::slice`
 * finds a field's bytes. A Chars field runs to its first NUL within capacity. Any other field has
 * a leading length byte, and its length is clamped to capacity. `trimmed` drops bytes up to 32 at
 * both ends. `ListLine` resolves its parts against a layout once. `build` then sizes the line,
 * decodes the bytes as Windows-1252 and pads or cuts fixed-width fields.
 */
#include "common/ListLine.h"

#include "common/TextRules.h"

#include <cstring>

namespace CardBytes {

Slice slice(const CardView &card, int field)
{
    const CardField &f = card.layout().field(field);
    const char *p = card.data() + f.offset;
    if (f.kind == SlotKind::Chars) {
        const void *nul = std::memchr(p, 0, size_t(f.capacity));
        return {p, nul ? int(static_cast<const char *>(nul) - p) : f.capacity};
    }
    // Example: a length byte of 200 in a field of capacity 40 yields 40 bytes starting after that
    // byte.
    return {p + 1, qMin(int(static_cast<unsigned char>(p[0])), f.capacity)};
}

Slice trimmed(const CardView &card, int field)
{
    Slice s = slice(card, field);
    while (s.size > 0 && static_cast<unsigned char>(s.data[0]) <= 32) {
        ++s.data;
        --s.size;
    }
    while (s.size > 0 && static_cast<unsigned char>(s.data[s.size - 1]) <= 32)
        --s.size;
    return s;
}

}  // namespace CardBytes

namespace {
// Appends Windows-1252 bytes to `out`; only the bytes 80..9F need the code page's table.
void appendWin1252(QString &out, const char *data, int size)
{
    const qsizetype at = out.size();
    out.resize(at + size);
    QChar *q = out.data() + at;
    for (int i = 0; i < size; ++i) {
        const unsigned char b = static_cast<unsigned char>(data[i]);
        // Every other byte maps to the code point of the same value in Windows-1252.
        q[i] = (b >= 0x80 && b < 0xA0) ? Text::fromWin1252(data + i, 1).at(0) : QChar(char16_t(b));
    }
}
}  // namespace

ListLine::ListLine(const CardLayout &layout, std::initializer_list<Part> parts) : m_layout(&layout)
{
    for (const Part &p : parts) {
        Compiled c;
        if (p.field) {
            // A width of 0 makes the field's width open: its trimmed text sets it per card, so
            // only fixed widths and literal lengths go into `m_fixedWidth`.
            c.field = layout.at(QString::fromLatin1(p.field));
            c.width = p.width;
            m_fixedWidth += p.width;
        } else {
            c.literal = QString::fromUtf8(p.literal);
            m_fixedWidth += int(c.literal.size());
        }
        m_parts.append(c);
    }
}

QList<int> ListLine::fields() const
{
    QList<int> r;
    for (const Compiled &c : m_parts)
        if (c.field >= 0)
            r.append(c.field);
    return r;
}

QString ListLine::build(const CardView &card) const
{
    // Built straight from the stored bytes into one string of the exact length: a list of
    // 100,000 cards builds 100,000 lines, so no piece goes through a string of its own and no
    // line grows twice.
    CardBytes::Slice open[16];
    int length = m_fixedWidth, opens = 0;
    for (const Compiled &c : m_parts)
        if (c.field >= 0 && c.width == 0 && opens < 16) {
            open[opens] = CardBytes::trimmed(card, c.field);
            length += open[opens++].size;
        }
    QString line;
    line.reserve(length);
    int o = 0;
    for (const Compiled &c : m_parts) {
        if (c.field < 0) {
            line += c.literal;
            continue;
        }
        // Both passes meet open fields in the same order, so `o` pairs each one with its slice.
        const CardBytes::Slice s = (c.width == 0 && o < opens) ? open[o++] : CardBytes::trimmed(card, c.field);
        const int take = c.width > 0 ? qMin(s.size, c.width) : s.size;
        appendWin1252(line, s.data, take);
        if (c.width > take)
            line.resize(line.size() + (c.width - take), QLatin1Char(' '));
    }
    return line;
}
