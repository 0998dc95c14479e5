/*
 * Maps each registered window class name to its factories, meta-object and start-up instance. add
 * fills the table, usually from the static initialisers that VELMORA_WINDOW writes; create builds
 * a start-up instance once and then hands back the same one, and find reaches it by its global
 * name. createFresh builds separate instances for a caller, and reset forgets the instances
 * without destroying them.
 */
#include "platform/WindowRegistry.h"
#include "platform/LazyBuild.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace WindowRegistry {

namespace {
struct Entry {
    QString global;
    Factory factory;
    FreshFactory fresh;
    const QMetaObject *meta = nullptr;
    // A guarded pointer: when the window is destroyed it reads null, and the next create builds a
    // new one.
    QPointer<QWidget> instance;
    bool created = false;
};

// Built on first use, so add works from the static initialisers of other files, whose order
// relative to this one is not fixed.
QHash<QString, Entry> &entries()
{
    static QHash<QString, Entry> e;
    return e;
}
}  // namespace

bool add(const char *className, const char *globalName, Factory factory, FreshFactory fresh,
         const QMetaObject *meta)
{
    Entry e;
    e.global = QString::fromLatin1(globalName);
    e.factory = std::move(factory);
    e.fresh = std::move(fresh);
    e.meta = meta;
    // A second add for the same class name replaces the first.
    entries().insert(QString::fromLatin1(className), e);
    return true;
}

bool has(const QString &className) { return entries().contains(className); }

const QMetaObject *metaObject(const QString &className)
{
    auto it = entries().constFind(className);
    return it == entries().constEnd() ? nullptr : it->meta;
}

namespace {
std::function<void(const QString &)> &creationObserver()
{
    static std::function<void(const QString &)> observer;
    return observer;
}
}  // namespace

void observeCreation(std::function<void(const QString &className)> observer)
{
    creationObserver() = std::move(observer);
}

QWidget *create(const QString &className)
{
    auto it = entries().find(className);
    if (it == entries().end())
        return nullptr;
    // The observer hears the name before the factory runs, so what it records follows the creation
    // order.
    if (!it->instance) {
        if (creationObserver())
            creationObserver()(className);
        it->instance = it->factory();
        it->created = true;
        return it->instance;
    }
    LazyBuild::now(it->instance);
    return it->instance;
}

QWidget *createFresh(const QString &className, QWidget *owner)
{
    auto it = entries().constFind(className);
    // nullptr when the class is unknown, and also when it was added without a fresh factory.
    if (it == entries().constEnd() || !it->fresh)
        return nullptr;
    return it->fresh(owner);
}

QList<QWidget *> createAll(const QStringList &order)
{
    QList<QWidget *> made;
    for (const QString &c : order)
        if (QWidget *w = create(c))
            made.append(w);
    return made;
}

QWidget *find(const QString &globalName)
{
    // Several classes may carry one global name (a test's stand-in beside the real window):
    // the one that has an instance answers.
    for (auto it = entries().begin(); it != entries().end(); ++it)
        if (it->global == globalName && it->instance) {
            // Whoever looks a window up is about to use its fields.
            LazyBuild::now(it->instance);
            return it->instance;
        }
    return nullptr;
}

void reset()
{
    for (auto it = entries().begin(); it != entries().end(); ++it)
        it->instance = nullptr;
}

}  // namespace WindowRegistry
