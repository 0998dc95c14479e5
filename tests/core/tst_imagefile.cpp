// Picture files: read by content whatever the name, written as JPEG whole or not at all.
#include "core/ImageFile.h"
#include "support/CoreFixture.h"
#include "support/FileFaults.h"
#include "support/LargeJpeg.h"

#include <QBuffer>
#include <QTest>

using CoreSupport::Folder;

namespace {
// A plain colour in 32-bit RGB with no alpha, so every pixel has the same value.
QImage picture(const QSize &size, const QColor &c)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

QByteArray encoded(const QImage &img, const char *format)
{
    QByteArray bytes;
    // The buffer writes into bytes, and the format name chooses the encoder.
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, format);
    return bytes;
}

// JPEG is lossy: a plain colour comes back close to itself.
bool near(const QColor &a, const QColor &b)
{
    // A tolerance of 8 per channel absorbs JPEG loss on a plain colour.
    return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 && qAbs(a.blue() - b.blue()) <= 8;
}
}  // namespace

class TestImageFile : public QObject {
    Q_OBJECT
private slots:
    void writesJpegAndReadsItBack();
    void readsByContent_data();
    void readsByContent();
    void unreadable_data();
    void unreadable();
    void emptyPictureIsNotWritten();
    void fullDiskKeepsTheOldFile();
    void largePictures_data();
    void largePictures();
};

void TestImageFile::writesJpegAndReadsItBack()
{
    Folder f;
    const QString path = f.path(QStringLiteral("7.jpg"));
    // An older file is there first, so a successful write has to replace it.
    f.writeFile(QStringLiteral("7.jpg"), "vecchio");
    QVERIFY(ImageFile::writeJpeg(picture(QSize(120, 80), QColor(200, 30, 40)), path));
    // The check looks at the leading bytes, not at the name.
    QVERIFY(f.readFile(QStringLiteral("7.jpg")).startsWith("\xFF\xD8\xFF"));  // a JPEG file
    const QImage back = ImageFile::read(path);
    QCOMPARE(back.size(), QSize(120, 80));
    QVERIFY(near(back.pixelColor(60, 40), QColor(200, 30, 40)));
}

void TestImageFile::readsByContent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("bitmap") << "ricevuta.bmp" << QByteArray("BMP");
    QTest::newRow("jpeg") << "ricevuta.jpeg" << QByteArray("JPG");
    // A bitmap saved under a .jpg name still reads, so the content, not the extension, chooses the
    // decoder.
    QTest::newRow("bitmap named .jpg") << "ricevuta.jpg" << QByteArray("BMP");
}

void TestImageFile::readsByContent()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    Folder f;
    f.writeFile(name, encoded(picture(QSize(33, 21), QColor(10, 120, 250)), format.constData()));
    const QImage back = ImageFile::read(f.path(name));
    QCOMPARE(back.size(), QSize(33, 21));
    QVERIFY(near(back.pixelColor(16, 10), QColor(10, 120, 250)));
}

void TestImageFile::unreadable_data()
{
    QTest::addColumn<QByteArray>("content");  // empty: no file at all
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("text") << QByteArray("Bolletta luce marzo");
    // Only the first 20 bytes are kept, so the file starts like a JPEG but has no picture data.
    QTest::newRow("cut jpeg") << encoded(picture(QSize(40, 40), Qt::red), "JPG").left(20);
}

void TestImageFile::unreadable()
{
    QFETCH(QByteArray, content);
    Folder f;
    if (!content.isEmpty())
        f.writeFile(QStringLiteral("1.jpg"), content);
    QVERIFY(ImageFile::read(f.path(QStringLiteral("1.jpg"))).isNull());
    // An empty path also gives a null image.
    QVERIFY(ImageFile::read(QString()).isNull());
}

void TestImageFile::emptyPictureIsNotWritten()
{
    Folder f;
    f.writeFile(QStringLiteral("2.jpg"), "vecchio");
    QString error;
    // A null image is refused with an error text, and the old file stays as it was.
    QVERIFY(!ImageFile::writeJpeg(QImage(), f.path(QStringLiteral("2.jpg")), &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(f.readFile(QStringLiteral("2.jpg")), QByteArray("vecchio"));
}

void TestImageFile::fullDiskKeepsTheOldFile()
{
    Folder f;
    const QByteArray old = encoded(picture(QSize(10, 10), Qt::green), "JPG");
    f.writeFile(QStringLiteral("3.jpg"), old);
    {
        FileFaults::DiskFull full(100);
        // Checks that the simulated full disk is in effect, so the failed write below comes from
        // it.
        QVERIFY(full.active());
        QVERIFY(!ImageFile::writeJpeg(picture(QSize(400, 300), Qt::blue), f.path(QStringLiteral("3.jpg"))));
    }
    // The failed write left the old bytes whole.
    QCOMPARE(f.readFile(QStringLiteral("3.jpg")), old);
}

// Photographs and scans beyond Qt's own limit of 128 MB a picture are read; read for a bound,
// they come reduced to fit it, keeping their proportions (either way round).
void TestImageFile::largePictures_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("bound");
    QTest::addColumn<QSize>("read");
    // With an invalid bound the picture is read at full size.
    QTest::newRow("48 megapixels, whole") << QSize(8000, 6000) << QSize() << QSize(8000, 6000);
    // The picture's longer side is brought to the bound's longer side, and the other follows in
    // proportion, rounded down: 6000 × 1366 / 8000 = 1024.5 gives 1024.
    QTest::newRow("48 megapixels, for a screen") << QSize(8000, 6000) << QSize(1366, 768) << QSize(1366, 1024);
    // A portrait page against a landscape bound: 7016 goes to 366, and 4960 × 366 / 7016 ≈ 258.7
    // gives 258.
    QTest::newRow("A4 at 600 dpi, for a box") << QSize(4960, 7016) << QSize(366, 274) << QSize(258, 366);
    // A picture already within the bound is not enlarged.
    QTest::newRow("small, for a screen") << QSize(640, 480) << QSize(1366, 768) << QSize(640, 480);
}

void TestImageFile::largePictures()
{
    QFETCH(QSize, size);
    QFETCH(QSize, bound);
    QFETCH(QSize, read);
    Folder f;
    const QByteArray bytes = LargeJpeg::make(size);
    QVERIFY(ImageFile::isJpeg(bytes));
    f.writeFile(QStringLiteral("grande.jpg"), bytes);
    // Reading from the file and from the bytes in memory must give the same size and content.
    for (const QImage &img : {ImageFile::read(f.path(QStringLiteral("grande.jpg")), bound),
                              ImageFile::fromBytes(bytes, bound)}) {
        QCOMPARE(img.size(), read);
        // The centre pixel must be near grey 128, so pixels were decoded and not just the size.
        QVERIFY(near(img.pixelColor(read.width() / 2, read.height() / 2), QColor(128, 128, 128)));
    }
    // isJpeg looks at the content, so PNG bytes are not taken for JPEG.
    QVERIFY(!ImageFile::isJpeg(encoded(picture(QSize(8, 8), Qt::red), "PNG")));
}

// Runs the tests with a core application object and no GUI.
QTEST_GUILESS_MAIN(TestImageFile)
#include "tst_imagefile.moc"
