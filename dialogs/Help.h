#pragma once
// Every help command: a help viewer owned by `owner`, with `title` and the paragraphs joined by
// CR LF CR LF, shown modally and destroyed when it closes.
#include <QString>
#include <QStringList>
class QWidget;

namespace Help {
void show(QWidget *owner, const QString &title, const QStringList &paragraphs);
// The paragraphs joined as the viewer shows them.
QString join(const QStringList &paragraphs);
}  // namespace Help
