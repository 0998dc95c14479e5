#pragma once
// What every archive's tests do with cards, archive bytes and list windows: build a card from a
// few named fields, join cards into a file's bytes, read a field back out of them, read the
// lines of a list and double-click one. The archives' own fixtures add their file names,
// defaults and windows.

#include "core/CardLayout.h"

#include <QByteArray>
#include <QList>
#include <QListView>
#include <QPair>
#include <QStringList>
#include <QTest>

namespace ArchiveFixture {

using Fields = QList<QPair<const char *, QString>>;

// A card of `layout` with the given fields (by name), stored as given (untrimmed), every other
// field empty.
inline Card card(const CardLayout &layout, const Fields &fields)
{
    Card c(layout);
    for (const auto &f : fields)
        c.setText(QString::fromLatin1(f.first), f.second);
    return c;
}

// The bytes of an archive holding `cards`, one after the other.
inline QByteArray archive(const QList<Card> &cards)
{
    QByteArray b;
    for (const Card &c : cards)
        b += c.bytes();
    return b;
}

// The bytes of one field of card `position` (0-based) of an archive's bytes: the whole array.
inline QByteArray slot(const CardLayout &layout, const QByteArray &file, int position, const char *field)
{
    const CardField &f = layout.field(layout.at(QString::fromLatin1(field)));
    return file.mid(qsizetype(position) * layout.size() + f.offset, f.capacity);
}

// The array a field holds for `bytes` (Windows-1252): the bytes, a NUL, zeros after it.
inline QByteArray array(const CardLayout &layout, const char *field, const QByteArray &bytes)
{
    const CardField &f = layout.field(layout.at(QString::fromLatin1(field)));
    return bytes + QByteArray(f.capacity - bytes.size(), '\0');
}

// The trimmed text of a field of card `position` of an archive's bytes.
inline QString stored(const CardLayout &layout, const QByteArray &file, int position, const char *field)
{
    return CardView(&layout, file.constData() + qint64(position) * layout.size()).text(QString::fromLatin1(field));
}

// The lines a list shows, top to bottom.
inline QStringList lines(QListView *v)
{
    QStringList r;
    for (int i = 0; v && i < v->model()->rowCount(); ++i)
        r.append(v->model()->index(i, 0).data().toString());
    return r;
}

// A double click on a line, in its middle, as the user does it.
inline void doubleClickRow(QListView *v, int row)
{
    v->scrollTo(v->model()->index(row, 0));
    const QRect r = v->visualRect(v->model()->index(row, 0));
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

}  // namespace ArchiveFixture
