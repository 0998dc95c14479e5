#pragma once
// The program's window classes and their single start-up instances.
//
// Each window's source registers its class with VELMORA_WINDOW(TfrmX, frmX). At start-up the
// instances are created in the program's fixed creation order (app/startup), each kept in its
// global reference `frmX` for the life of the process and reachable by that name, which is
// also the window's object name. Windows that write into another window (pickers, dialogs)
// find it by name here, so that no window needs another's header to reach it.

#include <QString>
#include <QStringList>
#include <functional>
#include <type_traits>

class QWidget;
struct QMetaObject;

namespace WindowRegistry {

using Factory = std::function<QWidget *()>;
// Makes a fresh instance owned by `owner` (nullptr when the class cannot be made that way).
using FreshFactory = std::function<QWidget *(QWidget *owner)>;

// Records how to create the start-up instance of `className`, and, when given, a fresh one and
// the class's meta-object. Returns true (for static use).
bool add(const char *className, const char *globalName, Factory factory, FreshFactory fresh = {},
         const QMetaObject *meta = nullptr);

// Whether a class is known, and the global reference name of a class ("TfrmX" -> "frmX").
bool has(const QString &className);

// The meta-object of a class (nullptr when the class is unknown or was added without one): what
// the class is (which pattern's window) without making an instance.
const QMetaObject *metaObject(const QString &className);

// Creates the start-up instance of one class (once: later calls return the same instance).
QWidget *create(const QString &className);

// Calls `observer` with each class name just before its start-up instance is created (tests
// watch the creation order; an empty function stops watching).
void observeCreation(std::function<void(const QString &className)> observer);

// Creates, in the order given, the instance of each class of `order` that is registered.
// Classes not built yet are skipped. Returns the instances in creation order.
QList<QWidget *> createAll(const QStringList &order);

// A new instance of `className`, owned by `owner`, apart from its start-up instance (whose
// global reference is left alone): how a window opens a secondary window of another archive
// (the contact picker) without its header. nullptr when the class is unknown. The caller runs
// and destroys it.
QWidget *createFresh(const QString &className, QWidget *owner);

// The start-up instance held in the global reference `globalName` ("frmClienti"), or nullptr.
QWidget *find(const QString &globalName);

// Forgets every instance (tests); does not destroy them.
void reset();

}  // namespace WindowRegistry

// Defines the global reference of a window class and registers the class.
#define VELMORA_WINDOW(Class, global)                                                         \
    Class *global = nullptr;                                                                  \
    static const bool global##_registered_ = WindowRegistry::add(                               \
        #Class, #global,                                                                      \
        []() -> QWidget * {                                                                   \
            global = new Class();                                                             \
            global->setObjectName(QStringLiteral(#global));                                   \
            return global;                                                                    \
        },                                                                                    \
        [](QWidget *owner) -> QWidget * {                                                     \
            if constexpr (std::is_constructible_v<Class, QWidget *>)                          \
                return new Class(owner);                                                      \
            else                                                                              \
                return nullptr;                                                               \
        },                                                                                    \
        &Class::staticMetaObject);
