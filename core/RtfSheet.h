#pragma once
// The RTF record sheet: one line of RTF in Windows-1252 with a centred bold title, a rule line
// and one "label: value" paragraph per field. The projects and articles archives write their
// current card this way (dialogs/CreaRTF.h).

#include <QByteArray>
#include <QList>
#include <QString>

namespace RtfSheet {

struct Field {
    QString label;
    QString value;  // the component's text as it stands; trimmed by the writer
};

// The whole sheet. Values are trimmed of blanks and control characters at both ends.
QByteArray build(const QString &title, const QList<Field> &fields);

// A text as RTF bytes: "\", "{" and "}" escaped, every other character of Windows-1252 as its
// byte, a line break (CR LF, LF or CR) as a paragraph break "\par ", and a character outside
// the code page as a Unicode escape "\uN?" (N the signed 16-bit code, "?" for readers without
// Unicode).
QByteArray text(const QString &s);

// Writes `bytes` as the whole file at `path`, replacing it only when every byte was written.
bool writeFile(const QString &path, const QByteArray &bytes);

}  // namespace RtfSheet
