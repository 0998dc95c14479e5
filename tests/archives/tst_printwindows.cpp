// What every record window's print window does alike, one row per archive: the record window's
// "Stampa" opens it modally, owned by the record window, with its title, its heading and its two
// buttons; "Annulla" closes it and prints nothing; a print that fails tells the printer's message
// in a plain box, prints nothing and leaves the window open. Each archive's own rows, texts and
// printed card stay in its tst_stampa* or windows test.
#include "platform/Platform.h"
#include "platform/WindowRegistry.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using TestSupport::Fixture;

namespace {

struct Archive {
    const char *name;
    const char *record, *command;  // the record window and its print command
    const char *window, *title;    // the print window's object name and caption
};

const QList<Archive> &archives()
{
    static const QList<Archive> a = {
        {"books", "TfrmLibri", "cmdStampa", "frmStampaLibro", " Stampa scheda libro"},
        {"dvd", "TfrmDVD", "cmdStampa", "frmStampaDVD", " Stampa scheda DVD"},
        {"events", "TfrmRegistro", "cmdStampa", "frmStampaRegistro", " Stampa scheda corrente"},
        {"documents", "TfrmAltri", "cmdStampa", "frmStampaAltri", " Stampa scheda"},
        {"diplomas", "TfrmDiplomi", "cmdStampa", "frmStampaDiploma", " Stampa scheda"},
    };
    return a;
}

// Clicks the row's print command, clicking `button` in the print window; true when the print
// window closed.
bool printWith(Platform::Recorder &rec, const Archive &a, const char *button)
{
    bool ran = false, closed = false;
    rec.modalScripts.enqueue([&](QWidget *w) {
        ran = true;
        TestSupport::click(w->findChild<QPushButton *>(QString::fromLatin1(button)));
        closed = !w->isVisible();
    });
    QWidget *record = WindowRegistry::create(QString::fromLatin1(a.record));
    TestSupport::click(record->findChild<QWidget *>(QString::fromLatin1(a.command)));
    return ran && closed;
}

}  // namespace

class TestPrintWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void windowTexts_data();
    void windowTexts();
    void cancelPrintsNothing_data();
    void cancelPrintsNothing();
    void failedPrintKeepsWindow_data();
    void failedPrintKeepsWindow();

private:
    static void rows();
};

void TestPrintWindows::initTestCase()
{
    TestSupport::standInStartMenu();
    QVERIFY(WindowRegistry::create("TfrmAvvio"));
    for (const Archive &a : archives()) {
        QWidget *record = WindowRegistry::create(QString::fromLatin1(a.record));
        QVERIFY2(record, a.record);
        QVERIFY2(record->findChild<QWidget *>(QString::fromLatin1(a.command)), a.name);
    }
}

void TestPrintWindows::rows()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < archives().size(); ++i)
        QTest::newRow(archives().at(i).name) << i;
}

void TestPrintWindows::windowTexts_data() { rows(); }

void TestPrintWindows::windowTexts()
{
    QFETCH(int, row);
    const Archive &a = archives().at(row);
    Fixture fx;
    QWidget *record = WindowRegistry::create(QString::fromLatin1(a.record));
    bool ran = false;
    fx.rec->modalScripts.enqueue([&](QWidget *w) {
        ran = true;
        QCOMPARE(w->objectName(), QString::fromLatin1(a.window));
        QCOMPARE(w->windowTitle(), QString::fromLatin1(a.title));
        QCOMPARE(w->parentWidget(), record);
        QCOMPARE(w->findChild<QLabel *>("lblTitolo")->text(), QString("Stampa scheda corrente"));
        QCOMPARE(w->findChild<QPushButton *>("btnStampa")->text(), QString("Stampa"));
        QCOMPARE(w->findChild<QPushButton *>("btnAnnulla")->text(), QString("Annulla"));
    });
    TestSupport::click(record->findChild<QWidget *>(QString::fromLatin1(a.command)));
    QVERIFY(ran);
    QCOMPARE(fx.rec->modalWindows, QStringList{QString::fromLatin1(a.window)});
}

void TestPrintWindows::cancelPrintsNothing_data() { rows(); }

void TestPrintWindows::cancelPrintsNothing()
{
    QFETCH(int, row);
    Fixture fx;
    QVERIFY(printWith(*fx.rec, archives().at(row), "btnAnnulla"));
    QVERIFY(fx.rec->printed.isEmpty());
    QVERIFY(fx.rec->messages.isEmpty());
}

void TestPrintWindows::failedPrintKeepsWindow_data() { rows(); }

void TestPrintWindows::failedPrintKeepsWindow()
{
    QFETCH(int, row);
    Fixture fx;
    fx.rec->printFailure = QStringLiteral("Nessuna stampante disponibile.");
    QVERIFY(!printWith(*fx.rec, archives().at(row), "btnStampa"));
    QCOMPARE(fx.rec->modalWindows.size(), 1);
    QCOMPARE(fx.rec->messages.size(), 1);
    QCOMPARE(fx.rec->messages.first().kind, Platform::MsgKind::Plain);
    QVERIFY(fx.rec->printed.isEmpty());
}

QTEST_MAIN(TestPrintWindows)
#include "tst_printwindows.moc"
