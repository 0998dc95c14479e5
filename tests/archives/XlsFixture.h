/*
 * Builds the expected bytes of the spreadsheet export: `head` with the sheet name, one
 * `headerRow`, any number of `dataRow`s, then `tail`, joined with no separators. Every cell has
 * left alignment and the same sdnum text mark, and header cells are also bold with a width.
 */
#pragma once
// The spreadsheet export file written out in full, piece by piece, for byte-exact comparisons.
#include <QByteArray>
#include <QList>
#include <QPair>

namespace XlsFixture {

inline QByteArray head(const QByteArray &sheet)
{
    // `sheet` is pasted between the x:Name tags as given, without escaping.
    return "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" xmlns=\"http://www.w3.org/TR/REC-html40\">"
           "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
           "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
           "<x:Name>" + sheet + "</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane>"
           "<x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>"
           "<x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
           "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet>"
           "</x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></head><body><table x:str>";
}

// Header texts (Windows-1252) and widths.
inline QByteArray headerRow(const QList<QPair<QByteArray, int>> &columns)
{
    QByteArray r = "<tr>";
    // Each pair gives the cell's bytes (first) and its width attribute (second), e.g. {"Nome",
    // 120} yields width=120.
    for (const auto &c : columns)
        r += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(c.second) +
             " sdnum=\"1040;0;@\">" + c.first + "</td>";
    return r + "</tr>";
}

// Cells as written: escaped, Windows-1252.
inline QByteArray dataRow(const QList<QByteArray> &cells)
{
    QByteArray r = "<tr>";
    // Cell bytes are copied unchanged, so callers must pass them already escaped and encoded.
    for (const QByteArray &c : cells)
        r += "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">" + c + "</td>";
    return r + "</tr>";
}

// Closes the table, body and html opened by `head`.
inline QByteArray tail() { return "</table></body></html>"; }

}  // namespace XlsFixture
