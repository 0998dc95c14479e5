#pragma once
// Reading back the PDF files the program writes, through poppler's command-line tools
// (pdftotext, pdfinfo; tools/deps.sh installs them).

#include "platform/Recorder.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace TestSupport {

// The text of the PDF at `path` as pdftotext reads it (with -layout: the lines as laid out on
// the page), one entry per page. Empty, with a warning, when the tool fails.
QStringList pdfPages(const QString &path, bool layout = true);
// All pages joined by line feeds.
QString pdfText(const QString &path, bool layout = true);
// The text in the order the pages draw it (pdftotext -raw): the order in which text copied from
// the document, or read aloud from it, comes.
QString pdfDrawnText(const QString &path);
// The document information that pdfinfo shows ("Title", "Creator", "Pages", ...).
QMap<QString, QString> pdfInfo(const QString &path);

// A recorder whose printer is a PDF writer: every report printed or previewed is also painted
// into a PDF file in `folder` (printed-1.pdf, printed-2.pdf, ...), listed in `pdfs`. It replaces
// the fixture's recorder while it lives.
class PdfRecorder : public Platform::Recorder {
public:
    explicit PdfRecorder(const QString &folder) : Platform::Recorder(folder) {}
    QStringList pdfs;
    Platform::PrintOutcome printReport(QWidget *parent, Reports::Report &report) override;
    Platform::PrintOutcome previewReport(QWidget *parent, Reports::Report &report) override;

private:
    bool paint(Reports::Report &report);
};

}  // namespace TestSupport
