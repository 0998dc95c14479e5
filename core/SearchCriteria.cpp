/*
 * Compiles each criterion that is not blank into lower-cased Windows-1252 bytes once, then tests
 * cards against all of them by plain byte search. The constructor builds the needle list and its
 * count; matches() folds each searched field into a reused member buffer and needs every needle to
 * occur, so with no criteria in use every card passes.
 */
#include "core/SearchCriteria.h"

#include "core/TextRules.h"

#include <string_view>

// --- SearchCriteria -------------------------------------------------------------------------

SearchCriteria::SearchCriteria(const QList<int> &fields, const QStringList &texts)
{
    // Fields and texts are paired by index up to the shorter list; extra entries on either side
    // are ignored.
    for (int i = 0; i < fields.size() && i < texts.size(); ++i) {
        const QString &typed = texts.at(i);
        if (Text::trimCodes(typed).isEmpty())
            continue;
        // Lower-cased (a-z only) and as typed: leading and trailing blanks are part of it.
        const QString folded = Text::lowerAZ(typed);
        Needle n{fields.at(i), QByteArray(), true};
        n.bytes.reserve(folded.size());
        for (QChar c : folded) {
            const int b = Text::win1252Byte(c);
            // A character with no byte stops the copy; the needle is kept with possible false, so
            // matches() then rejects every card.
            if (b < 0) {
                n.possible = false;  // no stored field can hold it
                break;
            }
            n.bytes.append(char(b));
        }
        m_needles.push_back(n);
    }
    m_count = int(m_needles.size());
}

bool SearchCriteria::matches(const CardView &card) const
{
    for (const Needle &n : m_needles) {
        if (!n.possible)
            return false;
        const QByteArrayView s = card.slot(n.field);
        // A field shorter than the needle cannot contain it, so the fold and the search are
        // skipped.
        if (s.size() < n.bytes.size())
            return false;
        m_folded.resize(s.size());
        char *out = m_folded.data();
        for (qsizetype i = 0; i < s.size(); ++i)
            out[i] = Text::lowerAZ(s[i]);
        const std::string_view hay(out, size_t(s.size()));
        if (hay.find(std::string_view(n.bytes.constData(), size_t(n.bytes.size()))) == hay.npos)
            return false;
    }
    return true;
}

