#pragma once
// The spreadsheet export file: an HTML document with the spreadsheet program's namespaces and one
// table (a bold header row, then one row per grid row), in Windows-1252, written as one single
// line. Every text written between tags is escaped: "&", "<" and ">" as entities, a character
// outside Windows-1252 as a numeric character reference, so that a cell reaches the
// spreadsheet whole. Every cell, header cells too, also carries LibreOffice's text format
// (sdnum="1040;0;@", ignored by Excel), so that LibreOffice keeps each cell as the text written
// (leading zeros, long digit strings, amounts, a leading "=") instead of reading it as a number
// or a formula.

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

class QIODevice;

namespace SpreadsheetFile {

struct Column {
    QString header;
    int width = 0;
};

// The cell of data row `row`, exported column `column`, as the grid holds it (the writer trims).
using CellText = std::function<QString(int row, int column)>;

// A text as it is written between tags.
QByteArray escape(const QString &text);

// Writes the whole file to `out`. Returns false as soon as a write fails.
bool write(QIODevice &out, const QString &sheet, const QList<Column> &columns, int rows,
           const CellText &cell);
// The whole file in memory.
QByteArray bytes(const QString &sheet, const QList<Column> &columns, int rows, const CellText &cell);
// Writes the file at `path`, replacing it only when every byte was written. Returns false on
// any failure; `error` then says what went wrong.
bool save(const QString &path, const QString &sheet, const QList<Column> &columns, int rows,
          const CellText &cell, QString *error = nullptr);

}  // namespace SpreadsheetFile
