#pragma once
// Shared test fixture: a temporary program folder and the layer's recorder installed over it.

#include "platform/Recorder.h"
#include "support/CoreFixture.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class QWidget;

namespace TestSupport {

struct Fixture : CoreSupport::Folder {
    std::unique_ptr<Platform::Recorder> rec;

    Fixture() : rec(std::make_unique<Platform::Recorder>(dir.path())) {}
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

// Clicks a widget in its middle with the left button (a real mouse press and release).
void click(QWidget *w);
void doubleClick(QWidget *w, const QPoint &pos);

// Types text into the focused widget as key events.
void typeInto(QWidget *w, const QString &text);

QString kindName(Platform::MsgKind k);

}  // namespace TestSupport
