#pragma once
// The program's own text rules, used for every card value. Qt's trimmed(), toUpper() and
// locale comparison differ from these and are not used on card data.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace Text {

// Removes leading and trailing characters of code 32 or below (blanks and control characters).
QString trimCodes(const QString &s);
// The same on single-byte text: Windows-1252 keeps the codes 0-32 for the same characters.
inline QByteArrayView trimBytes(QByteArrayView s)
{
    while (!s.isEmpty() && static_cast<unsigned char>(s.front()) <= 32)
        s = s.sliced(1);
    while (!s.isEmpty() && static_cast<unsigned char>(s.back()) <= 32)
        s.chop(1);
    return s;
}

// Folds only the letters a-z / A-Z; accented letters are left as they are. The one fold of the
// program: texts, single characters and stored Windows-1252 bytes (whose a-z are the same codes).
constexpr char16_t upperAZ(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }
constexpr char16_t lowerAZ(char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c; }
constexpr char lowerAZ(char c) { return char(lowerAZ(char16_t(static_cast<unsigned char>(c)))); }
QString upperAZ(const QString &s);
QString lowerAZ(const QString &s);

// True when every character is a digit 0-9 (the empty text counts as true): IsStrANumber, the
// digit test of the tax-code buttons.
bool isAllDigits(const QString &s);

// A component's name without its three-letter prefix: "txtCliente" -> "Cliente",
// "chkRicontatta" -> "Ricontatta". A name that does not start with three small letters a-z and a
// capital is returned as it is.
QString bareName(const QString &component);

// Order of the sorted list boxes: character by character by code, after folding a-z to capitals.
// `from` skips a beginning already known to fold alike in both texts.
int compareListOrder(const QString &a, const QString &b, qsizetype from = 0);
inline bool listLess(const QString &a, const QString &b) { return compareListOrder(a, b) < 0; }

// The first `count` characters; the characters from `start` (1-based), at most `count`.
QString leftStr(const QString &s, int count);
QString midStr(const QString &s, int start, int count);

// `s` followed by blanks up to `width`, cut to `width`.
QString padCut(const QString &s, int width);

// Windows-1252, with our own 256-entry table. A character outside the code page is stored as
// "?". Bytes 81, 8D, 8F, 90 and 9D, which the code page leaves unassigned, map to the control
// characters of the same code and back.
QByteArray toWin1252(const QString &s);
QString fromWin1252(const QByteArray &b);
QString fromWin1252(const char *data, int len);
// Whether a character can be stored in Windows-1252.
bool inWin1252(QChar c);
// The byte of a character in Windows-1252, or -1 when it has none.
int win1252Byte(QChar c);

}  // namespace Text
