#pragma once
// Entries of a PDF's document information dictionary (the title, author, subject... that PDF
// readers show under the document's properties) added to a PDF that QPdfWriter wrote: Qt writes
// the title, the creator, the producer and the date there, and nothing else.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace PdfInfo {

// `pdf` with the entries (key without its slash, e.g. "Author", and text) added to its
// information dictionary; an entry whose key the dictionary already holds is left out. The
// cross-reference table is moved along, so the result is a whole, valid PDF.
// Empty when `pdf` is not laid out as a PDF with one cross-reference table and an information
// dictionary of its own (as QPdfWriter writes it).
QByteArray withEntries(const QByteArray &pdf, const QList<QPair<QByteArray, QString>> &entries);

// A PDF text string for any text: UTF-16 (big-endian, with its byte-order mark) in hexadecimal,
// so that no character of it needs escaping.
QByteArray textString(const QString &text);

}  // namespace PdfInfo
