#pragma once
// The list box of the list windows and its find box, shared by the list-window pattern and by the
// windows that show a list of their own (the Dewey table): the lines in a fixed-pitch font at a
// fixed item width, the double click anywhere in the box, the selection, and the search that
// "Trova" runs with its remembered key.

#include <QFont>
#include <QString>
#include <functional>
#include <optional>

class CardListModel;
class QBoxLayout;
class QLineEdit;
class QListView;
class QPushButton;
class QWidget;

namespace ListBox {

// A list box over `model`, named `lstRecords`: every line drawn in "Courier New" 12, black,
// whatever the style says of fonts, `itemWidth` wide (wider than the box, so that a horizontal
// scroll bar lets long lines be read); one line selected at a time; nothing editable. A double
// click anywhere in it, on a line or not, runs `onDoubleClick` after the box has selected the
// line under the pointer.
QListView *create(QWidget *parent, CardListModel *model, int itemWidth, std::function<void()> onDoubleClick);

// Both scroll bars shown from now on (a list after its filling).
void showScrollBars(QListView *list);

// The selected row, or -1.
int selectedRow(const QListView *list);
// Selects a row and brings it into view; -1 clears the selection.
void selectRow(QListView *list, int row);

// The find box above a list, added to `into`: two lines telling how to search the `item`s of
// the list ("scheda", "voce"), in `lineFont` when given, then the box `txtTrova` (Verdana 12
// bold) with the button "Trova" (`btnTrova`) beside it. Enter in the box moves to "Trova"
// without searching.
struct FindBox {
    QLineEdit *text;
    QPushButton *button;
};
FindBox addFindBox(QWidget *parent, QBoxLayout *into, const QString &item,
                   const std::optional<QFont> &lineFont = std::nullopt);

// What "Trova" says on an empty list.
QString emptyListText();

// The find box's search and the key it remembers from one "Trova" to the next. How long the key
// lives is the window's affair: the list windows forget it on every showing.
class Find {
public:
    void forget() { m_key.clear(); }
    const QString &key() const { return m_key; }

    // "Trova" with the find box holding `text`. On an empty list a message says that there is
    // nothing to search (over `window`). Otherwise, with no line selected the first line is
    // selected; a new key (`text` with a-z folded to small letters, not trimmed) is searched
    // from the first line, that line included; the remembered key goes on after the selected
    // line and comes back to it last. The line found is selected; when none is, the selection
    // stays. The key is remembered either way.
    void next(QWidget *window, QListView *list, const CardListModel &model, const QString &text);

private:
    QString m_key;
};

}  // namespace ListBox
