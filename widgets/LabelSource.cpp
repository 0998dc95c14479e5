#include "widgets/LabelSource.h"

#include "core/Names.h"
#include "core/TextRules.h"
#include "platform/WindowRegistry.h"

#include <QDir>
#include <QLabel>
#include <QPointer>

namespace LabelSource {

namespace {
// The year window writes the year file's full path into the label; until it has, the label holds
// its design text (or nothing), which names no file: a text that is not a full path gives no
// path, so nothing is created relative to wherever the program was started.
QString pathIn(const QWidget *window, const QString &label)
{
    const QLabel *l = window ? window->findChild<QLabel *>(label) : nullptr;
    const QString path = l ? Text::trimCodes(l->text()) : QString();
    return QDir::isAbsolutePath(path) ? path : QString();
}
}  // namespace

ArchiveSource fromLabel(const QString &window, const QString &label)
{
    Names::tie(QStringLiteral("LabelSource"), window, label);
    return ArchiveSource::fullPath([window, label] { return pathIn(WindowRegistry::find(window), label); });
}

ArchiveSource fromLabel(QWidget *window, const QString &label)
{
    QPointer<QWidget> w(window);
    return ArchiveSource::fullPath([w, label] { return pathIn(w.data(), label); });
}

}  // namespace LabelSource
