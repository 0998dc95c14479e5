#include "archives/bills/BollettaFoto.h"

#include "core/ImageFile.h"
#include "core/SafeWrite.h"
#include "core/TextRules.h"
#include "platform/Platform.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace BollettaFoto {

QString path(const QString &position)
{
    return Platform::programFile(Text::trimCodes(position) + QStringLiteral(".jpg"));
}

QSize shownBound()
{
    QSize bound(366, 274);
    for (const QScreen *screen : QGuiApplication::screens())
        bound = bound.expandedTo(screen->size() * screen->devicePixelRatio());
    return bound;
}

namespace {

// The bytes of a file; `exists` says whether there was one.
QByteArray fileBytes(const QString &name, bool *exists = nullptr)
{
    QFile f(name);
    if (exists)
        *exists = f.exists();
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// The photograph held in a file's bytes: a JPEG kept as it is, any other picture read whole
// once and made a JPEG, which is then stored at the picture's own size.
Photo photoOf(const QByteArray &bytes)
{
    Photo photo;
    if (ImageFile::isJpeg(bytes)) {
        photo.shown = ImageFile::fromBytes(bytes, shownBound());
        if (!photo.shown.isNull())
            photo.file = bytes;
        return photo;
    }
    const QImage whole = ImageFile::fromBytes(bytes);
    if (whole.isNull())
        return photo;
    photo.file = ImageFile::jpegBytes(whole);
    const int side = qMax(shownBound().width(), shownBound().height());
    photo.shown = whole.width() > side || whole.height() > side
                      ? whole.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                      : whole;
    return photo;
}

}  // namespace

bool save(const Photo &photo, const QString &position)
{
    if (!photo.file.isEmpty())
        return SafeWrite::writeFile(path(position), photo.file);
    return ImageFile::writeJpeg(photo.shown, path(position));
}

Photo load(const QString &position)
{
    bool exists = false;
    const QByteArray bytes = fileBytes(path(position), &exists);
    // A stored photograph is a JPEG; another picture put in its place is read all the same.
    Photo photo = photoOf(bytes);
    photo.stored = exists;
    return photo;
}

std::optional<Photo> pickPicture(QWidget *owner)
{
    const QString chosen = Platform::services().openFileName(owner, openTitle(), openFilter());
    if (chosen.isEmpty())
        return std::nullopt;
    return photoOf(fileBytes(chosen));
}

bool saveAs(QWidget *owner, const QImage &image, const QByteArray &file)
{
    // The dialog completes a bare name with ".jpg" itself, so that it asks before replacing
    // the file that will really be written. A name it leaves without an extension ("Foto.") is
    // completed here, and a file of the completed name is replaced only when the user says so,
    // as the dialog would ask; answered No, the dialog comes back for another name, in the folder
    // where the user was and with the name as he typed it.
    QString chosen;
    QString proposed = proposedName();
    for (;;) {
        chosen = Platform::services().saveFileName(owner, saveTitle(), saveFilter(), proposed, nullptr,
                                                   QStringLiteral("jpg"));
        if (chosen.isEmpty())
            return true;
        if (!QFileInfo(chosen).suffix().isEmpty())
            break;
        proposed = chosen;
        chosen += chosen.endsWith(QLatin1Char('.')) ? QStringLiteral("jpg") : QStringLiteral(".jpg");
        if (!QFileInfo::exists(chosen) || Platform::question(owner, replaceQuestion(QFileInfo(chosen).fileName())))
            break;
    }
    if (file.isEmpty() ? ImageFile::writeJpeg(image, chosen) : SafeWrite::writeFile(chosen, file))
        return true;
    // The picture stays where it was; the user is told that the file was not written.
    Platform::warning(owner, saveAsFailure());
    return false;
}

QString openTitle() { return QStringLiteral("Selezionare un file di immagine in formato Jpeg o Bitmap."); }
// Qt reads the patterns of an entry separated by blanks.
QString openFilter() { return QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"); }
QString saveTitle() { return QStringLiteral("Selezionare la cartella in cui si desidera salvare il file Jpeg."); }
QString saveFilter() { return QStringLiteral("File Jpeg (*.jpg)"); }
QString proposedName() { return QStringLiteral("Foto.jpg"); }

QString photoFileFailure()
{
    return QStringLiteral("Attenzione: la scheda è stata salvata, ma il sistema non permette di salvare la "
                          "foto della ricevuta.\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella "
                          "cartella di installazione del programma.");
}

QString replaceQuestion(const QString &fileName)
{
    return QStringLiteral("%1 esiste già.\nVuoi sostituirlo?").arg(fileName);
}

QString saveAsFailure()
{
    return QStringLiteral("Attenzione: il sistema non permette di salvare la foto nel file indicato.\n\r\n\r"
                          "Accertarsi di possedere i privilegi di scrittura nella cartella prescelta.");
}

}  // namespace BollettaFoto
