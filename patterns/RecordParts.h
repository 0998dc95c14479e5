#pragma once
// The parts that record windows are built of: the fields of each kind of the layout tables,
// the command pictures, the position label, the hidden attachment labels and the status strip.
// RecordBuilder places them; an archive window that builds a part of its own by hand uses the
// same parts so that it looks like the others.
//
// A new kind of field is one value of RecordLayout::Kind and one maker here (see field()).

#include "patterns/RecordLayout.h"

#include <QColor>
#include <QString>
#include <QStringList>

class ClickImage;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace RecordParts {

// --- fields ------------------------------------------------------------------------------------
// A one-line edit in bold "Verdana" 12.
QLineEdit *makeEdit(QWidget *parent, const QString &name);
// An editable combo box with a fixed list; typing never adds to the list or completes.
QComboBox *makeComboEdit(QWidget *parent, const QString &name, const QStringList &items);
QCheckBox *makeCheckBox(QWidget *parent, const QString &name, const QString &text);
// A memo of several lines in bold "Verdana" 12, wrapping at the border.
QPlainTextEdit *makeMemo(QWidget *parent, const QString &name);
// A hidden label that holds a value of the card.
QLabel *makeHidden(QWidget *parent, const QString &name);
// A read-only date field, "dd/mm/yyyy", filled only by the date picker and by its today button:
// Backspace or Delete empties it, any other key (Enter included) opens the date picker tagged
// `pickerTag` (dialogs/DateField); clicking `today`, when given, writes today's date into it.
QLineEdit *makeDateField(QWidget *parent, const QString &name, const QString &pickerTag, QWidget *today = nullptr);

// A field with its label above it (and an optional button beside it), with room around the
// field for its highlight rectangle.
QWidget *labelledField(QWidget *parent, const QString &label, QWidget *field, QWidget *button = nullptr);

// A field with its label beside it, for a layout of halves: the field (and its button, at its
// right) in a box with room around the field for its highlight rectangle. A narrow field keeps
// its width at the left of the box.
QWidget *fieldBox(QWidget *parent, QWidget *field, QWidget *button = nullptr, bool narrow = false);
// The label beside a field: bold "Verdana" 10 on one line, in the middle of the field's height.
QLabel *besideLabel(QWidget *parent, const QString &text);

// What a field of the table becomes: the component named in the table, and the cell placed in
// its row (nullptr for a field that is kept in the window but not placed); in a layout of halves,
// the label to place beside the cell (nullptr for a check box, whose text is its own).
struct Made {
    QWidget *field = nullptr;
    QWidget *cell = nullptr;
    QWidget *label = nullptr;
};
// Makes the field `f` of `layout` in `parent`, by its kind; `button` is its picture, if any.
Made field(QWidget *parent, const RecordLayout &layout, const RecordLayout::Field &f, QWidget *button);

// --- the rest of the window --------------------------------------------------------------------
// A clickable picture with a generated tile and an optional caption under it.
ClickImage *makeCommand(QWidget *parent, const QString &name, const QString &caption, const QString &glyph,
                        const QColor &colour, int size = 48);
// A wide clickable picture that carries `caption` beside the glyph (the caption is also its
// accessible name).
ClickImage *makeWideCommand(QWidget *parent, const QString &name, const QString &caption, const QString &glyph,
                            const QColor &colour, int height = 48);
// The bold position label `lblPosizione` between the arrows.
QLabel *makePositionLabel(QWidget *parent);
// The six hidden attachment labels, named as attachmentLabels() lists them.
void makeAttachmentLabels(QWidget *parent);
// lblFile01, lblDesc01, lblFile02, lblDesc02, lblFile03, lblDesc03: the order in which the
// attachments dialog takes them.
const QStringList &attachmentLabels();
// The status strip `panInfo`: white "Tahoma" 12 on a strip of `colour`.
QLabel *makeInfoStrip(QWidget *parent, const QColor &colour);

}  // namespace RecordParts
