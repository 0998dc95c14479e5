#pragma once
// The line of a card in a list window: a sequence of parts described as data. A padded part is
// the field's trimmed text followed by blanks up to its width and cut to it; an open part (width
// 0) is the field's trimmed text as it is; a literal part is written as given. Each archive's
// list windows state only their parts:
//
//     ListLine line(Contatto::layout(), {ListLine::pad("Cliente", 26), ListLine::lit("  Tel. "),
//                                        ..., ListLine::open("Note")});

#include "core/CardLayout.h"

#include <QList>
#include <QString>
#include <initializer_list>
#include <vector>

class ListLine {
public:
    struct Part {
        const char *field = nullptr;  // card field name, or nullptr for a literal
        int width = 0;                // padded width; 0 = the trimmed text as it is
        const char *literal = nullptr;
    };
    static Part pad(const char *field, int width) { return {field, width, nullptr}; }
    static Part open(const char *field) { return {field, 0, nullptr}; }
    static Part lit(const char *text) { return {nullptr, 0, text}; }

    ListLine(const CardLayout &layout, std::initializer_list<Part> parts);

    const CardLayout &layout() const { return *m_layout; }
    // The line of one card.
    QString build(const CardView &card) const;
    // The same line as Windows-1252 bytes, appended to `out`.
    void append(const CardView &card, QByteArray &out) const;
    // The same written at `to`, which has room for maxLength() bytes; returns where it ends.
    char *write(const CardView &card, char *to) const;
    // Characters of the padded and literal parts: the length of a line without its open parts.
    int fixedWidth() const { return m_fixedWidth; }
    // The longest line a card can make: its open parts as long as their fields can be.
    int maxLength() const { return m_maxLength; }
    // The card fields the line reads (indexes into the layout).
    QList<int> fields() const;

private:
    struct Compiled {
        int field = -1;  // -1 for a literal
        int width = 0;
        QByteArray literal;  // Windows-1252
    };
    const CardLayout *m_layout;
    QList<Compiled> m_parts;
    int m_fixedWidth = 0;  // characters of the padded and literal parts
    int m_maxLength = 0;   // the longest line: the open parts at their fields' capacities
    // Lines whose only open part is the last: the padded and literal places, filled in once
    // (literals written, padded parts blank), where each padded field starts, and the field of
    // the open part (-1: none). An empty template: the parts are gone through one by one.
    struct Padded {
        int field;
        int width;
        int at;
    };
    QByteArray m_template;
    std::vector<Padded> m_padded;
    int m_tail = -1;
};
