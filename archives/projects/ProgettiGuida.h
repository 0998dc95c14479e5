#pragma once
// The help of the projects archive, shown by the year window and by the projects window alike.
#include <QString>
#include <QStringList>

namespace ProgettiGuida {
QString title();
const QStringList &paragraphs();
}  // namespace ProgettiGuida
