#pragma once
// Driving one record window as the user does, for a test class that drives it: the window and the
// start menu it stands over, made once; a fresh program folder per test with the window shown and
// active; its components by name; typing, clicking, hovering; the focused field; the recorded
// messages; the date picker a key opens; and the colours a field paints.
//
// `Clickable` is the kind of component `click` expects, so a window whose commands are all images
// fails a test that clicks anything else.
#include "dialogs/Calendario.h"
#include "patterns/RecordWindow.h"
#include "platform/WindowRegistry.h"
#include "support/TestSupport.h"
#include "widgets/FieldRules.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QColor>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

template <typename Clickable = QWidget>
struct RecordDrive {
    std::unique_ptr<TestSupport::Fixture> fx;
    RecordWindow *w = nullptr;
    QWidget *menu = nullptr;

    template <typename T = QWidget>
    T *get(const char *name) { return TestSupport::child<T>(w, name); }
    template <typename T = QWidget>
    T *get(const QString &name) { return TestSupport::child<T>(w, qPrintable(name)); }
    QLineEdit *edit(const char *name) { return get<QLineEdit>(name); }
    QLineEdit *edit(const QString &name) { return w->findChild<QLineEdit *>(name); }
    QString text(const char *name) { return FieldRules::textOf(get(name)); }
    QString pos() { return get<QLabel>("lblPosizione")->text(); }
    void click(const char *name) { TestSupport::click(get<Clickable>(name)); }
    QString focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
    QList<Platform::Recorder::Message> &messages() { return fx->rec->messages; }
    void type(const char *field, const QString &t)
    {
        QWidget *f = get(field);
        f->setFocus();
        TestSupport::typeInto(f, t);
    }
    // A pointer move over a component, as the window system delivers it.
    void hover(QWidget *c) { TestSupport::hover(c); }

    // Makes the start menu and takes `window`, made by the caller, as the window under test:
    // registered as `name`, carrying it as its object name, showing the ready text.
    void open(QWidget *window, const char *name)
    {
        menu = WindowRegistry::create("TfrmAvvio");
        QVERIFY(menu);
        w = qobject_cast<RecordWindow *>(window);
        QVERIFY(w);
        QCOMPARE(w, WindowRegistry::find(QString::fromLatin1(name)));
        QCOMPARE(w->objectName(), QString::fromLatin1(name));
        QCOMPARE(get<QLabel>("panInfo")->text(), QString("Pronto per archiviare una nuova scheda..."));
    }
    // Before each test: a fresh program folder, the menu hidden, the window shown and active.
    void showFresh()
    {
        fx = std::make_unique<TestSupport::Fixture>();
        menu->hide();
        w->show();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    // After each test: the window hidden, the folder gone.
    void hideAndClear()
    {
        w->hide();
        fx.reset();
    }

    // Presses `key` in the date field `field`; when the date picker opens (owned by the window),
    // records its tag and picks `pick` in it (an invalid date cancels). Returns the tag, empty
    // when nothing opened.
    QString pressInDate(QWidget *field, int key, const QDate &pick = QDate())
    {
        return TestSupport::pressInDatePicker(*fx->rec, field, key, pick, w);
    }

    // The colour painted at a point of a field, as the user sees it.
    static QColor colourAt(QWidget *f, const QPoint &p) { return f->grab().toImage().pixelColor(p); }
    // Inside the box, clear of the text and of the cursor; and on its border.
    static QColor inside(QWidget *f) { return colourAt(f, QPoint(f->width() - 3, f->height() / 2)); }
    static QColor border(QWidget *f) { return colourAt(f, QPoint(0, f->height() / 2)); }
};
