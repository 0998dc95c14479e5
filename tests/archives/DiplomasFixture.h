#pragma once
// Diploma archives written by the tests.
#include "ContactsFixture.h"
#include "archives/diplomas/DiplomaCard.h"

namespace DiplomasFixture {

using ArchiveFixture::Fields;
using ContactsFixture::archive;
using ContactsFixture::doubleClickRow;
using ContactsFixture::lines;

// A diploma card with the given fields (by name), every other field empty; the delivery flag
// "No" unless given (as the diplomas window saves it).
inline Card diploma(const Fields &fields)
{
    return ArchiveFixture::card(Diploma::layout(), Fields{{"Consegnato", QStringLiteral("No")}} + fields);
}

inline void writeDiplomas(const TestSupport::Fixture &fx, const QList<Card> &cards)
{
    fx.writeFile(QStringLiteral("Diplomi.pro"), archive(cards));
}

inline QByteArray diplomasFile(const TestSupport::Fixture &fx) { return fx.readFile(QStringLiteral("Diplomi.pro")); }

}  // namespace DiplomasFixture
