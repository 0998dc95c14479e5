#pragma once
// Document archives written by the tests.
#include "ContactsFixture.h"
#include "archives/documents/DocumentoCard.h"

namespace DocumentsFixture {

using ArchiveFixture::Fields;
using ContactsFixture::archive;
using ContactsFixture::doubleClickRow;
using ContactsFixture::lines;

// A document card with the given fields (by name), every other field empty; the to-complete
// flag "No" unless given (as the documents window saves it).
inline Card document(const Fields &fields)
{
    return ArchiveFixture::card(Documento::layout(), Fields{{"DaCompletare", QStringLiteral("No")}} + fields);
}

inline void writeDocuments(const TestSupport::Fixture &fx, const QList<Card> &cards)
{
    fx.writeFile(QStringLiteral("Archivio_Documenti.pro"), archive(cards));
}

inline QByteArray documentsFile(const TestSupport::Fixture &fx)
{
    return fx.readFile(QStringLiteral("Archivio_Documenti.pro"));
}

}  // namespace DocumentsFixture
