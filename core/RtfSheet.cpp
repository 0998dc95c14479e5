/*
 * Builds an RTF sheet: a centred, bold title over a rule of 48 underscores, then one paragraph per
 * field, holding the label in bold followed by its value. text() escapes a string for RTF, build()
 * joins the fixed RTF pieces around the escaped title and fields, and writeFile() hands the bytes
 * to SafeWrite.
 */
#include "core/RtfSheet.h"

#include "core/SafeWrite.h"
#include "core/TextRules.h"

namespace RtfSheet {

namespace {
const QByteArray kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040"
    "{\\fonttbl{\\f0\\fnil\\fcharset0 Verdana;}{\\f1\\fnil Verdana;}}";
const QByteArray kColours = "{\\colortbl ;\\red0\\green0\\blue0;}";
const QByteArray kTitleOpen = "\\viewkind4\\uc1\\pard\\qc\\cf1\\b\\f0\\fs24 ";
const QByteArray kTitleClose = "\\f1\\fs16";
const QByteArray kRule = "\\par \\fs24 " + QByteArray(48, '_');
const QByteArray kParagraph = "\\par";
const QByteArray kFirstField = "\\par \\pard\\f0\\fs20 ";
const QByteArray kNextField = "\\par \\b ";
const QByteArray kAfterLabel = ":\\b0\\f1  \\f0 ";
const QByteArray kLastValue = "\\b";
const QByteArray kClosing = "\\par }";
const QByteArray kBreak = "\\par ";
}  // namespace

QByteArray text(const QString &s)
{
    QByteArray out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        switch (c.unicode()) {
        case u'\r':
            // A "\r\n" pair makes a single break, and a lone '\r' makes one too.
            if (i + 1 < s.size() && s.at(i + 1) == QLatin1Char('\n'))
                ++i;
            out += kBreak;
            continue;
        case u'\n':
        case 0x2028:  // line and paragraph separators of rich text
        case 0x2029:
            out += kBreak;
            continue;
        case u'\\':
        case u'{':
        case u'}':
            // Backslash and braces are RTF control characters, so each is written with a backslash
            // in front.
            out += '\\';
            out += char(c.unicode());
            continue;
        default:
            break;
        }
        // A non-negative result is written as one byte, in the 1252 code page that the header
        // declares.
        const int b = Text::win1252Byte(c);
        if (b >= 0) {
            out += char(b);
        } else {
            // RTF writes the code as a signed 16-bit number; a character beyond the basic
            // plane is written as its two surrogates, each escaped.
            const int n = c.unicode() > 32767 ? int(c.unicode()) - 65536 : int(c.unicode());
            out += "\\u" + QByteArray::number(n) + '?';
        }
    }
    return out;
}

QByteArray build(const QString &title, const QList<Field> &fields)
{
    QByteArray out = kHeader + kColours + kTitleOpen + text(title) + kTitleClose + kRule + kParagraph;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // The first field's \pard drops the title's centring; labels stay bold because kTitleOpen
        // set \b and kAfterLabel clears it only after each label.
        out += i == 0 ? kFirstField : kNextField;
        out += text(fields[i].label);
        out += kAfterLabel;
        out += text(Text::trimCodes(fields[i].value));
        if (i == fields.size() - 1)
            out += kLastValue;
        out += kParagraph;
    }
    out += kClosing;
    return out;
}

bool writeFile(const QString &path, const QByteArray &bytes) { return SafeWrite::writeFile(path, bytes); }

}  // namespace RtfSheet
