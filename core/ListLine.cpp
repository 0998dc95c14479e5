#include "core/ListLine.h"

#include "core/TextRules.h"

#include <QVarLengthArray>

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
    // Straight from the stored bytes into the block, each piece copied once: a list of 100,000
    // cards builds 100,000 lines, so no piece goes through a string of its own. The fields are
    // measured first, so that the block grows once per line.
    const qsizetype parts = m_parts.size();
    QVarLengthArray<QByteArrayView, 32> pieces(parts);
    qsizetype length = 0;
    for (qsizetype i = 0; i < parts; ++i) {
        const Compiled &c = m_parts.at(i);
        if (c.field < 0) {
            length += c.literal.size();
            continue;
        }
        pieces[i] = card.trimmedSlot(c.field);
        length += c.width == 0 ? pieces[i].size() : c.width;
    }
    const qsizetype start = out.size();
    out.resize(start + length);
    char *to = out.data() + start;
    for (qsizetype i = 0; i < parts; ++i) {
        const Compiled &c = m_parts.at(i);
        if (c.field < 0) {
            std::memcpy(to, c.literal.constData(), size_t(c.literal.size()));
            to += c.literal.size();
            continue;
        }
        const QByteArrayView s = pieces[i];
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
}
