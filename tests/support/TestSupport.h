#pragma once
// Shared test fixture: a temporary program folder and the layer's recorder installed over it.

#include "platform/Recorder.h"
#include "support/CoreFixture.h"
#include "widgets/Look.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class QLabel;
class QLineEdit;
class QWidget;

namespace TestSupport {

struct Fixture : CoreSupport::Folder {
    std::unique_ptr<Platform::Recorder> rec;

    // The program's own set-up (Italian texts, font substitutes, keys of focused buttons) is in
    // force as it is in the program.
    Fixture() : rec(std::make_unique<Platform::Recorder>(dir.path())) { Look::setUpApplication(); }
};

// Finds a named child of the given type, failing the test when it is missing.
template <typename T>
T *child(QWidget *w, const char *name)
{
    T *c = w ? w->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    if (!c)
        qWarning("missing component %s", name);
    return c;
}

// The row of a test's table of archives whose `type` names `type`; null when none does.
template <typename Row>
const Row *rowOfType(const QList<Row> &rows, const QString &type)
{
    for (const Row &r : rows)
        if (QLatin1String(r.type) == type)
            return &r;
    return nullptr;
}

// Clicks a widget in its middle with the left button (a real mouse press and release).
void click(QWidget *w);
// Clicks the edit `e` inside its text, at the point between the characters where the cursor
// lands at `position` (a real mouse press and release there).
void clickInText(QLineEdit *e, int position);
void doubleClick(QWidget *w, const QPoint &pos);
// The width a line edit has for its text: its contents less its text margins and its own margin
// of 2 pixels on either side.
int textRoom(const QLineEdit *e);
// Moves the pointer over the middle of `w` (a mouse move sent to it, no button held).
void hover(QWidget *w);
// The label of `window` that shows `text` (the caption above a field), failing the test when
// there is none.
QLabel *labelShowing(QWidget *window, const QString &text);

// Types `text` into `w` key by key, any character: ASCII as its own key; a Latin-1 letter as the
// key of its capital carrying its own text, as a keyboard that has it does; any other character
// ("€", a letter of another alphabet) as typed text with no key of its own, as a keyboard layout
// or an input method delivers it.
void typeInto(QWidget *w, const QString &text);

QString kindName(Platform::MsgKind k);

// Presses `key` in the date field `field`; when the date picker opens, checks that `owner` owns
// it (when one is given), records its tag and picks `pick` in it (an invalid date cancels).
// Returns the tag, empty when the picker did not open.
QString pressInDatePicker(Platform::Recorder &rec, QWidget *field, int key, const QDate &pick = QDate(),
                          QWidget *owner = nullptr);

// Registers a stand-in for the start menu (`TfrmAvvio`, an empty widget named `frmAvvio`) that
// the record windows go back to, unless the real one is registered.
void standInStartMenu();

}  // namespace TestSupport
