/*
 * Reads back PDFs by running poppler's pdftotext and pdfinfo through a shared helper, which gives
 * an empty result with a warning when a tool fails or runs past a minute. pdfPages splits the text
 * at form feeds, and pdfInfo turns "Key: value" lines into a map. PdfRecorder paints every printed
 * or previewed report into a numbered PDF in its folder, and only then lets the base recorder
 * handle the call.
 */
#include "PdfText.h"

#include "core/Report.h"

#include <QPdfWriter>
#include <QProcess>
#include <QtDebug>

namespace TestSupport {

namespace {

// Callers cannot tell a failed run from a tool that printed nothing: both give an empty string.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), p.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

QStringList pdfPages(const QString &path, bool layout)
{
    QStringList args;
    if (layout)
        args << QStringLiteral("-layout");
    args << QStringLiteral("-enc") << QStringLiteral("UTF-8") << path << QStringLiteral("-");
    const QString text = run(QStringLiteral("pdftotext"), args);
    if (text.isEmpty())
        return {};
    // "one\ftwo\f" splits into "one", "two" and "", and the empty last entry is then dropped.
    QStringList pages = text.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();  // pdftotext ends every page with a form feed
    return pages;
}

QString pdfText(const QString &path, bool layout) { return pdfPages(path, layout).join(QLatin1Char('\n')); }

QString pdfDrawnText(const QString &path)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                                             QStringLiteral("-")});
}

QMap<QString, QString> pdfInfo(const QString &path)
{
    QMap<QString, QString> info;
    const QString text = run(QStringLiteral("pdfinfo"), {path});
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // Only lines with a colon after at least one character count, and they split at the first
        // colon, so a value that holds colons keeps them.
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            info.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return info;
}

bool PdfRecorder::paint(Reports::Report &report)
{
    // Returning true here lets the caller go on to the base recorder, which deals with
    // printFailure.
    if (!printFailure.isEmpty())
        return true;  // the recorder reports the failure; nothing reaches the paper
    // The number follows the files already made: the first report gives printed-1.pdf.
    const QString path = folder + QStringLiteral("/printed-%1.pdf").arg(pdfs.size() + 1);
    bool ok = false;
    {
        // The writer is destroyed at the end of this block, closing the file, before its path is
        // listed; the path is listed even when rendering fails.
        QPdfWriter writer(path);
        ok = report.render(&writer);
    }
    pdfs.append(path);
    return ok;
}

Platform::PrintOutcome PdfRecorder::printReport(QWidget *parent, Reports::Report &report)
{
    // When rendering fails, the report's error comes back and the base recorder is not called.
    if (!paint(report))
        return {false, report.errorString()};
    return Recorder::printReport(parent, report);
}

Platform::PrintOutcome PdfRecorder::previewReport(QWidget *parent, Reports::Report &report)
{
    if (!paint(report))
        return {false, report.errorString()};
    return Recorder::previewReport(parent, report);
}

}  // namespace TestSupport
