#pragma once
// Picture files: read whatever picture a file holds, and write a picture as a JPEG file the
// way every whole file of the program is written (core/SafeWrite.h): the new file takes the old
// one's place only when every byte reached the disk.
//
// Pictures of any size a photograph or a scanned page has are read: Qt's own limit on the memory
// of one decoded picture (128 MB, some 33 million pixels) is raised to largestMegabytes(). A
// picture that is only to be shown is read no larger than asked: a JPEG is then decoded at the
// smaller size directly, without the memory of the whole picture.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace ImageFile {

// The most memory one decoded picture may take, in megabytes (some 260 million pixels).
int largestMegabytes();

// The picture of the file at `path`, whatever its format (JPEG, BMP, PNG...; told by its
// content, not by its name), turned upright as its orientation tag says; a null image when the
// file is missing or holds no picture that can be read. With a valid `bound` the picture is
// read reduced, keeping its proportions, to fit within it (a smaller one is read as it is).
QImage read(const QString &path, const QSize &bound = QSize());
// The same for a picture held in memory.
QImage fromBytes(const QByteArray &bytes, const QSize &bound = QSize());

// Whether `bytes` hold a JPEG picture (told by the content).
bool isJpeg(const QByteArray &bytes);

// Writes `image` to `path` as JPEG, replacing any file there. False, leaving an older file as
// it was, when the picture is empty, cannot be encoded or the file cannot be written whole;
// `error`, when given, then says why.
bool writeJpeg(const QImage &image, const QString &path, QString *error = nullptr);

// The bytes of `image` as a JPEG file; empty when it cannot be encoded.
QByteArray jpegBytes(const QImage &image);

}  // namespace ImageFile
