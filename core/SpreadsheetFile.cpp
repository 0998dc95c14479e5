#include "core/SpreadsheetFile.h"

#include "core/SafeWrite.h"
#include "core/TextRules.h"

#include <QBuffer>
#include <cstring>
#include <QSaveFile>

namespace SpreadsheetFile {

namespace {

const char kHead1[] =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
    "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml>"
    "<x:ExcelWorkbook>"
    "<x:ExcelWorksheets>"
    "<x:ExcelWorksheet>"
    "<x:Name>";
const char kHead2[] =
    "</x:Name>"
    "<x:WorksheetOptions>"
    "<x:Selected/>"
    "<x:Panes>"
    "<x:Pane>"
    "<x:Number>1</x:Number>"
    "<x:ActiveRow>3</x:ActiveRow>"
    "</x:Pane>"
    "</x:Panes>"
    "<x:ProtectContents>False</x:ProtectContents>"
    "<x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions>"
    "</x:ExcelWorksheet>"
    "</x:ExcelWorksheets>"
    "</x:ExcelWorkbook>"
    "</xml><![endif]-->"
    "</head>"
    "<body>"
    "<table x:str>";
// Every cell carries, beside the spreadsheet format's own attributes, LibreOffice's number
// format "text" (which Excel ignores): without it LibreOffice reads "0511234567" as a number and
// drops its zero, reads "1.000,50" as an amount and runs "=1+1" as a formula, whatever the table's
// x:str says. With it every cell stays the text that the grid held.
const char kTextFormat[] = " sdnum=\"1040;0;@\">";  // ends the cell's tag
const char kHeaderCell[] = "<td style=\"text-align: left; font-weight: bold;\" width=";
const char kCell[] = "<td style=\"text-align: left;\"";
const char kTail[] = "</table></body></html>";

void appendEscaped(QByteArray &out, const QString &text)
{
    // One byte per character is written in place; only an entity or a character reference
    // makes the text longer, and only then does the block grow.
    const qsizetype n = text.size();
    qsizetype w = out.size();
    out.resize(w + n);
    char *p = out.data();
    auto put = [&](const char *s, qsizetype len, qsizetype charsLeft) {
        out.resize(w + len + charsLeft);
        p = out.data();
        std::memcpy(p + w, s, size_t(len));
        w += len;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (u < 0x80 && u != u'&' && u != u'<' && u != u'>') {
            p[w++] = char(u);
            continue;
        }
        switch (u) {
        case u'&': put("&amp;", 5, n - i - 1); continue;
        case u'<': put("&lt;", 4, n - i - 1); continue;
        case u'>': put("&gt;", 4, n - i - 1); continue;
        default: break;
        }
        const int b = Text::win1252Byte(c);
        if (b >= 0 && !c.isSurrogate()) {
            p[w++] = char(b);
            continue;
        }
        char32_t code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate())
            code = QChar::surrogateToUcs4(c, text.at(++i));
        const QByteArray ref = "&#" + QByteArray::number(quint32(code)) + ';';
        put(ref.constData(), ref.size(), n - i - 1);
    }
    out.resize(w);
}

// Collects the pieces and hands them to the device in blocks; a failed write is remembered and
// ends the writing.
class Writer {
public:
    explicit Writer(QIODevice &out) : m_out(out) { m_buffer.reserve(kBlock + 4096); }
    QByteArray &buffer() { return m_buffer; }
    bool flushIfFull() { return m_buffer.size() < kBlock || flush(); }
    bool flush()
    {
        if (!m_ok)
            return false;
        if (!m_buffer.isEmpty() && m_out.write(m_buffer) != m_buffer.size())
            m_ok = false;
        m_buffer.clear();
        return m_ok;
    }

private:
    static constexpr qsizetype kBlock = 1 << 16;
    QIODevice &m_out;
    QByteArray m_buffer;
    bool m_ok = true;
};

}  // namespace

QByteArray escape(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    appendEscaped(out, text);
    return out;
}

bool write(QIODevice &out, const QString &sheet, const QList<Column> &columns, int rows,
           const CellText &cell)
{
    Writer w(out);
    QByteArray &b = w.buffer();
    b.append(kHead1);
    appendEscaped(b, sheet);
    b.append(kHead2);
    b.append("<tr>");
    for (const Column &c : columns) {
        b.append(kHeaderCell).append(QByteArray::number(c.width)).append(kTextFormat);
        appendEscaped(b, c.header);
        b.append("</td>");
    }
    b.append("</tr>");
    for (int r = 0; r < rows; ++r) {
        b.append("<tr>");
        for (int c = 0; c < columns.size(); ++c) {
            b.append(kCell).append(kTextFormat);
            appendEscaped(b, Text::trimCodes(cell(r, c)));
            b.append("</td>");
        }
        b.append("</tr>");
        if (!w.flushIfFull())
            return false;
    }
    b.append(kTail);
    return w.flush();
}

QByteArray bytes(const QString &sheet, const QList<Column> &columns, int rows, const CellText &cell)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    write(buffer, sheet, columns, rows, cell);
    buffer.close();
    return data;
}

bool save(const QString &path, const QString &sheet, const QList<Column> &columns, int rows,
          const CellText &cell, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (!write(file, sheet, columns, rows, cell)) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return SafeWrite::commit(file, error);
}

}  // namespace SpreadsheetFile
