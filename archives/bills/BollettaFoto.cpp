#include "archives/bills/BollettaFoto.h"

#include "core/ImageFile.h"
#include "core/TextRules.h"
#include "platform/Platform.h"

#include <QFileInfo>

namespace BollettaFoto {

QString path(const QString &position)
{
    return Platform::programFile(Text::trimCodes(position) + QStringLiteral(".jpg"));
}

bool save(const QImage &image, const QString &position)
{
    return ImageFile::writeJpeg(image, path(position));
}

QImage load(const QString &position) { return ImageFile::read(path(position)); }

std::optional<QImage> pickPicture(QWidget *owner)
{
    const QString chosen = Platform::services().openFileName(owner, openTitle(), openFilter());
    if (chosen.isEmpty())
        return std::nullopt;
    return ImageFile::read(chosen);
}

bool saveAs(QWidget *owner, const QImage &image)
{
    // The dialog completes a bare name with ".jpg" itself, so that it asks before replacing
    // the file that will really be written.
    QString chosen = Platform::services().saveFileName(owner, saveTitle(), saveFilter(), proposedName(), nullptr,
                                                       QStringLiteral("jpg"));
    if (chosen.isEmpty())
        return true;
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += chosen.endsWith(QLatin1Char('.')) ? QStringLiteral("jpg") : QStringLiteral(".jpg");
    if (ImageFile::writeJpeg(image, chosen))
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

QString saveAsFailure()
{
    return QStringLiteral("Attenzione: il sistema non permette di salvare la foto nel file indicato.\n\r\n\r"
                          "Accertarsi di possedere i privilegi di scrittura nella cartella prescelta.");
}

}  // namespace BollettaFoto
