#pragma once
// The commands that record windows share, in one place: the look (caption, picture, colour) of
// the usual commands, and the four arrows that every RecordLayout starts with. A window keeps
// its own hint text, since the wording differs from archive to archive, and names here only the
// command and that text:
//
//     StandardCommands::command("cmdSalva", "Salva la scheda corrente in archivio.")
//
// A command of the window's own (a list of special cards, a picture nobody else uses) is
// written out in full in the window's table.

#include "patterns/RecordLayout.h"

namespace StandardCommands {

// `name` with its usual caption, picture and colour, and the window's `hint`. The known names:
// cmdNuovo, cmdDuplica, cmdSalva, cmdTrova, cmdFile, cmdAnteprima, cmdStampa, cmdPDF, cmdEsporta,
// cmdGuida, cmdEsci.
RecordLayout::Command command(const char *name, const char *hint);
// The same under a caption of the window's own ("" for the picture alone).
RecordLayout::Command command(const char *name, const char *hint, const char *caption);
// A command named `name` that looks like the standard command `look` (a window that calls its
// attachments command cmdCartella, say); `caption`, when given, replaces the usual one.
RecordLayout::Command like(const char *look, const char *name, const char *hint, const char *caption = nullptr);
// `c` as a wide button whose picture carries its caption.
RecordLayout::Command wide(RecordLayout::Command c);

}  // namespace StandardCommands
