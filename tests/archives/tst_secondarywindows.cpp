// The secondary windows of the record windows, one row per command of each archive: the command
// opens its window modally, owned by the record window, with the caller tag in its hidden
// `lblMemory` where it has one; each is created afresh and destroyed when it closes, so that
// only the start-up instance is left. The lists of cards with a flag set (documents to complete,
// diplomas not delivered), one row per list: an empty list answers "Trova" with the empty-list
// message; creating the list creates a missing archive empty, and leaves the list empty on one
// that cannot be opened, silently both times.
#include "SecondaryDrive.h"
#include "support/CardTypes.h"
#include "support/TestSupport.h"

#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

using ArchiveFixture::Fields;
using namespace SecondaryDrive;

namespace {

struct FlagList {
    const char *name;
    const char *type;  // the row of CardTypes
    const char *record, *command, *window;
    Fields unlisted;   // a card the list leaves out
};

const QList<FlagList> &flagLists()
{
    static const QList<FlagList> l = {
        {"documents: to complete", "documents", "TfrmAltri", "cmdDaCompletare", "TfrmDaCompletare",
         {{"Documento", "Circolare interna"}, {"DaCompletare", "No"}}},
        {"diplomas: undelivered", "diplomas", "TfrmDiplomi", "cmdConsegnato", "TfrmNonConsegnati",
         {{"Diploma", "Laurea in Fisica"}, {"Consegnato", QStringLiteral("Sì")}}},
    };
    return l;
}

}  // namespace

class TestSecondaryWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void opens_data();
    void opens();
    void flagListEmpty_data();
    void flagListEmpty();
    void flagListCreatesTheArchiveSilently_data();
    void flagListCreatesTheArchiveSilently();

private:
    static void flagListRows();
};

void TestSecondaryWindows::initTestCase()
{
    QVERIFY(WindowRegistry::create("TfrmAvvio"));
}

void TestSecondaryWindows::opens_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("tag");
    // documents
    QTest::newRow("documents: search") << "TfrmAltri" << "cmdTrova" << "frmTrovaAltri" << "altri";
    QTest::newRow("documents: to complete") << "TfrmAltri" << "cmdDaCompletare" << "frmDaCompletare" << QString();
    QTest::newRow("documents: export") << "TfrmAltri" << "cmdEsporta" << "frmExpAltri" << QString();
    QTest::newRow("documents: print") << "TfrmAltri" << "cmdStampa" << "frmStampaAltri" << QString();
    // diplomas
    QTest::newRow("diplomas: search") << "TfrmDiplomi" << "cmdTrova" << "frmTrovaDiplomi" << "diplomi";
    QTest::newRow("diplomas: undelivered") << "TfrmDiplomi" << "cmdConsegnato" << "frmNonConsegnati" << QString();
    QTest::newRow("diplomas: export") << "TfrmDiplomi" << "cmdEsporta" << "frmExpDiplomi" << QString();
    QTest::newRow("diplomas: print") << "TfrmDiplomi" << "cmdStampa" << "frmStampaDiploma" << QString();
}

void TestSecondaryWindows::opens()
{
    QFETCH(QString, record);
    QFETCH(QString, command);
    QFETCH(QString, window);
    QFETCH(QString, tag);
    TestSupport::Fixture fx;
    QWidget *w = WindowRegistry::create(record);
    QVERIFY(w);
    WindowRegistry::find(QStringLiteral("frmAvvio"))->hide();
    w->show();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));

    QWidget *owner = nullptr;
    QString memory;
    fx.rec->modalScripts.enqueue([&](QWidget *dlg) {
        owner = dlg->parentWidget();
        if (auto *m = dlg->findChild<QLabel *>("lblMemory"))
            memory = m->text();
    });
    TestSupport::click(w->findChild<QWidget *>(command));
    QCOMPARE(fx.rec->modalWindows, QStringList{window});
    QCOMPARE(owner, w);
    QCOMPARE(memory, tag);
    QCOMPARE(w->findChildren<QDialog *>().size(), 0);
    w->hide();
}

void TestSecondaryWindows::flagListRows()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < flagLists().size(); ++i)
        QTest::newRow(flagLists().at(i).name) << i;
}

void TestSecondaryWindows::flagListEmpty_data() { flagListRows(); }

void TestSecondaryWindows::flagListEmpty()
{
    QFETCH(int, row);
    const FlagList &l = flagLists().at(row);
    const CardTypes::Type *t = CardTypes::byName(QString::fromLatin1(l.type));
    QVERIFY(t);
    TestSupport::Fixture fx;
    fx.writeFile(t->file, ArchiveFixture::archive({ArchiveFixture::card(*t->layout, l.unlisted)}));
    bool ran = false;
    openFrom(fx, WindowRegistry::create(QString::fromLatin1(l.record)), l.command, [&](QWidget *w) {
        ran = true;
        QCOMPARE(list(w)->model()->rowCount(), 0);
        TestSupport::click(w->findChild<QPushButton *>("btnTrova"));
        QCOMPARE(fx.rec->messages.size(), 1);
        QCOMPARE(fx.rec->messages.first().kind, Platform::MsgKind::Plain);
        QCOMPARE(fx.rec->messages.first().text, kEmptyList);
    });
    QVERIFY(ran);
}

void TestSecondaryWindows::flagListCreatesTheArchiveSilently_data() { flagListRows(); }

void TestSecondaryWindows::flagListCreatesTheArchiveSilently()
{
    QFETCH(int, row);
    const FlagList &l = flagLists().at(row);
    const CardTypes::Type *t = CardTypes::byName(QString::fromLatin1(l.type));
    QVERIFY(t);
    // Creating the list opens the archive: a missing one is created empty, without a message.
    {
        TestSupport::Fixture fx;
        std::unique_ptr<QWidget> w(WindowRegistry::createFresh(QString::fromLatin1(l.window), nullptr));
        QVERIFY(w);
        QVERIFY(QFile::exists(fx.path(t->file)));
        QCOMPARE(QFileInfo(fx.path(t->file)).size(), 0);
        QCOMPARE(list(w.get())->model()->rowCount(), 0);
        QVERIFY(fx.rec->messages.isEmpty());
    }
    // One that cannot be opened leaves the list empty, without a message either.
    {
        TestSupport::Fixture fx;
        QVERIFY(QDir(fx.dir.path()).mkdir(t->file));
        std::unique_ptr<QWidget> w(WindowRegistry::createFresh(QString::fromLatin1(l.window), nullptr));
        QVERIFY(w);
        QCOMPARE(list(w.get())->model()->rowCount(), 0);
        QVERIFY(fx.rec->messages.isEmpty());
    }
}

QTEST_MAIN(TestSecondaryWindows)
#include "tst_secondarywindows.moc"
