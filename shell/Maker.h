#pragma once
// The maker's addresses and the product's name, as the start menu and its boxes show them.
#include <QString>

namespace Maker {
inline QString product() { return QStringLiteral("Velmora Pro 3.0"); }
inline QString webAddress() { return QStringLiteral("http://www.velmorapro.it"); }
inline QString email() { return QStringLiteral("info@velmorapro.it"); }
inline QString name() { return QStringLiteral("Velmora Software"); }
}  // namespace Maker
