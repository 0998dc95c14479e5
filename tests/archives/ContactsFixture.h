#pragma once
// Contact archives written by the tests, and the gestures on the contacts' list windows.
#include "archives/contacts/ContattoCard.h"
#include "platform/WindowRegistry.h"
#include "support/ArchiveFixture.h"
#include "support/TestSupport.h"

namespace ContactsFixture {

using ArchiveFixture::archive;
using ArchiveFixture::doubleClickRow;
using ArchiveFixture::Fields;
using ArchiveFixture::lines;

// A contact card with the given fields (by name), every other field empty.
inline Card contact(const Fields &fields) { return ArchiveFixture::card(Contatto::layout(), fields); }

inline void writeContacts(const TestSupport::Fixture &fx, const QList<Card> &cards)
{
    fx.writeFile(QStringLiteral("Contatti.pro"), archive(cards));
}

// The start-up instance of the contacts window.
inline QWidget *contactsWindow() { return WindowRegistry::create(QStringLiteral("TfrmClienti")); }

}  // namespace ContactsFixture
