#include "patterns/StandardCommands.h"

#include "core/Names.h"

#include <cstring>

namespace StandardCommands {

namespace {

struct Look {
    const char *name;
    const char *caption;
    const char *glyph;
    QRgb colour;
};

const Look kLooks[] = {
    {"cmdNuovo", "Nuovo", "✚", 0x2E8B57},
    {"cmdDuplica", "Duplica", "❐", 0x4682B4},
    {"cmdSalva", "Salva", "✔", 0x228B22},
    {"cmdTrova", "Trova", "⚲", 0x6A5ACD},
    {"cmdFile", "Allega file", "✎", 0x8B6914},
    {"cmdAnteprima", "Anteprima", "◎", 0x008B8B},
    {"cmdStampa", "Stampa", "▤", 0x191970},
    {"cmdPDF", "Crea PDF", "PDF", 0xDC143C},
    {"cmdEsporta", "Esporta", "XLS", 0x2E7D32},
    {"cmdGuida", "Guida", "?", 0x1E90FF},
    {"cmdEsci", "Esci", "✖", 0xB22222},
};

const Look &lookOf(const char *name)
{
    for (const Look &l : kLooks) {
        if (std::strcmp(l.name, name) == 0)
            return l;
    }
    Names::missing(QStringLiteral("StandardCommands"), QString::fromLatin1(name));
}

}  // namespace

RecordLayout::Command like(const char *look, const char *name, const char *hint, const char *caption)
{
    const Look &l = lookOf(look);
    return {name, caption ? caption : l.caption, l.glyph, l.colour, hint};
}

RecordLayout::Command command(const char *name, const char *hint) { return like(name, name, hint); }

RecordLayout::Command command(const char *name, const char *hint, const char *caption)
{
    return like(name, name, hint, caption);
}

}  // namespace StandardCommands

QList<RecordLayout::Command> RecordLayout::standardArrows()
{
    return {
        {"cmdPrimo", "", "|◀", 0x00008B, "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "", "◀", 0x00008B, "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "", "▶", 0x00008B, "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "", "▶|", 0x00008B, "Visualizza l'ultima scheda in archivio."},
    };
}
