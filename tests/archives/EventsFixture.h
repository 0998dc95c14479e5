#pragma once
// Event archives written by the tests, and the events window as the tests reach it.
#include "archives/events/EventoCard.h"
#include "platform/WindowRegistry.h"
#include "support/ArchiveFixture.h"
#include "support/TestSupport.h"

namespace EventsFixture {

using ArchiveFixture::archive;
using ArchiveFixture::doubleClickRow;
using ArchiveFixture::Fields;
using ArchiveFixture::lines;

// The size of an event card.
constexpr int S = 3645;

// An event card with the given fields (by name), every other field empty; "Completo" is set
// as text, so that a test can store anything there.
inline Card eventCard(const Fields &fields) { return ArchiveFixture::card(Evento::layout(), fields); }

inline void writeEvents(const TestSupport::Fixture &fx, const QList<Card> &cards)
{
    fx.writeFile(QStringLiteral("Eventi.pro"), archive(cards));
}

// The trimmed text of a field of card `p` of an archive's bytes.
inline QString stored(const QByteArray &file, int p, const char *field)
{
    return ArchiveFixture::stored(Evento::layout(), file, p, field);
}

// The start-up instance of the events window.
inline QWidget *eventsWindow() { return WindowRegistry::create(QStringLiteral("TfrmRegistro")); }

}  // namespace EventsFixture
