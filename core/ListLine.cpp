#include "core/ListLine.h"

#include "core/TextRules.h"

#include <cstring>

ListLine::ListLine(const CardLayout &layout, std::initializer_list<Part> parts) : m_layout(&layout)
{
    for (const Part &p : parts) {
        Compiled c;
        if (p.field) {
            c.field = layout.at(QString::fromLatin1(p.field));
            c.width = p.width;
            m_fixedWidth += p.width;
        } else {
            c.literal = Text::toWin1252(QString::fromUtf8(p.literal));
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
    QByteArray bytes;
    append(card, bytes);
    return Text::fromWin1252(bytes);
}

void ListLine::append(const CardView &card, QByteArray &out) const
{
    // Straight from the stored bytes: a list of 100,000 cards builds 100,000 lines, so no piece
    // goes through a string of its own.
    for (const Compiled &c : m_parts) {
        if (c.field < 0) {
            out += c.literal;
            continue;
        }
        const QByteArrayView s = card.trimmedSlot(c.field);
        if (c.width == 0) {
            out += s;
            continue;
        }
        const qsizetype take = qMin(s.size(), qsizetype(c.width));
        out += s.first(take);
        if (c.width > take)
            out.append(c.width - take, ' ');
    }
}
