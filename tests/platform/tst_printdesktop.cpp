// Printing and preview through the desktop's own dialogs (DesktopServices), as the program runs
// them: a machine without a printer of the system still prints, to a PDF file.

#include "core/Report.h"
#include "platform/Platform.h"
#include "support/PdfText.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>

using Reports::Report;

namespace {

// Runs `act` on the first modal window that appears while `run` runs, from the event loop of
// that window; a window that `act` leaves open is closed, so that nothing waits for a user.
// Returns the class name of the window seen (empty when none appeared).
QString onModal(const std::function<void(QWidget *)> &act, const std::function<void()> &run)
{
    QString seen;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w) {
            timer.start(0);  // not shown yet
            return;
        }
        seen = QString::fromLatin1(w->metaObject()->className());
        if (auto *box = qobject_cast<QMessageBox *>(w))
            seen += QStringLiteral(": ") + box->text();
        act(w);
        if (w->isVisible())
            w->close();
    });
    timer.start(0);
    run();
    timer.stop();
    return seen;
}

}  // namespace

class TstPrintDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void printingReachesThePrintDialog();
    void printingToAPdfFile();
    void previewHasACloseCommand();
};

void TstPrintDesktop::initTestCase()
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        qInfo("this machine has a printer of the system; the tests still go through the dialog");
}

void TstPrintDesktop::printingReachesThePrintDialog()
{
    TestSupport::Fixture fx;
    Report report(QStringLiteral(":/reports/scheda_contatto.json"));
    QVERIFY(report.isValid());
    report.prepare();
    Platform::DesktopServices desktop;
    Platform::PrintOutcome outcome;
    const QString seen = onModal([](QWidget *w) {
        if (auto *d = qobject_cast<QPrintDialog *>(w))
            d->reject();  // the user changes idea
    }, [&] { outcome = desktop.printReport(nullptr, report); });
    QCOMPARE(seen, QString("QPrintDialog"));
    QVERIFY2(outcome.ok, qPrintable(outcome.error));  // not printing is no failure
}

void TstPrintDesktop::printingToAPdfFile()
{
    TestSupport::Fixture fx;
    Report report(QStringLiteral(":/reports/scheda_contatto.json"));
    report.findObject(QStringLiteral("txtCampo01"))->setText(QStringLiteral("Rossi Mario"));
    report.prepare();
    Platform::DesktopServices desktop;
    Platform::PrintOutcome outcome;
    const QString file = fx.path(QStringLiteral("stampa.pdf"));
    const QString seen = onModal([&](QWidget *w) {
        auto *d = qobject_cast<QPrintDialog *>(w);
        if (!d)
            return;
        // Without a printer of the system the dialog offers printing to a PDF file.
        auto *name = d->findChild<QLineEdit *>(QStringLiteral("filename"));
        QVERIFY(name);
        QVERIFY(name->isEnabled());
        name->setText(file);
        d->accept();
    }, [&] { outcome = desktop.printReport(nullptr, report); });
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("a printer of the system is chosen first on this machine");
    QCOMPARE(seen, QString("QPrintDialog"));
    QVERIFY2(outcome.ok, qPrintable(outcome.error));
    QVERIFY(QFileInfo(file).size() > 0);
    QVERIFY(TestSupport::pdfText(file).contains(QStringLiteral("Rossi Mario")));
}

void TstPrintDesktop::previewHasACloseCommand()
{
    TestSupport::Fixture fx;
    Report report(QStringLiteral(":/reports/scheda_contatto.json"));
    report.prepare();
    Platform::DesktopServices desktop;
    Platform::PrintOutcome outcome;
    QStringList commands;
    bool closedByIt = false;
    const QString seen = onModal([&](QWidget *w) {
        auto *bar = w->findChild<QToolBar *>();
        if (!bar)
            return;
        QAction *close = nullptr;
        for (QAction *a : bar->actions()) {
            if (!a->isSeparator())
                commands << a->text();
            if (a->text() == QStringLiteral("Chiudi"))
                close = a;
        }
        if (close) {
            close->trigger();
            closedByIt = !w->isVisible();
        }
    }, [&] { outcome = desktop.previewReport(nullptr, report); });
    QCOMPARE(seen, QString("QPrintPreviewDialog"));
    QVERIFY2(closedByIt, qPrintable(commands.join(", ")));
    QVERIFY(outcome.ok);
    // Qt's own commands speak Italian too.
    QVERIFY2(commands.contains(QStringLiteral("Stampa")), qPrintable(commands.join(", ")));
}

QTEST_MAIN(TstPrintDesktop)
#include "tst_printdesktop.moc"
