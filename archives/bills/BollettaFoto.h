#pragma once
// The receipt photographs of the bills: the photograph file of each card, and the dialogs that
// load a picture file into a photo box and save a photo box to a file of the user's choice.
//
// A card's photograph file lies beside the executable, named after the card's 1-based position
// ("7.jpg" for the card at position 7), and holds whatever the photo box showed when the card
// was last saved, the blank photograph included. Files are never deleted or renamed: a position
// keeps its file for good.

#include <QImage>
#include <QString>

#include <optional>

class QWidget;

namespace BollettaFoto {

// The photograph file of the card at `position` (the text of the position label, trimmed here).
QString path(const QString &position);

// Writes `image` as the photograph file of `position`, replacing the file there. False, with
// the old file left as it was, when it could not be written whole.
bool save(const QImage &image, const QString &position);

// The photograph of `position`; a null image when its file is missing or cannot be read.
QImage load(const QString &position);

// --- the file dialogs -------------------------------------------------------------------------
// "Carica foto": the open-file dialog for a JPEG or bitmap picture. Nothing when the user
// cancelled; a null image when the chosen file holds no picture that can be read.
std::optional<QImage> pickPicture(QWidget *owner);

// "Salva foto su disco": the save-file dialog (proposed name "Foto.jpg"; a name without an
// extension gets ".jpg"), then `image` written there as JPEG. True when written or when the
// user cancelled; when the file cannot be written, a warning is shown and false returned.
bool saveAs(QWidget *owner, const QImage &image);

// --- texts --------------------------------------------------------------------------------------
QString openTitle();
QString openFilter();
QString saveTitle();
QString saveFilter();
QString proposedName();
// Shown after the save message when the card was saved but its photograph file could not be
// written.
QString photoFileFailure();
// Shown when "Salva foto su disco" cannot write the chosen file.
QString saveAsFailure();

}  // namespace BollettaFoto
