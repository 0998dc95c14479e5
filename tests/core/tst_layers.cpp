// The folders of the program are layers, each using only those below it:
//   core → platform → widgets → dialogs → patterns → archives and shell → app
// An archive uses no other archive, and the archives' widget-free data (their card layouts
// *Card and list lines *Line, compiled into the core) uses the core alone. This test reads every
// source of the tree and fails on an include that points up or sideways, and on a colour written
// out anywhere but in the look (widgets/Look), where every named colour of the windows stands.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QStringList kLayers = {"core", "platform", "widgets", "dialogs", "patterns", "archives", "app"};

int rank(const QString &top)
{
    if (top == QLatin1String("shell"))
        return kLayers.indexOf(QStringLiteral("archives"));
    return kLayers.indexOf(top);
}

bool isArchiveData(const QString &path)
{
    const QString base = QFileInfo(path).completeBaseName();
    return path.startsWith(QLatin1String("archives/")) &&
           (base.endsWith(QLatin1String("Card")) || base.endsWith(QLatin1String("Line")));
}

// What is wrong with `from` (a path below the root) including `to`, or an empty text.
QString violation(const QString &from, const QString &to)
{
    const QString fromTop = from.section(QLatin1Char('/'), 0, 0);
    const QString toTop = to.section(QLatin1Char('/'), 0, 0);
    if (rank(toTop) < 0)
        return {};  // a system or Qt header, or a generated file
    if (isArchiveData(from) && !(toTop == QLatin1String("core") ||
                                 (isArchiveData(to) && from.section('/', 1, 1) == to.section('/', 1, 1))))
        return QStringLiteral("archive data uses more than the core");
    if (rank(toTop) > rank(fromTop))
        return QStringLiteral("points up");
    if (fromTop != toTop && rank(toTop) == rank(fromTop))
        return QStringLiteral("points sideways");
    if (fromTop == QLatin1String("archives") && toTop == fromTop &&
        from.section('/', 1, 1) != to.section('/', 1, 1))
        return QStringLiteral("one archive uses another");
    return {};
}

// Every wrong include below `root`, one line each.
QStringList check(const QString &root)
{
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    QStringList wrong;
    for (const QString &top : kLayers + QStringList{QStringLiteral("shell")}) {
        QDirIterator it(root + QLatin1Char('/') + top, {"*.h", "*.cpp"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString from = QDir(root).relativeFilePath(file);
            QFile f(file);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(f.readAll());
            for (auto m = include.globalMatch(text); m.hasNext();) {
                const QString to = m.next().captured(1);
                const QString why = violation(from, to);
                if (!why.isEmpty())
                    wrong.append(from + QStringLiteral(" → ") + to + QStringLiteral(": ") + why);
            }
        }
    }
    return wrong;
}

// Every colour written out in `text` (the source `path`): an RGB or hexadecimal QColor, a "#..."
// colour text, one of Qt's named colours but white, black and transparent. Comments are skipped.
QStringList colourLiterals(const QString &path, const QString &text)
{
    static const QRegularExpression literal(QStringLiteral(
        "QColor(\\s+\\w+)?\\s*[({]\\s*(\\d|\"#)|QColor::from(Rgb|Hsv|Hsl|Cmyk)|\\bqRgba?\\(|\"#[0-9A-Fa-f]{3,8}\"|"
        "Qt::(red|green|blue|cyan|magenta|yellow|gray|darkGray|lightGray|darkRed|darkGreen|darkBlue|"
        "darkCyan|darkMagenta|darkYellow|color0|color1)\\b|QColorConstants::"));
    QStringList found;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString code = lines.at(i).section(QStringLiteral("//"), 0, 0);
        if (code.contains(literal))
            found.append(QStringLiteral("%1:%2: %3").arg(path).arg(i + 1).arg(lines.at(i).trimmed()));
    }
    return found;
}

// Every colour written out below `root` outside the look.
QStringList coloursOutsideTheLook(const QString &root)
{
    QStringList found;
    for (const QString &top : kLayers + QStringList{QStringLiteral("shell")}) {
        QDirIterator it(root + QLatin1Char('/') + top, {"*.h", "*.cpp"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString path = QDir(root).relativeFilePath(file);
            if (path.startsWith(QLatin1String("widgets/Look.")))
                continue;
            QFile f(file);
            if (f.open(QIODevice::ReadOnly))
                found += colourLiterals(path, QString::fromUtf8(f.readAll()));
        }
    }
    return found;
}

}  // namespace

