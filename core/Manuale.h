#pragma once
// The manual: the whole-program help text the start menu shows, and the content of the PDF
// manual (Guida.pdf) that the build puts beside the executable.
#include <QString>
#include <QStringList>

namespace Manuale {
// The manual's paragraphs, in order, without headings.
const QStringList &paragraphs();
// Its title, as the help viewer shows it.
inline QString title() { return QStringLiteral("Uno sguardo a Velmora Pro 3.0."); }
}  // namespace Manuale
