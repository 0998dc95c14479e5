#pragma once
// Book archives written by the tests.
#include "ContactsFixture.h"
#include "archives/books/LibroCard.h"

namespace BooksFixture {

using Fields = QList<QPair<const char *, QString>>;
using ContactsFixture::archive;
using ContactsFixture::doubleClickRow;
using ContactsFixture::lines;

// A book card with the given fields (by name), every other field empty; the void flag "No" unless
// given (as the books window saves it).
inline Card book(const Fields &fields)
{
    Card c(Libro::layout());
    c.setText("Annullata", QStringLiteral("No"));
    c.setText("Convalida", QStringLiteral("No"));
    for (const auto &f : fields)
        c.setText(f.first, f.second);
    return c;
}

inline void writeBooks(const TestSupport::Fixture &fx, const QList<Card> &cards)
{
    fx.writeFile(QStringLiteral("Libri.pro"), archive(cards));
}

}  // namespace BooksFixture
