#include "core/PasswordStore.h"

#include "core/Environment.h"
#include "core/SafeWrite.h"
#include "core/TextRules.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace PasswordStore {

namespace {

const QString Section = QStringLiteral("Accesso");
const QString Key = QStringLiteral("Valore");

bool sameName(const QString &a, const QString &b)
{
    return Text::upperAZ(Text::trimCodes(a)) == Text::upperAZ(Text::trimCodes(b));
}

// The name of a section line "[name]", or a null string when the line is no section line.
QString sectionOf(const QString &line)
{
    const QString t = Text::trimCodes(line);
    if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
        return t.mid(1, t.size() - 2);
    return QString();
}

bool isComment(const QString &line)
{
    const QString t = Text::trimCodes(line);
    return t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'));
}

// Whether `line` is "key = value" for `key`; the value goes to `value`.
bool keyLine(const QString &line, const QString &key, QString *value = nullptr)
{
    if (isComment(line))
        return false;
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0 || !sameName(line.left(eq), key))
        return false;
    if (value)
        *value = Text::trimCodes(line.mid(eq + 1));
    return true;
}

bool anyKeyLine(const QString &line)
{
    return !isComment(line) && line.indexOf(QLatin1Char('=')) > 0;
}

// The file's text split in lines, without their ends; `eol` receives the line end the file
// uses (CR LF unless the file uses bare LF), `lastEnded` whether the last line had one.
QStringList splitLines(const QString &text, QString *eol, bool *lastEnded)
{
    *eol = (text.contains(QLatin1Char('\n')) && !text.contains(QLatin1String("\r\n")))
               ? QStringLiteral("\n") : QStringLiteral("\r\n");
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    *lastEnded = t.isEmpty() || t.endsWith(QLatin1Char('\n'));
    if (t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
}

}  // namespace

QString valueIn(const QString &ini, const QString &section, const QString &key)
{
    QString eol;
    bool ended;
    bool inSection = false;
    for (const QString &line : splitLines(ini, &eol, &ended)) {
        const QString s = sectionOf(line);
        if (!s.isNull()) {
            inSection = sameName(s, section);
            continue;
        }
        QString v;
        if (inSection && keyLine(line, key, &v))
            return v;
    }
    return QString();
}

QString withValue(const QString &ini, const QString &section, const QString &key,
                  const QString &value)
{
    QString eol;
    bool ended;
    QStringList lines = splitLines(ini, &eol, &ended);
    const QString entry = key + QLatin1Char('=') + value;

    int sectionAt = -1;   // the section line of `section`
    int insertAt = -1;    // just after the last key line of that section
    for (int i = 0; i < lines.size(); ++i) {
        const QString s = sectionOf(lines[i]);
        if (!s.isNull()) {
            if (sectionAt >= 0)
                break;  // the section has ended without the key
            if (sameName(s, section)) {
                sectionAt = i;
                insertAt = i + 1;
            }
            continue;
        }
        if (sectionAt < 0)
            continue;
        if (keyLine(lines[i], key)) {
            lines[i] = entry;
            return lines.join(eol) + (ended ? eol : QString());
        }
        if (anyKeyLine(lines[i]))
            insertAt = i + 1;
    }
    if (sectionAt >= 0) {
        lines.insert(insertAt, entry);
    } else {
        lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        lines.append(entry);
        ended = true;
    }
    return lines.join(eol) + (ended ? eol : QString());
}

QString path() { return Environment::programFile(QStringLiteral("unins000.dll")); }

namespace {
// The store's text; each byte is one character, so that whatever stands in the file is
// written back as it was.
bool readText(QString *text)
{
    text->clear();
    QFile f(path());
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    *text = QString::fromLatin1(data);
    return true;
}
}  // namespace

bool read(QString *value)
{
    QString text;
    if (!readText(&text))
        return false;
    *value = valueIn(text, Section, Key);
    return true;
}

bool write(const QString &value)
{
    QString text;
    if (!readText(&text))
        return false;
    const QString updated = withValue(text, Section, Key, value);
    // Every byte must reach the new file before it replaces the old one (a full disk keeps the
    // old store).
    return SafeWrite::writeFile(path(), updated.toLatin1());
}

}  // namespace PasswordStore
