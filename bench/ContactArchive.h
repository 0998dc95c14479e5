#pragma once
// Contact archives for the benchmarks, written through the program's own card module (Card,
// ArchiveFile, Contatto::layout()): varied cards with accented names, long notes and pending
// matters, half of them flagged for call-back, and ten towns and ten occupations drawn
// independently, so that one town and one occupation together select about 1% of the cards.

#include <QString>

namespace ContactArchive {

// What the two-criteria search types: a town and an occupation that each hold a tenth of the
// cards.
QString searchedTown();
QString searchedOccupation();

// Writes `cards` contacts to `path` (replacing it). Returns false when the archive cannot be
// written. The same seed gives the same cards, so every size starts with the same contacts.
bool generate(const QString &path, int cards, quint32 seed = 20260314);

}  // namespace ContactArchive
