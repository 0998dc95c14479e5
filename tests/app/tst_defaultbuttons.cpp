// No window of the program has a button that Return in one of its fields would press: every
// push button of every window is neither auto-default nor default. A focused button answers
// Return itself (Look::installButtonKeys), so nothing else needs them.
#include "support/TestSupport.h"

#include "app/startup/Startup.h"
#include "platform/WindowRegistry.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>

class TstDefaultButtons : public QObject {
    Q_OBJECT
private slots:
    void noButtonIsPressedByReturnInAField();
};

void TstDefaultButtons::noButtonIsPressedByReturnInAField()
{
    TestSupport::Fixture fx;
    const QList<QWidget *> windows = WindowRegistry::createAll(Startup::creationOrder());
    QVERIFY(windows.size() > 10);
    QStringList wrong;
    int dialogs = 0, buttons = 0;
    for (QWidget *w : windows) {
        if (qobject_cast<QDialog *>(w))
            ++dialogs;
        for (QPushButton *b : w->findChildren<QPushButton *>()) {
            ++buttons;
            if (b->autoDefault() || b->isDefault())
                wrong << w->objectName() + QLatin1Char('.') + b->objectName() + QStringLiteral(" \"") + b->text()
                             + QLatin1Char('"');
        }
    }
    QVERIFY(dialogs >= 8);  // the attachments dialog, the date picker, the validators, the help viewer...
    QVERIFY(buttons > 20);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
    qDeleteAll(windows);
}

QTEST_MAIN(TstDefaultButtons)
#include "tst_defaultbuttons.moc"
