#pragma once
// Yearly article files written by the tests, and the article window opened on one of them.
#include "archives/articles/ArticoloCard.h"
#include "platform/WindowRegistry.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QPair>

namespace ArticlesFixture {

using Fields = QList<QPair<const char *, QString>>;

inline const CardLayout &layout() { return Articolo::layout(); }
inline int cardSize() { return Articolo::layout().size(); }

// An article card with the given fields (by name), stored untrimmed, every other field empty.
inline Card article(const Fields &fields)
{
    Card c(layout());
    for (const auto &f : fields)
        c.setText(QString::fromLatin1(f.first), f.second);
    return c;
}

inline QWidget *articlesWindow() { return WindowRegistry::create(QStringLiteral("TfrmBibliografie")); }

// Points the article window at `year`.art in the fixture's folder, as the year window does.
inline void openYear(const TestSupport::Fixture &fx, const QString &year = QStringLiteral("2014"))
{
    articlesWindow()->findChild<QLabel *>(QStringLiteral("lblFile"))->setText(fx.path(year + QStringLiteral(".art")));
}

inline void writeYear(const TestSupport::Fixture &fx, const QList<Card> &cards, const QString &year = QStringLiteral("2014"))
{
    QByteArray b;
    for (const Card &c : cards)
        b += c.bytes();
    fx.writeFile(year + QStringLiteral(".art"), b);
}

// The bytes of one field of card `position` (0-based) of a yearly file: the whole array.
inline QByteArray slot(const QByteArray &file, int position, const char *field)
{
    const CardField &f = layout().field(layout().at(QString::fromLatin1(field)));
    return file.mid(qsizetype(position) * cardSize() + f.offset, f.capacity);
}

// The array a field holds for `bytes` (Windows-1252): the bytes, a NUL, zeros after it.
inline QByteArray array(const char *field, const QByteArray &bytes)
{
    const CardField &f = layout().field(layout().at(QString::fromLatin1(field)));
    return bytes + QByteArray(f.capacity - bytes.size(), '\0');
}

}  // namespace ArticlesFixture
