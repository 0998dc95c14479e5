// The manual Guida.pdf as the build renders it: its margins are those of a printed page, once.

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct PageBox {
    double width = 0, height = 0;       // the page, in points
    double left = 1e9, top = 1e9;       // the text's margins, in millimetres
    double right = 1e9, bottom = 1e9;
    int words = 0;
};

// The margins that the words of each page leave, from pdftotext's word boxes.
QList<PageBox> pageBoxes(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
    static const QRegularExpression word(
        QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\""));
    const auto mm = [](double pt) { return pt / 72.0 * 25.4; };
    QList<PageBox> out;
    const QStringList pages = html.split(QStringLiteral("<page "));
    for (int i = 1; i < pages.size(); ++i) {
        const QString text = QStringLiteral("<page ") + pages.at(i);
        const auto pm = page.match(text);
        if (!pm.hasMatch())
            continue;
        PageBox b;
        b.width = pm.captured(1).toDouble();
        b.height = pm.captured(2).toDouble();
        for (auto it = word.globalMatch(text); it.hasNext();) {
            const auto w = it.next();
            ++b.words;
            b.left = qMin(b.left, mm(w.captured(1).toDouble()));
            b.top = qMin(b.top, mm(w.captured(2).toDouble()));
            b.right = qMin(b.right, mm(b.width - w.captured(3).toDouble()));
            b.bottom = qMin(b.bottom, mm(b.height - w.captured(4).toDouble()));
        }
        out.append(b);
    }
    return out;
}

}  // namespace

class TstManualPdf : public QObject {
    Q_OBJECT
private slots:
    void marginsAppliedOnce();
};

void TstManualPdf::marginsAppliedOnce()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Guida.pdf"));
    QProcess gen;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    gen.setProcessEnvironment(env);
    gen.start(QStringLiteral(VELMORA_MANUALPDF), {pdf});
    QVERIFY(gen.waitForFinished(120000));
    QCOMPARE(gen.exitCode(), 0);

    const QList<PageBox> pages = pageBoxes(pdf);
    QVERIFY(pages.size() > 5);
    for (int i = 0; i < pages.size(); ++i) {
        const PageBox &b = pages.at(i);
        const QString where = QStringLiteral("page %1: left %2, top %3, right %4, bottom %5 mm")
                                  .arg(i + 1).arg(b.left).arg(b.top).arg(b.right).arg(b.bottom);
        QVERIFY2(qAbs(b.width - 595) < 1 && qAbs(b.height - 842) < 1, qPrintable(where));  // A4
        QVERIFY(b.words > 0);
        // 2 cm on every side, not twice that; the page number stands in the bottom margin.
        QVERIFY2(b.left > 18 && b.left < 23, qPrintable(where));
        QVERIFY2(b.top > 18 && b.top < 23, qPrintable(where));
        QVERIFY2(b.right > 18 && b.right < 30, qPrintable(where));
        QVERIFY2(b.bottom > 5 && b.bottom < 23, qPrintable(where));
    }
    // Justified paragraphs reach the right margin on the full pages.
    QVERIFY2(pages.at(1).right < 22, qPrintable(QString::number(pages.at(1).right)));
}

QTEST_GUILESS_MAIN(TstManualPdf)
#include "tst_manualpdf.moc"
