#pragma once
// Book archives written by the tests.
#include "ContactsFixture.h"
#include "archives/books/LibroCard.h"

namespace BooksFixture {

using ArchiveFixture::Fields;
using ContactsFixture::archive;
using ContactsFixture::doubleClickRow;
using ContactsFixture::lines;

// A book card with the given fields (by name), every other field empty; the void flag "No" unless
// given (as the books window saves it).
inline Card book(const Fields &fields)
{
    const Fields saved = {{"Annullata", QStringLiteral("No")}, {"Convalida", QStringLiteral("No")}};
    return ArchiveFixture::card(Libro::layout(), saved + fields);
}

inline void writeBooks(const TestSupport::Fixture &fx, const QList<Card> &cards)
{
    fx.writeFile(QStringLiteral("Libri.pro"), archive(cards));
}

}  // namespace BooksFixture
