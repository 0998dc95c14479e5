/*
 * Keeps one process-wide list of registered rows and notes each row's window and component names
 * as ties as it is added. The getters filter that list by variant alternative and keep
 * registration order.
 */
#include "dialogs/Targets.h"

#include "core/Names.h"

namespace Targets {

namespace {
QList<Row> &rows()
{
    // The list is a function-local static, so it exists before any static initialiser in another
    // source calls add.
    static QList<Row> r;
    return r;
}

template <class T>
QList<T> all()
{
    QList<T> out;
    for (const Row &r : rows())
        if (const T *t = std::get_if<T>(&r))
            out.append(*t);
    return out;
}

// Every tie from a row is labelled with its tag; for example, the tag libri gives "tag libri".
QString from(const char *tag) { return QStringLiteral("tag ") + QString::fromUtf8(tag); }

struct Tie {
    void operator()(const Date &d) const { Names::tie(from(d.tag), QString::fromLatin1(d.window), QString::fromLatin1(d.field)); }
    void operator()(const Attach &a) const
    {
        // An Attach row names six components, lblFile01..03 and lblDesc01..03, with the index
        // padded to two digits, so i = 1 gives 01.
        for (const char *stem : {"lblFile", "lblDesc"})
            for (int i = 1; i <= 3; ++i)
                Names::tie(from(a.tag), QString::fromLatin1(a.window),
                           QString::fromLatin1(stem) + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
    }
    void operator()(const Sheet &s) const
    {
        for (const auto &f : s.fields)
            Names::tie(from(s.tag), QString::fromLatin1(s.window), QString::fromLatin1(f.second));
    }
    void operator()(const Contact &c) const
    {
        // For contacts the component is the pair's first member, whereas for Sheet it is the
        // second.
        for (const auto &f : c.fields)
            Names::tie(from(c.tag), QString::fromLatin1(c.window), f.first);
    }
};
}  // namespace

bool add(const QList<Row> &list)
{
    for (const Row &r : list) {
        // Ties are noted before the row is stored. add always returns true, so that it can
        // initialise a static bool.
        std::visit(Tie(), r);
        rows().append(r);
    }
    return true;
}

bool add(std::initializer_list<Row> list) { return add(QList<Row>(list)); }

QList<Date> dates() { return all<Date>(); }
QList<Attach> attachments() { return all<Attach>(); }
QList<Sheet> sheets() { return all<Sheet>(); }
QList<Contact> contacts() { return all<Contact>(); }

}  // namespace Targets
