#pragma once
// DVD archives written by the tests, and the DVD window as the tests reach it.
#include "ContactsFixture.h"
#include "archives/dvd/DVDCard.h"

namespace DVDFixture {

using Fields = QList<QPair<const char *, QString>>;
using ContactsFixture::archive;
using ContactsFixture::doubleClickRow;
using ContactsFixture::lines;

// A DVD card with the given fields (by name), every other field empty; the void flag and the
// validation field "No" unless given (as the DVD window saves them).
inline Card dvd(const Fields &fields)
{
    Card c(DVD::layout());
    c.setText("Annullata", QStringLiteral("No"));
    c.setText("Convalida", QStringLiteral("No"));
    for (const auto &f : fields)
        c.setText(f.first, f.second);
    return c;
}

inline void writeDVDs(const TestSupport::Fixture &fx, const QList<Card> &cards)
{
    fx.writeFile(QStringLiteral("DVD.pro"), archive(cards));
}

// The start-up instance of the DVD window.
inline QWidget *dvdWindow() { return WindowRegistry::create(QStringLiteral("TfrmDVD")); }

}  // namespace DVDFixture
