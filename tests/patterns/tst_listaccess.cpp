// The list-window pattern and its archive: a list that cannot read its archive says so when it is
// shown and stays silent when it is built while the program starts; a read-only archive lists; an
// archive of more cards than a list can hold is refused as an access failure.
#include "core/ArchiveFile.h"
#include "core/ListLine.h"
#include "patterns/ListWindow.h"
#include "support/FileFaults.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QListView>
#include <QTest>

using Platform::MsgKind;
using TestSupport::Fixture;

namespace {

const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i "
    "privilegi di scrittura nella cartella di installazione del programma.");

const CardLayout &prova()
{
    static const CardLayout l(QStringLiteral("TProvaRecord"), {{"txtNome", SlotKind::Text, 30}});
    return l;
}

const ListLine &provaLine()
{
    static const ListLine l(prova(), {ListLine::open("Nome")});
    return l;
}

ListTable provaTable(ListTable::Fill fill)
{
    ListTable t;
    t.caption = QStringLiteral(" Prova");
    t.layout = &prova();
    t.archive = ArchiveSource::fixed(QStringLiteral("Prova.pro"));
    t.line = &provaLine();
    t.printTitle = QStringLiteral("Riepilogo prova");
    t.fill = fill;
    return t;
}

void writeArchive(const Fixture &fx, const QStringList &names)
{
    QByteArray bytes;
    for (const QString &n : names) {
        Card c(prova());
        c.setText("Nome", n);
        bytes += c.bytes();
    }
    fx.writeFile(QStringLiteral("Prova.pro"), bytes);
}

int rows(ListWindow &w) { return w.findChild<QListView *>(QStringLiteral("lstRecords"))->model()->rowCount(); }

}  // namespace

class TestListAccess : public QObject {
    Q_OBJECT
private slots:
    void shownListTellsTheFailure();
    void listBuiltAtStartIsSilent();
    void readOnlyArchiveLists();
    void moreCardsThanAListHolds();
};

void TestListAccess::shownListTellsTheFailure()
{
    Fixture fx;
    QVERIFY(QDir(fx.dir.path()).mkdir(QStringLiteral("Prova.pro")));
    ListWindow w(provaTable(ListTable::Fill::OnShow));
    QVERIFY(fx.rec->messages.isEmpty());  // nothing is read while the window is made
    w.show();
    QCOMPARE(rows(w), 0);
    QCOMPARE(fx.rec->messages.size(), 1);
    QCOMPARE(fx.rec->messages.first().kind, MsgKind::Plain);
    QCOMPARE(fx.rec->messages.first().text, kAccess);
    // Every showing reads the archive again, and tells again.
    w.hide();
    w.show();
    QCOMPARE(fx.rec->messages.size(), 2);
    // Once the archive can be read, the list fills without a word.
    QVERIFY(QDir(fx.dir.path()).rmdir(QStringLiteral("Prova.pro")));
    writeArchive(fx, {QStringLiteral("Uno"), QStringLiteral("Due")});
    w.hide();
    w.show();
    QCOMPARE(rows(w), 2);
    QCOMPARE(fx.rec->messages.size(), 2);
}

void TestListAccess::listBuiltAtStartIsSilent()
{
    Fixture fx;
    QVERIFY(QDir(fx.dir.path()).mkdir(QStringLiteral("Prova.pro")));
    // Built while the program starts, when no window is shown: no message then, nor later.
    ListWindow w(provaTable(ListTable::Fill::OnCreate));
    QCOMPARE(rows(w), 0);
    w.show();
    QVERIFY(fx.rec->messages.isEmpty());
}

void TestListAccess::readOnlyArchiveLists()
{
    Fixture fx;
    writeArchive(fx, {QStringLiteral("Uno"), QStringLiteral("Due"), QStringLiteral("Tre")});
    const QByteArray before = fx.readFile(QStringLiteral("Prova.pro"));
    QVERIFY(FileFaults::makeReadOnly(fx.path(QStringLiteral("Prova.pro"))));
    FileFaults::OrdinaryUser::openUp(fx.dir.path());
    FileFaults::OrdinaryUser user;
    if (!user.honoured())
        QSKIP("running as root without the right to act as an ordinary user: file modes deny nothing");
    ListWindow shown(provaTable(ListTable::Fill::OnShow));
    shown.show();
    QCOMPARE(rows(shown), 3);
    ListWindow atStart(provaTable(ListTable::Fill::OnCreate));
    QCOMPARE(rows(atStart), 3);
    QVERIFY(fx.rec->messages.isEmpty());
    QCOMPARE(fx.readFile(QStringLiteral("Prova.pro")), before);
}

void TestListAccess::moreCardsThanAListHolds()
{
    // A sparse file of one card more than a window's positions reach: its positions would wrap
    // round, so the list is refused rather than filled with wrong ones.
    Fixture fx;
    writeArchive(fx, {QStringLiteral("Uno")});
    {
        QFile f(fx.path(QStringLiteral("Prova.pro")));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.resize((ArchiveFile::MaxShown + 1) * prova().size()));
    }
    ListWindow w(provaTable(ListTable::Fill::OnShow));
    w.show();
    QCOMPARE(rows(w), 0);
    QCOMPARE(fx.rec->messages.size(), 1);
    QCOMPARE(fx.rec->messages.first().kind, MsgKind::Plain);
    QCOMPARE(fx.rec->messages.first().text, kAccess);
}

QTEST_MAIN(TestListAccess)
#include "tst_listaccess.moc"
