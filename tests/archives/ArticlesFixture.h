#pragma once
// Yearly article files written by the tests, and the article window opened on one of them.
#include "archives/articles/ArticoloCard.h"
#include "platform/WindowRegistry.h"
#include "support/ArchiveFixture.h"
#include "support/TestSupport.h"

#include <QLabel>

namespace ArticlesFixture {

using ArchiveFixture::Fields;

inline const CardLayout &layout() { return Articolo::layout(); }
inline int cardSize() { return Articolo::layout().size(); }

// An article card with the given fields (by name), stored untrimmed, every other field empty.
inline Card article(const Fields &fields) { return ArchiveFixture::card(layout(), fields); }

inline QWidget *articlesWindow() { return WindowRegistry::create(QStringLiteral("TfrmBibliografie")); }

// Points the article window at `year`.art in the fixture's folder, as the year window does.
inline void openYear(const TestSupport::Fixture &fx, const QString &year = QStringLiteral("2014"))
{
    articlesWindow()->findChild<QLabel *>(QStringLiteral("lblFile"))->setText(fx.path(year + QStringLiteral(".art")));
}

inline void writeYear(const TestSupport::Fixture &fx, const QList<Card> &cards, const QString &year = QStringLiteral("2014"))
{
    fx.writeFile(year + QStringLiteral(".art"), ArchiveFixture::archive(cards));
}

// The bytes of one field of card `position` (0-based) of a yearly file: the whole array.
inline QByteArray slot(const QByteArray &file, int position, const char *field)
{
    return ArchiveFixture::slot(layout(), file, position, field);
}

// The array a field holds for `bytes` (Windows-1252): the bytes, a NUL, zeros after it.
inline QByteArray array(const char *field, const QByteArray &bytes) { return ArchiveFixture::array(layout(), field, bytes); }

}  // namespace ArticlesFixture
