// Renders the manual (the paragraphs the help viewer shows from the start menu) to a PDF file:
//   velmora_manualpdf <output.pdf>
// Run at build time with QT_QPA_PLATFORM=offscreen.

#include "core/Manuale.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdio>

namespace {
QFont bodyFont(int pointSize, bool bold)
{
    QFont f(QStringLiteral("Verdana"), pointSize, bold ? QFont::Bold : QFont::Normal);
    f.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    f.setStyleHint(QFont::SansSerif);
    return f;
}
}  // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora_manualpdf <output.pdf>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString partial = out + QStringLiteral(".part");

    QTextDocument doc;
    doc.setDefaultFont(bodyFont(10, false));
    QTextCursor c(&doc);

    QTextBlockFormat heading;
    heading.setAlignment(Qt::AlignLeft);
    heading.setBottomMargin(6);
    QTextCharFormat product;
    product.setFont(bodyFont(20, true));
    product.setForeground(QColor(0x1F, 0x4E, 0x79));
    c.setBlockFormat(heading);
    c.insertText(QStringLiteral("Velmora Pro 3.0 - Guida all'utilizzo del software"), product);

    QTextCharFormat title;
    title.setFont(bodyFont(14, true));
    title.setForeground(QColor(0xDC, 0x14, 0x3C));
    heading.setBottomMargin(14);
    c.insertBlock(heading);
    c.insertText(Manuale::title(), title);

    QTextBlockFormat para;
    para.setAlignment(Qt::AlignJustify);
    para.setBottomMargin(8);
    para.setLineHeight(125, QTextBlockFormat::ProportionalHeight);
    QTextCharFormat body;
    body.setFont(bodyFont(10, false));
    for (const QString &p : Manuale::paragraphs()) {
        c.insertBlock(para);
        c.insertText(p, body);
    }

    {
        QPdfWriter writer(partial);
        writer.setTitle(QStringLiteral("Velmora Pro 3.0 - ") + Manuale::title());
        writer.setCreator(QStringLiteral("Velmora Pro 3.0"));
        // QTextDocument::print lays the text out inside margins of its own, 2 cm on every side
        // of the printable area, and puts the page numbers in the bottom one: those are the
        // manual's margins, so the page itself has none (margins given here would be added to
        // them).
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        doc.print(&writer);  // paginated, with page numbers
    }
    QFile::remove(out);
    if (!QFile::rename(partial, out)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
