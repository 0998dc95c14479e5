#include "widgets/LabelSource.h"

#include "core/TextRules.h"
#include "platform/WindowRegistry.h"

#include <QLabel>
#include <QPointer>

namespace LabelSource {

namespace {
QString pathIn(const QWidget *window, const QString &label)
{
    const QLabel *l = window ? window->findChild<QLabel *>(label) : nullptr;
    return l ? Text::trimCodes(l->text()) : QString();
}
}  // namespace

ArchiveSource fromLabel(const QString &window, const QString &label)
{
    return ArchiveSource::fullPath([window, label] { return pathIn(WindowRegistry::find(window), label); });
}

ArchiveSource fromLabel(QWidget *window, const QString &label)
{
    QPointer<QWidget> w(window);
    return ArchiveSource::fullPath([w, label] { return pathIn(w.data(), label); });
}

}  // namespace LabelSource
