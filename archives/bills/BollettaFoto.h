#pragma once
// The receipt photographs of the bills: the photograph file of each card, and the dialogs that
// load a picture file into a photo box and save a photo box to a file of the user's choice.
//
// A card's photograph file lies beside the executable, named after the card's 1-based position
// ("7.jpg" for the card at position 7), and holds whatever the photo box showed when the card
// was last saved, the blank photograph included. Files are never deleted or renamed: a position
// keeps its file for good.
//
// A photograph is shown read no larger than the screen (the zoom window fills it), however large
// its file: a 48-megapixel photograph is not decoded whole for a box of 366 by 274. Its file is
// kept as it came, at its own size: a JPEG byte for byte, any other picture made a JPEG once.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

class QWidget;

namespace BollettaFoto {

// The photograph file of the card at `position` (the text of the position label, trimmed here).
QString path(const QString &position);

// A photograph as the window holds it.
struct Photo {
    QImage shown;     // the picture for the boxes, no larger than shownBound(); null: none
    QByteArray file;  // its JPEG file at its own size, when it came from a file that could be read
    bool stored = false;  // (load) a file stands at the card's place, readable or not
};

// The largest picture the boxes need: the largest screen, at least the bills window's box.
QSize shownBound();

// Writes the photograph as the file of `position`, replacing the file there: its `file` when it
// has one, otherwise `shown` as JPEG. False, with the old file left as it was, when it could not
// be written whole.
bool save(const Photo &photo, const QString &position);

// The photograph of `position`: `shown` null when its file is missing or cannot be read.
Photo load(const QString &position);

// --- the file dialogs -------------------------------------------------------------------------
// "Carica foto": the open-file dialog for a JPEG or bitmap picture. Nothing when the user
// cancelled; a null picture when the chosen file holds no picture that can be read.
std::optional<Photo> pickPicture(QWidget *owner);

// "Salva foto su disco": the save-file dialog (proposed name "Foto.jpg"; a name without an
// extension gets ".jpg"; after No to replacing a file, the dialog comes back in the folder the
// user chose, with the name he typed), then the photograph written there: `file`, its JPEG at
// its own size, when given, otherwise `image` as JPEG. True when written or when the user
// cancelled; when the file cannot be written, a warning is shown and false returned.
bool saveAs(QWidget *owner, const QImage &image, const QByteArray &file = QByteArray());

// --- texts --------------------------------------------------------------------------------------
QString openTitle();
QString openFilter();
QString saveTitle();
QString saveFilter();
QString proposedName();
// Shown after the save message when the card was saved but its photograph file could not be
// written.
QString photoFileFailure();
// Asked before a name completed with ".jpg" replaces a file: the save dialog's own question.
QString replaceQuestion(const QString &fileName);
// Shown when "Salva foto su disco" cannot write the chosen file.
QString saveAsFailure();

}  // namespace BollettaFoto
