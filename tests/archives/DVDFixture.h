#pragma once
// DVD archives written by the tests, and the DVD window as the tests reach it.
#include "ContactsFixture.h"
#include "archives/dvd/DVDCard.h"

namespace DVDFixture {

using ArchiveFixture::Fields;
using ContactsFixture::archive;
using ContactsFixture::doubleClickRow;
using ContactsFixture::lines;

// A DVD card with the given fields (by name), every other field empty; the void flag and the
// validation field "No" unless given (as the DVD window saves them).
inline Card dvd(const Fields &fields)
{
    const Fields saved = {{"Annullata", QStringLiteral("No")}, {"Convalida", QStringLiteral("No")}};
    return ArchiveFixture::card(DVD::layout(), saved + fields);
}

inline void writeDVDs(const TestSupport::Fixture &fx, const QList<Card> &cards)
{
    fx.writeFile(QStringLiteral("DVD.pro"), archive(cards));
}

// The start-up instance of the DVD window.
inline QWidget *dvdWindow() { return WindowRegistry::create(QStringLiteral("TfrmDVD")); }

}  // namespace DVDFixture
