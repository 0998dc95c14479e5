#include "core/ImageFile.h"

#include "core/SafeWrite.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

namespace ImageFile {

QImage read(const QString &path)
{
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    return reader.read();
}

QByteArray jpegBytes(const QImage &image)
{
    if (image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    if (!writer.write(image))
        return {};
    return bytes;
}

bool writeJpeg(const QImage &image, const QString &path, QString *error)
{
    const QByteArray bytes = jpegBytes(image);
    if (bytes.isEmpty()) {
        if (error)
            *error = QStringLiteral("the picture cannot be written as JPEG");
        return false;
    }
    return SafeWrite::writeFile(path, bytes, error);
}

}  // namespace ImageFile
