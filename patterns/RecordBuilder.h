#pragma once
// Turns a RecordLayout into the widgets of a record window: the gradient, the centred panel
// `panContainer` in a scroll area, the shaded sections with their pictures and rows of fields,
// the commands with the arrows and `lblPosizione` (a white column at the right or a toolbar row
// along the top), the six hidden attachment
// labels and the status strip `panInfo`. It builds and names; RecordWindow gives the widgets
// their behaviour.
//
// Each step is its own function, so that a layout of another shape (sections switched by
// pictures) replaces one step; the fields themselves come from RecordParts, one maker per kind.
// The sections stand in a row named `laySections`, where a window adds a column of its own at
// their left (the projects window's tabs).

#include "patterns/RecordLayout.h"
#include "patterns/RecordParts.h"

#include <QHash>
#include <QList>

class ClickImage;
class QBoxLayout;
class QFrame;
class QVBoxLayout;
class QWidget;

class RecordBuilder {
public:
    explicit RecordBuilder(QWidget *window) : m_window(window) {}

    // Builds the whole window. Returns the hints of every picture it made (commands, arrows and
    // field buttons), for the status strip.
    QList<RecordHint> build(const RecordLayout &layout);

    // The smallest screen the record windows are made for, and the height the sections may take
    // on it before they flow into two columns.
    static constexpr int kScreenWidth = 1366;
    static constexpr int kScreenHeight = 768;
    static int sectionsHeight();

private:
    QFrame *frame(const RecordLayout &layout);
    QList<QVBoxLayout *> sections(const RecordLayout &layout, QFrame *container, QVBoxLayout *box);
    void fields(const RecordLayout &layout, QFrame *container, const QList<QVBoxLayout *> &sectionRows);
    void halves(const RecordLayout &layout, QFrame *container, const QList<QVBoxLayout *> &sectionRows,
                const QHash<QString, ClickImage *> &buttons);
    RecordParts::Made field(const RecordLayout &layout, QFrame *container, const RecordLayout::Field &f,
                            const QHash<QString, ClickImage *> &buttons, int sectionCount);
    void place(const RecordLayout &layout, QVBoxLayout *box, int width, int height);
    void flow(QVBoxLayout *box, int width, int height);
    void pages(QVBoxLayout *box, int first);
    QFrame *commandColumn(const RecordLayout &layout, QFrame *container);
    QFrame *toolbarRow(const RecordLayout &layout, QFrame *container);
    void addArrows(const RecordLayout &layout, QWidget *parent, QBoxLayout *row);
    ClickImage *picture(QWidget *parent, const RecordLayout::Command &c, int size);

    QWidget *m_window;
    QList<RecordHint> m_hints;
    int m_stripSection = -1;  // the section of the digital copy, if any
};
