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
            // An open part is at most its field's whole capacity.
            m_maxLength += p.width > 0 ? p.width : layout.field(c.field).capacity;
        } else {
            c.literal = Text::toWin1252(QString::fromUtf8(p.literal));
            m_fixedWidth += int(c.literal.size());
            m_maxLength += int(c.literal.size());
        }
        m_parts.append(c);
    }
    // When no part follows an open part, every padded part and literal stands at the same place
    // in every line: the line starts as a copy of those places, literals written and padded
    // parts blank, and only the fields' texts are copied in.
    bool fixed = true;
    for (qsizetype i = 0; i + 1 < m_parts.size(); ++i)
        fixed = fixed && !(m_parts.at(i).field >= 0 && m_parts.at(i).width == 0);
    if (!fixed)
        return;
    int at = 0;
    for (const Compiled &c : m_parts) {
        if (c.field < 0) {
            m_template += c.literal;
            at += int(c.literal.size());
        } else if (c.width > 0) {
            m_template += QByteArray(c.width, ' ');
            m_padded.push_back({c.field, c.width, at});
            at += c.width;
        } else {
            m_tail = c.field;
        }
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
    // The block grows once to the longest line the parts can make and is cut back to the line.
    const qsizetype start = out.size();
    out.resize(start + m_maxLength);
    char *const begin = out.data() + start;
    out.resize(start + (write(card, begin) - begin));
}

char *ListLine::write(const CardView &card, char *to) const
{
    // Straight from the stored bytes, in one pass, each piece copied once: a list of 100,000
    // cards builds 100,000 lines, so no piece goes through a string of its own.
    char *const begin = to;
    if (!m_template.isEmpty()) {
        std::memcpy(begin, m_template.constData(), size_t(m_template.size()));
        for (const Padded &p : m_padded) {
            const QByteArrayView s = card.trimmedSlot(p.field);
            std::memcpy(begin + p.at, s.data(), size_t(qMin(s.size(), qsizetype(p.width))));
        }
        to += m_template.size();
        if (m_tail >= 0) {
            const QByteArrayView s = card.trimmedSlot(m_tail);
            std::memcpy(to, s.data(), size_t(s.size()));
            to += s.size();
        }
        return to;
    }
    for (const Compiled &c : m_parts) {
        if (c.field < 0) {
            std::memcpy(to, c.literal.constData(), size_t(c.literal.size()));
            to += c.literal.size();
            continue;
        }
        const QByteArrayView s = card.trimmedSlot(c.field);
        if (c.width == 0) {
            std::memcpy(to, s.data(), size_t(s.size()));
            to += s.size();
            continue;
        }
        const qsizetype take = qMin(s.size(), qsizetype(c.width));
        std::memcpy(to, s.data(), size_t(take));
        std::memset(to + take, ' ', size_t(c.width - take));
        to += c.width;
    }
    return to;
}
