/*
 * Gives record windows the usual look of their commands from one table keyed by command name. The
 * table holds a caption, glyph and colour for each name and is searched by exact string
 * comparison. like joins a looked-up look to a window's own name, hint and optional caption, while
 * command and wide are shorthands built on it. standardArrows lists the four navigation arrows
 * with empty captions.
 */
#include "patterns/StandardCommands.h"

#include "core/Names.h"
#include "widgets/Look.h"

#include <cstring>

namespace StandardCommands {

namespace {

struct CommandLook {
    const char *name;
    const char *caption;
    const char *glyph;
    QColor colour;
};

constexpr CommandLook kLooks[] = {
    {"cmdNuovo", "Nuovo", "✚", Look::seaGreen()},
    {"cmdDuplica", "Duplica", "❐", Look::steelBlue()},
    {"cmdSalva", "Salva", "✔", Look::forestGreen()},
    {"cmdTrova", "Trova", "⚲", Look::slateBlue()},
    {"cmdFile", "Allega file", "✎", Look::goldenrod4()},
    {"cmdAnteprima", "Anteprima", "◎", Look::darkCyan()},
    {"cmdStampa", "Stampa", "▤", Look::midnightBlue()},
    {"cmdPDF", "Crea PDF", "PDF", Look::crimson()},
    {"cmdEsporta", "Esporta", "XLS", Look::leafGreen()},
    {"cmdGuida", "Guida", "?", Look::dodgerBlue()},
    {"cmdEsci", "Esci", "✖", Look::firebrick()},
};

// Linear search over the table; a name that is not in it is reported through Names::missing.
const CommandLook &lookOf(const char *name)
{
    for (const CommandLook &l : kLooks) {
        if (std::strcmp(l.name, name) == 0)
            return l;
    }
    Names::missing(QStringLiteral("StandardCommands"), QString::fromLatin1(name));
}

}  // namespace

RecordLayout::Command like(const char *look, const char *name, const char *hint, const char *caption)
{
    const CommandLook &l = lookOf(look);
    // Only a null caption falls back to the look's own, so an empty string is kept as given.
    // like("cmdFile", "cmdCartella", hint) keeps "Allega file" and its glyph under the name
    // cmdCartella.
    return {name, caption ? caption : l.caption, l.glyph, l.colour, hint};
}

RecordLayout::Command command(const char *name, const char *hint) { return like(name, name, hint); }

RecordLayout::Command command(const char *name, const char *hint, const char *caption)
{
    return like(name, name, hint, caption);
}

// Takes the command by value and returns the copy with its wide flag set.
RecordLayout::Command wide(RecordLayout::Command c)
{
    c.wide = true;
    return c;
}

}  // namespace StandardCommands

QList<RecordLayout::Command> RecordLayout::standardArrows()
{
    return {
        {"cmdPrimo", "", "|◀", Look::darkBlue(), "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "", "◀", Look::darkBlue(), "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "", "▶", Look::darkBlue(), "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "", "▶|", Look::darkBlue(), "Visualizza l'ultima scheda in archivio."},
    };
}
