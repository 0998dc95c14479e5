// The file dialogs' filters as Qt reads them: "Tutti i file (*.*)" lists every file, also one
// whose name has no dot.

#include "platform/FileFilter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TstFileFilter : public QObject {
    Q_OBJECT
private slots:
    void translation_data();
    void translation();
    void allFilesListsEveryFile();
};

void TstFileFilter::translation_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qt");
    QTest::newRow("all files") << "Tutti i file (*.*)" << "Tutti i file (*)";
    QTest::newRow("among other patterns") << "Documenti (*.pdf *.*)" << "Documenti (*.pdf *)";
    QTest::newRow("several entries") << "Fogli (*.xls);;Tutti i file (*.*)" << "Fogli (*.xls);;Tutti i file (*)";
    QTest::newRow("entries by line feed") << "Immagini (*.jpg *.png)\nTutti (*.*)" << "Immagini (*.jpg *.png)\nTutti (*)";
    QTest::newRow("patterns alone") << "*.*" << "*";
    QTest::newRow("a name is left as it is") << "File *.* (*.jpg)" << "File *.* (*.jpg)";
    QTest::newRow("other patterns untouched") << "Immagini JPEG (*.jpg *.jpeg)" << "Immagini JPEG (*.jpg *.jpeg)";
    QTest::newRow("empty") << "" << "";
}

void TstFileFilter::translation()
{
    QFETCH(QString, filter);
    QFETCH(QString, qt);
    QCOMPARE(Platform::qtFileFilter(filter), qt);
}

void TstFileFilter::allFilesListsEveryFile()
{
    // The patterns Qt takes from the translated entry list a file without a dot in its name,
    // which "*.*" would hide.
    QTemporaryDir dir;
    for (const char *name : {"LEGGIMI", "Contatti.pro", ".nascosto", "archivio.tar.gz"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QString entry = Platform::qtFileFilter(QStringLiteral("Tutti i file (*.*)"));
    const auto m = QRegularExpression(QStringLiteral("\\(([^)]*)\\)$")).match(entry);
    QVERIFY(m.hasMatch());
    const QStringList patterns = m.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList listed = QDir(dir.path()).entryList(patterns, QDir::Files | QDir::Hidden);
    listed.sort();
    QCOMPARE(listed, (QStringList{".nascosto", "Contatti.pro", "LEGGIMI", "archivio.tar.gz"}));
    // As it was handed to Qt before, the file without a dot was missing.
    QVERIFY(!QDir(dir.path()).entryList({QStringLiteral("*.*")}, QDir::Files).contains("LEGGIMI"));
}

QTEST_GUILESS_MAIN(TstFileFilter)
#include "tst_filefilter.moc"
