#pragma once
// How an archive's record window is laid out, told as tables: a centred panel holding the
// fields in shaded sections (each with its picture at the left, the fields in rows of labelled
// cells) and the command pictures, either in a white column at the right, two to a row, with
// the four arrows and the position below them, or in a white toolbar row along the top, left to
// right, with the arrows and the position in their place in the row; the status strip at the
// bottom. RecordBuilder turns the tables into widgets; RecordWindow runs the window.

#include "dialogs/Targets.h"
#include "widgets/Look.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// A text written into the status strip `panInfo` while the pointer passes over a component.
struct RecordHint {
    QString component;
    QString text;
};

struct RecordLayout {
    // What a field of the table is made of (RecordParts builds each kind).
    enum class Kind {
        Edit,     // one-line edit
        Centred,  // one-line edit, text centred
        Combo,    // editable combo box with the list in `comboItems`
        Check,    // check box; `label` is its text
        Memo,     // several lines (a plain-text memo)
        Hidden,   // a hidden label kept in the card; `section`, `row` and `stretch` are not used
        Date,     // read-only date "dd/mm/yyyy": Backspace or Delete empties it, any other key opens
                  // the date picker tagged `pickerTag`; its `button`, when it has one, writes today
        Copy,     // the digital-copy block (patterns/DigitalCopy): the read-only path of a file
                  // kept with the card, with its clear, browse and open commands; `label` is
                  // shown above the path
    };
    struct Field {
        const char *component;
        const char *label;   // shown above the field, or beside it (`halves`); the text of a check box
        int section;         // 0 for the top section
        int row;             // row within the section
        int stretch;         // share of the row; 0 for a narrow field of fixed width. In a layout
                             // of `halves`, 2 for a field that spans both halves
        Kind kind;
        const char *button = nullptr;  // the picture beside the field, one of `fieldButtons`
        const char *pickerTag = nullptr;  // Date: the date picker's caller tag ("libri_scadenza")
        int chars = 0;  // the field is never narrower than this many capitals or digits (a tax code)
    };
    struct Command {
        const char *name;
        const char *caption;  // drawn under the picture; empty for arrows and field buttons
        const char *glyph;
        QColor colour;
        const char *hint;     // written into the status strip when the pointer passes over it
        bool wide = false;    // the caption written in a wide picture, beside the glyph, not under it
    };

    QString caption;
    QColor gradientTop;
    QColor sectionColour = Look::sectionBlue();
    QColor stripColour;
    QStringList sectionGlyphs;  // one per section, top to bottom
    // The sections from this one on are pages: they share one area below the sections before
    // them, one shown at a time, the area as large as the largest page, so that choosing a page
    // moves nothing else (-1: every section shown, one under the other).
    int pagesFrom = -1;
    QList<Field> fields;
    // The rows of every section in two halves, each field's label beside it at its left: the
    // left fields of all rows start at one x and the right fields at another, across all the
    // sections; a field of two shares spans both halves, a field alone in its row of one share
    // stands in the left half, and a check box sits on a small white panel with an icon.
    // Otherwise a row's fields share its width by their stretch, labels above them.
    bool halves = false;
    QHash<QString, QStringList> comboItems;  // the list of each combo edit
    QList<Command> commands;                 // the commands, in the order they stand
    // Where the commands stand: in a column at the right of the sections, or in a row along the
    // top of the panel, left to right, the arrows (with the position between the second and the
    // third) standing after the command named `arrowsAfter`.
    enum class Toolbar { Column, Row };
    Toolbar toolbar = Toolbar::Column;
    const char *arrowsAfter = nullptr;
    int commandsPerRow = 2;                  // Column: 1 for one command under the other
    // First, previous, next and last card: the same in every record window
    // (patterns/StandardCommands.cpp, with the look of the other usual commands).
    static QList<Command> standardArrows();
    QList<Command> arrows = standardArrows();
    bool arrowsAbove = false;                // Column: the arrows above the commands, not below them
    QList<Command> fieldButtons;

    // The date picker's rows (dialogs/Targets.h) of the date fields of `fields` that carry a
    // picker tag, for the window whose global reference is `window`: the tag is written once,
    // in the field's row, and an archive registers these beside its field table.
    static QList<Targets::Row> dateTargets(const char *window, const QList<Field> &fields)
    {
        QList<Targets::Row> rows;
        for (const Field &f : fields)
            if (f.kind == Kind::Date && f.pickerTag)
                rows.append(Targets::Date{f.pickerTag, window, f.component});
        return rows;
    }

    // The Enter chains of the field table: Enter in a field moves the focus to the next field
    // that takes typing, in the table's order (check boxes and hidden labels are passed over).
    // A date, a memo or a digital copy takes the focus but keeps Enter for itself (the date
    // picker, a new line, the file's path), so a chain stops there and the next one starts from
    // the field after it; a last chain that does not stop so goes round to the first field.
    QList<QStringList> enterChains() const
    {
        QList<QStringList> chains(1);
        for (const Field &f : fields) {
            if (f.kind == Kind::Check || f.kind == Kind::Hidden)
                continue;
            chains.last().append(QString::fromLatin1(f.component));
            if (f.kind == Kind::Date || f.kind == Kind::Memo || f.kind == Kind::Copy)
                chains.append(QStringList());
        }
        if (!chains.last().isEmpty() && !chains.first().isEmpty())
            chains.last().append(chains.first().first());
        chains.removeIf([](const QStringList &c) { return c.size() < 2; });
        return chains;
    }
};
