#include "archives/contacts/ContattoCard.h"
#include "core/ArchiveFile.h"
#include "support/CoreFixture.h"

#include <QDir>
#include <QTest>

using CoreSupport::Fixture;

class TestArchiveFile : public QObject {
    Q_OBJECT
private slots:
    void contactLayout();
    void openCreatesEmpty();
    void appendReadUpdate();
    void slotBytes();
    void damagedFile();
    void updateBeyondEnd();
    void unwritableFile();
    void failedReadKeepsCard();
    void charArrays();
    void exclusiveLock();
    void appendAtTrueEnd();
};

void TestArchiveFile::contactLayout()
{
    const CardLayout &l = Contatto::layout();
    QCOMPARE(l.size(), 3372);
    QCOMPARE(l.fieldCount(), 36);
    QCOMPARE(l.field(l.at("DataNasc")).offset, 51);
    QCOMPARE(l.field(l.at("CodFisc")).offset, 726);
    QCOMPARE(l.field(l.at("Ricontatta")).offset, 1863);
    QCOMPARE(l.field(l.at("Desc03")).offset, 3121);
    QCOMPARE(l.field(l.at("lblFile01")).name, QString("File01"));
}

void TestArchiveFile::openCreatesEmpty()
{
    Fixture fx;
    ArchiveFile f(Contatto::layout(), ArchiveFile::locate("Contatti.pro"));
    QVERIFY(f.open());
    QCOMPARE(f.count(), 0);
    f.close();
    QVERIFY(QFile::exists(fx.path("Contatti.pro")));
    QCOMPARE(QFileInfo(fx.path("Contatti.pro")).size(), 0);
}

void TestArchiveFile::appendReadUpdate()
{
    Fixture fx;
    ArchiveFile f(Contatto::layout(), ArchiveFile::locate("Contatti.pro"));
    QVERIFY(f.open());
    for (int i = 0; i < 3; ++i) {
        Card c(Contatto::layout());
        c.setText("Cliente", QStringLiteral("Cliente %1").arg(i));
        int pos = 0;
        QVERIFY(f.append(c, &pos));
        QCOMPARE(pos, i + 1);
    }
    QCOMPARE(f.count(), 3);
    Card c(Contatto::layout());
    QVERIFY(f.read(1, c));
    QCOMPARE(c.text("Cliente"), QString("Cliente 1"));
    c.setText("Cliente", "Nuovo");
    QVERIFY(f.update(1, c));
    f.close();
    const QByteArray bytes = fx.readFile("Contatti.pro");
    QCOMPARE(bytes.size(), 10116);
    QCOMPARE(bytes.mid(3372, 6), QByteArray("\x05Nuovo"));
    // The bytes after the text are zeros, not remains of "Cliente 1".
    QCOMPARE(bytes.mid(3372 + 6, 45), QByteArray(45, '\0'));
}

void TestArchiveFile::slotBytes()
{
    Card c(Contatto::layout());
    c.setText("Cliente", QStringLiteral("  Niccolò  "));
    QCOMPARE(c.bytes().left(9), QByteArray("\x07Niccol\xf2\0", 9));
    c.setFlag(c.layout().at("Ricontatta"), true);
    QCOMPARE(c.bytes().mid(1863, 3), QByteArray("\x02S\xec"));
    c.setFlag(c.layout().at("Ricontatta"), false);
    QCOMPARE(c.bytes().mid(1863, 3), QByteArray("\x02No"));
    c.setText("File01", QString(300, QLatin1Char('x')));
    QCOMPARE(c.text("File01").size(), 250);
    c.setText("Sesso", "mf");
    QCOMPARE(c.text("Sesso"), QString("m"));
}

void TestArchiveFile::damagedFile()
{
    Fixture fx;
    QByteArray card(3372, 'A');
    card[0] = char(200);  // length byte beyond the capacity of 50
    fx.writeFile("Contatti.pro", card + QByteArray(100, 'B'));
    ArchiveFile f(Contatto::layout(), ArchiveFile::locate("Contatti.pro"));
    QVERIFY(f.open());
    QCOMPARE(f.count(), 1);  // the partial card is not counted
    Card c(Contatto::layout());
    QVERIFY(f.read(0, c));
    QCOMPARE(c.text("Cliente"), QString(50, QLatin1Char('A')));
    QVERIFY(!c.flag(c.layout().at("Ricontatta")).has_value());
    int pos = 0;
    QVERIFY(f.append(Card(Contatto::layout()), &pos));
    QCOMPARE(pos, 2);
    f.close();
    QCOMPARE(fx.readFile("Contatti.pro").size(), 2 * 3372);
}

void TestArchiveFile::updateBeyondEnd()
{
    Fixture fx;
    ArchiveFile f(Contatto::layout(), ArchiveFile::locate("Contatti.pro"));
    QVERIFY(f.open());
    QVERIFY(!f.update(0, Card(Contatto::layout())));
    f.close();
    QCOMPARE(fx.readFile("Contatti.pro").size(), 0);
}

