#pragma once
// Counting and matching of a search: a criterion counts when its text is not blank after
// trimming; a card passes when every counted criterion, lower-cased (a-z only) and taken as
// typed, occurs in its field, lower-cased. A criterion of blanks only counts neither way.

#include "core/CardLayout.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

// The counting and matching rule, without widgets. Compiled once per search, it compares the
// stored Windows-1252 bytes of the searched fields, so that a scan decodes nothing.
class SearchCriteria {
public:
    // `texts[i]` is the text typed for the criterion on card field `fields[i]`.
    SearchCriteria(const QList<int> &fields, const QStringList &texts);

    // The number of criteria in use: those not blank after trimming.
    int count() const { return m_count; }
    // Whether a card passes: every criterion in use occurs in its field.
    bool matches(const CardView &card) const;

private:
    struct Needle {
        int field;
        QByteArray bytes;  // lower-cased Windows-1252 bytes of the criterion
        bool possible;     // false when the criterion holds a character the code page lacks
    };
    std::vector<Needle> m_needles;
    int m_count = 0;
    mutable QByteArray m_folded;
};

