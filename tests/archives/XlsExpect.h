#pragma once
// The spreadsheet export file, written out piece by piece as the tests expect it byte for byte
// (Windows-1252, no line breaks).
#include <QByteArray>
#include <QList>

namespace XlsExpect {

inline QByteArray head(const QByteArray &sheet)
{
    return "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" xmlns=\"http://www.w3.org/TR/REC-html40\">"
           "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
           "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
           "<x:Name>" + sheet + "</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane>"
           "<x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>"
           "<x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
           "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet>"
           "</x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></head><body><table x:str>";
}

// Every cell is marked as text for the spreadsheet programs that would read it as a number.
inline const QByteArray &textMark()
{
    static const QByteArray m = " sdnum=\"1040;0;@\">";
    return m;
}

struct Header {
    QByteArray text;  // Windows-1252
    int width;
};

inline QByteArray headerRow(const QList<Header> &headers)
{
    QByteArray r = "<tr>";
    for (const Header &h : headers)
        r += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(h.width) + textMark() +
             h.text + "</td>";
    return r + "</tr>";
}

inline QByteArray dataRow(const QList<QByteArray> &cells)
{
    QByteArray r = "<tr>";
    for (const QByteArray &c : cells)
        r += "<td style=\"text-align: left;\"" + textMark() + c + "</td>";
    return r + "</tr>";
}

inline QByteArray tail() { return "</table></body></html>"; }

}  // namespace XlsExpect