class TestLayers : public QObject {
    Q_OBJECT
private slots:
    void treeKeepsItsLayers()
    {
        QVERIFY(QFileInfo::exists(QStringLiteral(VELMORA_SOURCE_DIR "/core")));
        const QStringList wrong = check(QStringLiteral(VELMORA_SOURCE_DIR));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    void coloursOnlyInTheLook()
    {
        const QStringList found = coloursOutsideTheLook(QStringLiteral(VELMORA_SOURCE_DIR));
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    void colourLiteralsAreFound_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("found");
        QTest::newRow("RGB") << "Look::solid(w, QColor(255, 255, 255, 140));" << true;
        QTest::newRow("hexadecimal") << "const QColor kColour(0x2E, 0x8B, 0x57);" << true;
        QTest::newRow("named colour kept") << "constexpr QColor kColour = Look::seaGreen();" << false;
        QTest::newRow("hexadecimal in a call") << "p.setPen(QColor(0x2E, 0x8B, 0x57));" << true;
        QTest::newRow("colour text") << "QColor(\"#2E8B57\")" << true;
        QTest::newRow("colour text alone") << "setStyleSheet(\"#ff0000\")" << true;
        QTest::newRow("Qt's grey") << "Look::textColour(file, Qt::gray);" << true;
        QTest::newRow("Qt's white") << "Look::solid(panel, Qt::white);" << false;
        QTest::newRow("named in the look") << "Look::textColour(file, Look::pathGrey());" << false;
        QTest::newRow("in a comment") << "x(); // QColor(0, 0, 0)" << false;
    }
    void colourLiteralsAreFound()
    {
        QFETCH(QString, line);
        QFETCH(bool, found);
        QCOMPARE(colourLiterals(QStringLiteral("a.cpp"), line).size(), found ? 1 : 0);
    }

    void wrongIncludesAreFound_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("wrong");
        QTest::newRow("core up to platform") << "core/A.cpp" << "platform/Platform.h" << true;
        QTest::newRow("widgets up to dialogs") << "widgets/A.cpp" << "dialogs/Help.h" << true;
        QTest::newRow("patterns up to shell") << "patterns/A.cpp" << "shell/Help.h" << true;
        QTest::newRow("shell beside archives") << "shell/Avvio.cpp" << "archives/books/Libri.h" << true;
        QTest::newRow("archive beside archive") << "archives/dvd/DVD.cpp" << "archives/books/Libri.h" << true;
        QTest::newRow("archive data on widgets") << "archives/books/LibroCard.cpp" << "widgets/Look.h" << true;
        QTest::newRow("app below nothing") << "core/A.cpp" << "app/startup/Startup.h" << true;
        QTest::newRow("patterns down to core") << "patterns/A.cpp" << "core/TextRules.h" << false;
        QTest::newRow("archive down to patterns") << "archives/dvd/DVD.cpp" << "patterns/RecordWindow.h" << false;
        QTest::newRow("archive to its own data") << "archives/dvd/DVD.cpp" << "archives/dvd/DVDCard.h" << false;
        QTest::newRow("data to its own data") << "archives/dvd/DVDLine.cpp" << "archives/dvd/DVDCard.h" << false;
        QTest::newRow("same layer") << "dialogs/A.cpp" << "dialogs/B.h" << false;
        QTest::newRow("generated moc") << "core/A.cpp" << "moc_A.cpp" << false;
    }
    void wrongIncludesAreFound()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, wrong);
        QCOMPARE(!violation(from, to).isEmpty(), wrong);
    }

    // The whole check on a small tree: an upward include is reported with its file.
    void checkReadsTheTree()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("core"));
        QDir(dir.path()).mkpath(QStringLiteral("widgets"));
        auto write = [&](const QString &name, const QByteArray &text) {
            QFile f(dir.path() + '/' + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text);
        };
        write("core/Good.cpp", "#include \"core/Good.h\"\n#include <QString>\n");
        write("core/Bad.cpp", "#include \"core/Good.h\"\n  #  include \"widgets/Look.h\"\n");
        write("widgets/Look.cpp", "#include \"core/Good.h\"\n");
        QCOMPARE(check(dir.path()), QStringList{"core/Bad.cpp → widgets/Look.h: points up"});
    }
};

QTEST_GUILESS_MAIN(TestLayers)
#include "tst_layers.moc"