void TestArchiveFile::unwritableFile()
{
    Fixture fx;
    // A folder in place of the archive cannot be opened as a file, even by root.
    QVERIFY(QDir(fx.dir.path()).mkdir("Contatti.pro"));
    ArchiveFile f(Contatto::layout(), ArchiveFile::locate("Contatti.pro"));
    QVERIFY(!f.open());
    QVERIFY(!f.errorString().isEmpty());
    QCOMPARE(f.count(), 0);
}

void TestArchiveFile::failedReadKeepsCard()
{
    Fixture fx;
    Card one(Contatto::layout());
    one.setText("Cliente", "Uno");
    fx.writeFile("Contatti.pro", one.bytes() + QByteArray(3000, 'x'));
    ArchiveFile f(Contatto::layout(), ArchiveFile::locate("Contatti.pro"));
    QVERIFY(f.open());
    Card c(Contatto::layout());
    c.setText("Cliente", "Shown");
    QVERIFY(!f.read(1, c));  // only part of card 2 is there
    QVERIFY(!f.errorString().isEmpty());
    QCOMPARE(c.text("Cliente"), QString("Shown"));
    QVERIFY(!f.read(-1, c));
    QCOMPARE(c.text("Cliente"), QString("Shown"));
    QVERIFY(f.read(0, c));
    QCOMPARE(c.text("Cliente"), QString("Uno"));
}

void TestArchiveFile::charArrays()
{
    // NUL-terminated arrays (the yearly archives' cards) next to slots and flags.
    const CardLayout l(QStringLiteral("TProva"), {
        {"txtTitolo", SlotKind::Chars, 8},
        {"txtCodice", SlotKind::Text, 3},
        {"chkFatto", SlotKind::Flag, 2},
        {"txtTesto", SlotKind::Chars, 5},
    });
    QCOMPARE(l.size(), 8 + 4 + 3 + 5);
    QCOMPARE(l.field(1).offset, 8);
    QCOMPARE(l.field(2).offset, 12);
    QCOMPARE(l.field(3).offset, 15);
    Card c(l);
    c.setText("Titolo", QStringLiteral(" città  lunga"));  // untrimmed, cut at capacity - 1
    QCOMPARE(c.bytes().left(8), QByteArray(" citt\xe0 \0", 8));
    QCOMPARE(c.raw(0), QStringLiteral(" città "));
    c.setText("Codice", " ab ");
    c.setFlag(2, true);
    QCOMPARE(c.bytes().mid(8, 7), QByteArray("\x02" "ab\0\x02S\xec", 7));
    // A damaged array without its NUL is read up to its end, never past it.
    QByteArray raw = c.bytes();
    raw.replace(15, 5, "ABCDE");
    c.setBytes(raw);
    QCOMPARE(c.raw(3), QString("ABCDE"));
}

void TestArchiveFile::exclusiveLock()
{
    Fixture fx;
    const int wait = ArchiveFile::setLockWaitMs(0);
    {
        // Two copies of the program on one archive: the second cannot open it while the first
        // holds it, and can as soon as it is closed.
        ArchiveFile first(Contatto::layout(), ArchiveFile::locate("Contatti.pro"));
        ArchiveFile second(Contatto::layout(), ArchiveFile::locate("Contatti.pro"));
        QVERIFY(first.open());
        QVERIFY(!second.open());
        QVERIFY(!second.isOpen());
        QVERIFY(!second.errorString().isEmpty());
        QVERIFY(first.append(Card(Contatto::layout())));
        first.close();
        QVERIFY(second.open());
        int pos = 0;
        QVERIFY(second.append(Card(Contatto::layout()), &pos));
        QCOMPARE(pos, 2);
    }
    ArchiveFile::setLockWaitMs(wait);
    QCOMPARE(fx.readFile("Contatti.pro").size(), 2 * 3372);
}

void TestArchiveFile::appendAtTrueEnd()
{
    Fixture fx;
    ArchiveFile f(Contatto::layout(), ArchiveFile::locate("Contatti.pro"));
    QVERIFY(f.open());
    QCOMPARE(f.count(), 0);
    // The file grows after it was opened: the append goes after what is there now.
    Card other(Contatto::layout());
    other.setText("Cliente", "Altro");
    QFile raw(fx.path("Contatti.pro"));
    QVERIFY(raw.open(QIODevice::Append));
    QCOMPARE(raw.write(other.bytes()), qint64(3372));
    raw.close();
    Card mine(Contatto::layout());
    mine.setText("Cliente", "Mio");
    int pos = 0;
    QVERIFY(f.append(mine, &pos));
    QCOMPARE(pos, 2);
    f.close();
    const QByteArray bytes = fx.readFile("Contatti.pro");
    QCOMPARE(bytes.size(), 2 * 3372);
    QCOMPARE(bytes.left(3372), other.bytes());
    QCOMPARE(bytes.mid(3372), mine.bytes());
}

QTEST_GUILESS_MAIN(TestArchiveFile)
#include "tst_archivefile.moc"
