/*
 * Reads pictures from files or memory through one shared QImageReader setup, and encodes pictures
 * to JPEG bytes that writeJpeg hands to SafeWrite::writeFile.
 */
#include "core/ImageFile.h"

#include "core/SafeWrite.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

namespace ImageFile {

int largestMegabytes() { return 1024; }

namespace {

QImage readFrom(QImageReader &reader, const QSize &bound)
{
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    // The limit is given in megabytes: 1024.
    reader.setAllocationLimit(largestMegabytes());
    if (bound.isValid()) {
        // The bound holds either way round, so that a picture turned upright by its orientation
        // tag (which the reader applies after scaling) fits as well.
        const int side = qMax(bound.width(), bound.height());
        const QSize size = reader.size();
        // An invalid size, when the header does not give one, leaves the picture to be read
        // unscaled.
        if (size.isValid() && (size.width() > side || size.height() > side))
            reader.setScaledSize(size.scaled(side, side, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    }
    return reader.read();
}

}  // namespace

QImage read(const QString &path, const QSize &bound)
{
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    return readFrom(reader, bound);
}

QImage fromBytes(const QByteArray &bytes, const QSize &bound)
{
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return readFrom(reader, bound);
}

bool isJpeg(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // imageFormat looks at the content in the buffer; "jpeg" is Qt's name for that format.
    return QImageReader::imageFormat(&buffer) == "jpeg";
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
    // Empty bytes cover both a null image and a failed encoding; the file at path is then not
    // touched.
    if (bytes.isEmpty()) {
        if (error)
            *error = QStringLiteral("the picture cannot be written as JPEG");
        return false;
    }
    return SafeWrite::writeFile(path, bytes, error);
}

}  // namespace ImageFile
