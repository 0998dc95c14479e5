#include "shell/Help.h"

// Placeholder until the help viewer is in place.
namespace Help {
void show(QWidget *, const QString &, const QStringList &) {}
QString join(const QStringList &paragraphs) { return paragraphs.join(QStringLiteral("\r\n\r\n")); }
}  // namespace Help
