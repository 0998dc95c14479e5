#pragma once
// Picture files: read whatever picture a file holds, and write a picture as a JPEG file the
// way every whole file of the program is written (core/SafeWrite.h): the new file takes the old
// one's place only when every byte reached the disk.

#include <QImage>
#include <QString>

namespace ImageFile {

// The picture of the file at `path`, whatever its format (JPEG, BMP, PNG...; told by its
// content, not by its name); a null image when the file is missing or holds no picture that
// can be read.
QImage read(const QString &path);

// Writes `image` to `path` as JPEG, replacing any file there. False, leaving an older file as
// it was, when the picture is empty, cannot be encoded or the file cannot be written whole;
// `error`, when given, then says why.
bool writeJpeg(const QImage &image, const QString &path, QString *error = nullptr);

// The bytes of `image` as a JPEG file; empty when it cannot be encoded.
QByteArray jpegBytes(const QImage &image);

}  // namespace ImageFile
