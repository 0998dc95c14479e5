#pragma once
// The help of the articles archive, shown by the year window and by the article window alike.
#include <QString>
#include <QStringList>

namespace ArticoliGuida {
QString title();
const QStringList &paragraphs();
}  // namespace ArticoliGuida
