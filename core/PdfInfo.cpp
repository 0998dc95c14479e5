#include "core/PdfInfo.h"

#include <QMap>
#include <QRegularExpression>

namespace PdfInfo {

namespace {

// One line of the cross-reference table: a 10-digit offset, a 5-digit generation, "n" (in use)
// or "f" (free), and a two-byte end of line: 20 bytes in all.
constexpr int kEntrySize = 20;

struct XrefEntry {
    qsizetype at;     // where its offset digits stand in the file
    qint64 offset;
    bool inUse;
};

bool isDigits(const QByteArray &b)
{
    if (b.isEmpty())
        return false;
    for (char c : b)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// The entries of the cross-reference table that starts at `xref`, by object number; the end of
// the table in `end`. False when the table is not one we can read.
bool readXref(const QByteArray &pdf, qsizetype xref, QMap<int, XrefEntry> &entries, qsizetype &end)
{
    if (!pdf.mid(xref).startsWith("xref"))
        return false;
    qsizetype pos = xref + 4;
    auto skipSpace = [&] {
        while (pos < pdf.size() && (pdf.at(pos) == '\n' || pdf.at(pos) == '\r' || pdf.at(pos) == ' '))
            ++pos;
    };
    skipSpace();
    // Subsections: "first count", then count entries; the table ends at "trailer".
    while (pos < pdf.size() && !pdf.mid(pos, 7).startsWith("trailer")) {
        const qsizetype lineEnd = pdf.indexOf('\n', pos);
        if (lineEnd < 0)
            return false;
        const QList<QByteArray> head = pdf.mid(pos, lineEnd - pos).trimmed().split(' ');
        if (head.size() != 2 || !isDigits(head.at(0)) || !isDigits(head.at(1)))
            return false;
        const int first = head.at(0).toInt();
        const int count = head.at(1).toInt();
        pos = lineEnd + 1;
        for (int i = 0; i < count; ++i, pos += kEntrySize) {
            const QByteArray e = pdf.mid(pos, kEntrySize);
            if (e.size() != kEntrySize || e.at(10) != ' ' || e.at(16) != ' ' || !isDigits(e.left(10)))
                return false;
            const char kind = e.at(17);
            if (kind != 'n' && kind != 'f')
                return false;
            entries.insert(first + i, XrefEntry{pos, e.left(10).toLongLong(), kind == 'n'});
        }
        skipSpace();
    }
    end = pos;
    return pos < pdf.size();
}

}  // namespace

QByteArray textString(const QString &text)
{
    QByteArray utf16 = "\xFE\xFF";
    for (QChar c : text) {
        utf16.append(char(c.unicode() >> 8));
        utf16.append(char(c.unicode() & 0xFF));
    }
    return '<' + utf16.toHex().toUpper() + '>';
}

QByteArray withEntries(const QByteArray &pdf, const QList<QPair<QByteArray, QString>> &entries)
{
    // The last cross-reference table, from the number after the last "startxref".
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (startxref < 0)
        return {};
    static const QRegularExpression number(QStringLiteral("^startxref\\s+(\\d+)"));
    const auto sm = number.match(QString::fromLatin1(pdf.mid(startxref, 40)));
    if (!sm.hasMatch())
        return {};
    const qsizetype xref = sm.captured(1).toLongLong();
    const qsizetype numberAt = startxref + sm.capturedStart(1);
    const qsizetype numberLength = sm.capturedLength(1);
    if (xref <= 0 || xref >= startxref)
        return {};
    QMap<int, XrefEntry> table;
    qsizetype trailer = 0;
    if (!readXref(pdf, xref, table, trailer))
        return {};

    // The trailer names the information dictionary; a file updated in place (a /Prev table) is
    // not one QPdfWriter writes.
    const QByteArray trailerText = pdf.mid(trailer, startxref - trailer);
    if (trailerText.contains("/Prev"))
        return {};
    static const QRegularExpression infoRef(QStringLiteral("/Info\\s+(\\d+)\\s+(\\d+)\\s+R"));
    const auto im = infoRef.match(QString::fromLatin1(trailerText));
    if (!im.hasMatch())
        return {};
    const int infoObject = im.captured(1).toInt();
    const QByteArray generation = im.captured(2).toLatin1();
    if (!table.contains(infoObject) || !table.value(infoObject).inUse)
        return {};

    // The object must stand where the table says, as a dictionary.
    const qsizetype objectAt = table.value(infoObject).offset;
    const QByteArray header = QByteArray::number(infoObject) + ' ' + generation + " obj";
    if (objectAt <= 0 || objectAt >= xref || pdf.mid(objectAt, header.size()) != header)
        return {};
    const qsizetype open = pdf.indexOf("<<", objectAt + header.size());
    const qsizetype close = open < 0 ? -1 : pdf.indexOf(">>", open);
    if (open < 0 || close < 0 || close > xref || !pdf.mid(objectAt + header.size(), open - objectAt - header.size()).trimmed().isEmpty())
        return {};
    const QByteArray dictionary = pdf.mid(open, close - open);

    QByteArray added;
    for (const auto &[key, text] : entries) {
        static const QRegularExpression keyName(QStringLiteral("^[A-Za-z][A-Za-z0-9]*$"));
        if (!keyName.match(QString::fromLatin1(key)).hasMatch())
            return {};
        if (dictionary.contains('/' + key + ' ') || dictionary.contains('/' + key + '(') ||
            dictionary.contains('/' + key + '<'))
            continue;
        added += '/' + key + ' ' + textString(text) + '\n';
    }
    const qsizetype insertAt = open + 2;
    QByteArray out = pdf;
    if (added.isEmpty())
        return out;
    if (out.at(insertAt) != '\n')
        added.prepend('\n');
    out.insert(insertAt, added);
    const qsizetype delta = added.size();

    // Every object after the insertion moves by its length, and so does the table itself.
    for (const XrefEntry &e : table) {
        if (!e.inUse || e.offset < insertAt)
            continue;
        const QByteArray digits = QByteArray::number(e.offset + delta).rightJustified(10, '0');
        if (digits.size() != 10)
            return {};
        out.replace(e.at + delta, 10, digits);
    }
    out.replace(numberAt + delta, numberLength, QByteArray::number(qint64(xref + delta)));
    return out;
}

}  // namespace PdfInfo
